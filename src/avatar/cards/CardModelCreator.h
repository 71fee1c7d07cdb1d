#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "src/Prelude.h"

namespace Engine {
class Material;
class Renderer;
class Texture;
class Widget;
}  // namespace Engine

namespace Korvex {

class SyncWidgetDepthHelper;
struct CharaModel;

/// Makes 3D player cards for screens: a template mesh whose "player" face shows a texture the screen supplies and whose
/// "back" face shows the back of the card's rarity. Cards that show the same texture share one material.
class CardModelCreator final : public Component {
public:
    /// One card's materials, kept in step with what the creator gives it.
    class CardModelHelper final : public Component {
    public:
        /// Remembers the creator and sorts the card's shared materials by name.
        void Init(Ref<CardModelCreator> parent);
        void SetRenderTexture(const std::shared_ptr<Engine::Texture>& texture);
        void SetBackTexture(int rarity);
        void SetBackTexture(const CharaModel& data);
        /// The card draws in `targetWidget`'s depth order plus `offset`.
        void SetTargetWidget(Ref<Engine::Widget> targetWidget, int offset);
        /// Writes the player and back materials into their slots.
        void UpdateMaterial();

        const std::shared_ptr<Engine::Material>& Player() const { return player; }
        const std::shared_ptr<Engine::Material>& Back() const { return back; }

    private:
        friend class CardModelCreator;

        Ref<CardModelCreator> m_parent;
        Ref<Engine::Renderer> m_meshRenderer;
        std::vector<std::shared_ptr<Engine::Material>> m_sharedMaterials;
        Ref<SyncWidgetDepthHelper> m_depthHelper;
        std::shared_ptr<Engine::Material> player;
        std::shared_ptr<Engine::Material> back;
        std::shared_ptr<Engine::Material> etc;
        // The textures last applied; the card is not touched again for the same one.
        const Engine::Texture* renderTextureId = nullptr;
        const Engine::Texture* backTextureId = nullptr;

        REFLECT(CardModelHelper, Component)
    };

    /// Loads the card template and the two backs, then `onComplete`. A failed load is not reported.
    Routine LoadAssetBundle(Action onComplete);
    /// A card under `parent`, on `parent`'s layer, at its origin.
    Ref<CardModelHelper> InstantiateCard(const Ref<SceneObject>& parent);
    void SetRenderTexture(CardModelHelper& target, const std::shared_ptr<Engine::Texture>& texture);
    void SetBackTexture(CardModelHelper& target, int rarity);
    /// The back of rarities 1 and 2, or 3 and 4; none for any other.
    std::shared_ptr<Engine::Texture> GetBackTexture(int rarity) const;
    static std::string_view BackTextureName(int rarity);

private:
    /// The material for `texture`, made from `source` the first time.
    std::shared_ptr<Engine::Material> MaterialFor(const std::shared_ptr<Engine::Texture>& texture,
                                                  const std::shared_ptr<Engine::Material>& source);

    std::map<const Engine::Texture*, std::shared_ptr<Engine::Material>> m_materialDic;

    REFLECT(CardModelCreator, Component)
};

}  // namespace Korvex
