#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Texture.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;
class UIEffectPlayer;
class UIOPitchingTiming3DGaugeTexture;

/// The curved timing gauge that runs from beside the aim to the aim itself once the pitcher has chosen a pitch and a
/// course. A cursor travels along it as its clock runs, and the tap that releases the pitch is judged by where the
/// cursor stands.
///
/// Positions on the gauge are progress values from 0 (its start) to 1 (the aim). The zones are widths measured back
/// from the end: Bad at the very end, then Perfect, then Great; everything before them is Nice. A zone's width is the
/// distance from the end to its inner edge, so Bad < Perfect < Great.
class UIOPitchingTiming3D final : public KuiObject {
public:
    static constexpr int BGDepth = 100;
    static constexpr int GreatDepth = 110;
    static constexpr int PerfectDepth = 120;
    static constexpr int BadDepth = 130;
    static constexpr int FlameDepth = 140;
    /// The Bad width without a current pitcher.
    static constexpr float kDefaultPerfectTimingMin = 0.075F;

    void Hide() override;
    void Initialize() override;
    /// The Bad width for the current pitcher's stamina; before each pitch.
    void SetupCurrentPitcher();
    /// Starts a run towards the aim point and lays out the bands.
    void SetupTimingGauge(const Vector3& targetPosition, const Vector3& targetCenter, PitchType pitchType);
    void UpdateTimingTimer(float delta);
    /// Applies the lesson's stops, then places the cursor.
    void UpdateProgress(float progress);
    float GetTimingValue() const;
    bool IsTimingEnd() const { return m_TimingTimer >= m_TimingEndTime; }
    PitchingTimingResult GetTiming(float rawValue) const { return GetTimingNormal(rawValue); }
    PitchingTimingResult GetTimingNormal(float rawValue) const;
    float TimingBad() const;
    float TimingPerfect() const;
    float TimingGreat() const;
    float TimingNice() const;
    float GetPerfectTimingMinValue(float staminaRate) const;
    /// Fixed zone widths [Bad, Perfect, Great, Nice] that win over the configuration until replaced.
    void SetCustomTiming(const std::vector<float>& timingTable);
    void PlayInAnimation(bool left, Action onComplete);
    void PlayGaugeSelectAnimation(PitchingTimingResult result, Action onComplete);
    void PlayDecideAnimation(PitchingTimingResult result, Action onComplete);
    void PlayOutAnimation();
    Ref<SceneObject> BadEffectRoot() const { return m_BadEffectRoot; }
    /// Midway along the frame band, above its start, in the bands' space.
    Vector3 CenterPosition() const;
    /// The end of the Perfect band, in the world.
    Vector3 PefectAreaPosition() const;
    /// The turn that lays a cap or the cursor across the band at t.
    Vector3 CalcSlopeAngle(float t) const;
    void SetupTimingTutorial(Action onStartTiming, Action onJustTiming);
    void EndStartTutorial();
    void EndTutorialNextPlay() { m_TimingAdjustScale = 1; }
    void EndTutorial();

    float TimingTimer() const { return m_TimingTimer; }
    float TimingEndTime() const { return m_TimingEndTime; }
    float TimingAdjustScale() const { return m_TimingAdjustScale; }
    void SetTimingAdjustScale(float value) { m_TimingAdjustScale = value; }
    bool IsTimingTutorial() const { return m_IsTimingTutorial; }
    void SetIsTimingTutorial(bool value) { m_IsTimingTutorial = value; }

private:
    const GameParameterConfigData* ThresholdRow() const;
    void SetupNormalGauge();
    void PlaceCap(const Ref<Engine::Sprite>& cap, const Ref<UIOPitchingTiming3DGaugeTexture>& band, float t) const;

    Ref<UIOPitchingTiming3DGaugeTexture> m_BG;
    Ref<UIOPitchingTiming3DGaugeTexture> m_ForePerfect;
    Ref<UIOPitchingTiming3DGaugeTexture> m_ForeGreat;
    Ref<UIOPitchingTiming3DGaugeTexture> m_ForeBad;
    Ref<UIOPitchingTiming3DGaugeTexture> m_ForeEffect;
    Ref<UIOPitchingTiming3DGaugeTexture> m_ForeFlame;
    Ref<Engine::Sprite> m_BGCap;
    Ref<Engine::Sprite> m_ForePerfectCap;
    Ref<Engine::Sprite> m_ForeGreateCap;
    Ref<Engine::Sprite> m_ForeBadCap;
    Ref<Engine::Sprite> m_ForeEffectCap;
    Engine::Curve m_GaugeLineCurve;
    Engine::Curve m_GaugeWidthCurve;
    std::shared_ptr<Engine::Texture> m_NormalBG;
    Ref<Engine::Sprite> m_SprCursorIcon;
    Ref<SceneObject> m_BadEffectRoot;
    std::optional<GameParameterConfigData> m_ConfigTutorialTimingThreshold;
    std::optional<GameParameterConfigData> m_ConfigStraightTimingThreshold;
    std::optional<GameParameterConfigData> m_ConfigBreakingTimingThreshold;
    GameParameterConfigData m_ConfigTimingGaugeSettings;
    std::optional<std::vector<float>> m_CustomTimingTable;
    GameParameterConfigData m_ConfigStaminaTiming;
    Ref<UIEffectPlayer> m_EffectPlayer;
    float m_TimingAdjustScale = 1;
    float m_TimingTimer = 0;
    float m_TimingEndTime = 1;
    PitchType m_PitchType = PitchType::Straight;
    Vector3 m_DefaultEndPointOffset{0, 0, 0};
    Ref<KuiAnimationPlayer> m_Player;
    float m_CurrentPitcherPerfectTimingMin = kDefaultPerfectTimingMin;
    bool m_IsTimingTutorial = false;
    Action m_CallbackOnStartTiming;
    Action m_CallbackOnJustTiming;

    REFLECT(UIOPitchingTiming3D, KuiObject, m_BG, m_ForePerfect, m_ForeGreat, m_ForeBad, m_ForeEffect, m_ForeFlame,
            m_BGCap, m_ForePerfectCap, m_ForeGreateCap, m_ForeBadCap, m_ForeEffectCap, m_GaugeLineCurve,
            m_GaugeWidthCurve, m_NormalBG, m_SprCursorIcon, m_BadEffectRoot)
};

}  // namespace Korvex
