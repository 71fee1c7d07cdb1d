#pragma once

#include "engine/tween/Tween.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class PsdLayerSpriteFont;

/// The distance of the driving contest's batted ball: the letters fly in from the left one after another, the last
/// first, while a line sweeps across; they stand for a moment and fly out again, and the panel hides itself.
class UIQuestBattingPowerfulDistance final : public KuiPanel {
public:
    /// The font's own child objects come first; its letter objects start at this child index.
    static constexpr int AnimationTransformChildIndexOffset = 11;
    static constexpr float AnimationInterval = 0.075f;
    static constexpr float ScalingAndMoveAnimationTime = 0.2f;
    static constexpr float ScalingAnimationTime = 0.05f;
    static constexpr float ScalingAnimationValue = 1.5f;
    static constexpr float OffScreenX = 960.0f;

    void SetScore(int dispValue);
    void PlayIn();
    void PlayOut();
    void Hide() override;
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void Initialize() override;

private:
    Routine PlayInRoutine();
    void OnFlyOutEnd();

    Ref<PsdLayerSpriteFont> m_SpriteFontMeter;
    Ref<Engine::Sprite> m_SpriteEffectLine;
    Engine::Sequence m_AnimationSequence;
    bool m_IsPlaying = false;

    REFLECT(UIQuestBattingPowerfulDistance, KuiPanel, m_SpriteFontMeter, m_SpriteEffectLine)
};

/// A combo counter, shown from the second play in a row.
class UIQuestBattingCombo final : public KuiPanel {
public:
    void SetCount(int count);
    void Show() override;

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_countRoot;
    Ref<PsdLayerSpriteFont> m_numFont;

    REFLECT(UIQuestBattingCombo, KuiPanel, m_countRoot, m_numFont)
};

}  // namespace Korvex
