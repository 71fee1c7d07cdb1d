#pragma once

#include <memory>

#include "src/data/records/RecordsFwd.h"
#include "src/match/hud/digest/AnimationData.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;
class PsdLayerSpriteFont;
class UIOTodayResult;

/// The moment the user steps in: an inning badge that zooms in and leaves a fading afterglow, a box for the batter
/// (his at-bat number and today's results) or for the pitcher (pitches, strike-outs, hits and runs allowed) that
/// unfolds, and the cut-in effect with the player's picture.
class UISituationExplanation final : public KuiPanel {
public:
    static constexpr float EACH_STAGING_INTERVAL = 0.25f;
    static const AnimationData<Vector3> InningInfoScaleAnimData;
    static const AnimationData<Vector3> InningAfterglowScaleAnimData;
    static const AnimationData<float> InningAfterglowAlphaAnimData;
    static const std::array<AnimationData<float>, 2> TurnAnimTbl;

    struct BatterInfo {
        Ref<PsdLayerSpriteFont> SpriteFontAtBatNum;

        REFLECT_RECORD(BatterInfo, void, SpriteFontAtBatNum)
    };
    struct PitcherInfo {
        Ref<Engine::Label> LabelBall;
        Ref<Engine::Label> LabelStrikeOut;
        Ref<Engine::Label> LabelHitsAllowed;
        Ref<Engine::Label> LabelRunsAllowed;

        REFLECT_RECORD(PitcherInfo, void, LabelBall, LabelStrikeOut, LabelHitsAllowed, LabelRunsAllowed)
    };
    struct InningInfo {
        Ref<PsdLayerSpriteFont> SpriteFontInningNum;
        Ref<Engine::Sprite> SpriteTopBottom;

        REFLECT_RECORD(InningInfo, void, SpriteFontInningNum, SpriteTopBottom)
    };

    /// Fills the panel for the player who steps in; `onSetupEnd` follows once the cut-in has its picture.
    void SetupForDigest(std::shared_ptr<PlayerInfo> pi, Action onSetupEnd);
    void SetupInning(int inning, bool isTop);
    void SetupBatter(const std::shared_ptr<PlayerInfo>& pi);
    void SetupPitcher(const std::shared_ptr<PlayerInfo>& pi);
    void SetupEffect(Ref<SceneObject> effect, const CardPtr& model, Action onSetupEnd);
    void PlayCutIn(Ref<SceneObject> effect, Action onSetupEnd);
    /// The step-in sequence; ignored while one runs.
    void Play();
    bool IsPlaying() const { return m_IsPlaying; }
    void Hide() override;
    void InitializeDrawing();
    void DestroyEffectResources();

    Ref<Engine::Widget> RollBox() const { return m_WidgetRoll; }
    Ref<SceneObject> Effect() const { return m_Effect; }

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    Ref<Engine::Widget> m_WidgetInning;
    Ref<Engine::Widget> m_WidgetInningAfterglow;
    Ref<Engine::Widget> m_WidgetBatter;
    Ref<Engine::Widget> m_WidgetPitcher;
    Ref<UIOTodayResult> m_TodayResult;
    BatterInfo m_BatterInfo;
    PitcherInfo m_PitcherInfo;
    InningInfo m_InningInfo;
    InningInfo m_InningAfterglowAnimation;
    bool m_IsPlaying = false;
    Ref<SceneObject> m_Effect;
    Ref<Engine::Widget> m_WidgetRoll;
    std::shared_ptr<Engine::Texture> m_PlayerTexture;

    REFLECT(UISituationExplanation, KuiPanel, m_WidgetInning, m_WidgetInningAfterglow, m_WidgetBatter, m_WidgetPitcher,
            m_TodayResult, m_BatterInfo, m_PitcherInfo, m_InningInfo, m_InningAfterglowAnimation)
};

}  // namespace Korvex
