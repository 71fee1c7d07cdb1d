#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Korvex {

struct CardPackModel;

/// Puts the texture of a pack kind on every pack surface of an effect, and preloads the pack textures while a scene
/// loads its bundles. A pack surface is a renderer whose shared material is named with "mt_pack_00"; the texture is
/// changed on that shared material, so every object that uses it shows the pack until another pack's texture is put
/// on it.
class CardPackEffectMaterialHelper final : public Component {
public:
    static constexpr const char* kPackSurface = "mt_pack_00";

    /// "CardPack/Materials/{id}/mt_pack_{id}", which holds the material "mt_pack_{id}".
    static std::string BundleName(int packId);
    static std::string MaterialName(int packId);

    /// Loads the kind's material and puts its main texture on the pack surfaces below `trans`; `isEnd` turns true
    /// once that is done (or `trans` is gone).
    void SetMaterial(Ref<SceneObject> trans, const CardPackModel& model);
    bool isEnd() const { return m_isEnd; }

    /// Preloads the pack textures one bundle after another, then calls `onEnd`: for the tutorial the pack of the
    /// user's own club, else the four league packs. A failed load ends the chain without `onEnd`.
    static void PreLoadAssetBundle(bool isTutorial, Action onEnd);
    static void PreLoadAssetBundle(std::vector<int> ids, size_t count, Action onEnd);

private:
    bool m_isEnd = false;

    REFLECT(CardPackEffectMaterialHelper, Component)
};

}  // namespace Korvex
