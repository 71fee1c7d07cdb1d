#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Engine {
class SpriteRenderer;
class Texture;
class Widget;
}  // namespace Engine

namespace Korvex {

/// The effect of a league win streak of one to five in a region league: the region's and the league's title over the
/// streak's effect, to its jingle; the rating dialog follows it. A part of the league result screen. Its two fades
/// also dim the screen behind the other result overlays.
class UILeagueEffectHelper final : public Component {
public:
    NESTED_ENUM(Type, int, None = -1, V1 = 0, V2, V3, V4, V5)

    struct Setting {
        Type type = Type::None;
        RegionId regionId{};
    };

    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kMaskAlpha = 0.6f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr const char* kEffectBundle = "Effects/ef-LeaguePromote";

    /// Plays the effect; `onComplete` runs 4 s after it has started. The effect stays shown until `Close`.
    void Setup(Setting setting, Action onComplete);
    /// Hides the effect and fades its mask away.
    void Close();
    /// Gives the renderer a sprite of the whole texture.
    static void ReplaceSprite(const Ref<Engine::SpriteRenderer>& renderer,
                              const std::shared_ptr<Engine::Texture>& texture);
    /// Shows the widget and brings its alpha from 0 to the mask's; ends when the fade has.
    static Routine FadeIn(Ref<Engine::Widget> widget);
    /// Brings the widget's alpha to 0, then hides it and calls `onComplete`.
    static void FadeOut(Ref<Engine::Widget> widget, Action onComplete = {});
    /// The effect asset of a streak type; empty for `None`.
    static const char* EffectName(Type type);

    const Setting& setting() const { return m_setting; }
    Ref<SceneObject> effect() const { return m_effect; }

protected:
    void OnCreated() override;

private:
    Routine RankUpRoutine();
    void PlaceEffect(Ref<SceneObject> source);

    Ref<Engine::Widget> m_mask;
    Ref<SceneObject> m_effectRoot;
    Action m_onComplete;
    Setting m_setting;
    Ref<SceneObject> m_effect;
    std::shared_ptr<Engine::Texture> m_texRegion;
    std::shared_ptr<Engine::Texture> m_texLeague;

    REFLECT(UILeagueEffectHelper, Component, m_mask, m_effectRoot)
};

}  // namespace Korvex
