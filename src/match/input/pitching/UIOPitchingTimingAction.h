#pragma once

#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class GameCharacterAvatar;
class KuiAnimationPlayer;
class UIOPitchingStrikeArea;

/// Turns a judged release timing into the place where the ball really goes: it rolls whether the pitch becomes a
/// missed pitch, scatters the aimed point by the timing's deflection, clamps both to the cursor area, hands the
/// catcher his ready and catch positions, moves the strike zone's impact point and plays the result sound.
///
/// Rates span the strike zone from -1 to +1. The aim and the ball use the pitcher's frame; the impact point uses the
/// strike zone's, whose x is the pitcher's negated.
class UIOPitchingTimingAction final : public KuiObject {
public:
    NESTED_ENUM(MissPitchCourseType, int, Center, StrikeArea, BallArea)

    /// The length of the timer ring's side.
    static constexpr int kTimingSizeMax = 364;

    void Show() override;
    void Hide() override;
    void Initialize() override;
    void Reset();
    void HideTimerGauge();
    void SetSubTimingCursorPosition(const Vector3& position);
    void UpdateTimingAction();
    void UpdateTimingCirclePosition();
    void UpdateTimingGaugePosition();
    /// Applies the result once per pitch; true when the pitch became a missed pitch.
    bool ExecTimingActionResult(PitchingTimingResult result);
    float GetTimingValue() const;
    bool IsTimingEnd() const { return GetTimingValue() >= 1; }
    bool IsFreeControlLockTiming() const { return m_TimingFreeControlLockTime <= m_TimingTimer; }
    bool IsMissTiming() const { return m_TimingTouchResult == PitchingTimingResult::Miss; }
    void UpdateTimingTimer(float delta) { m_TimingTimer += delta; }
    bool CheckTimingTouchTerm(float now, float& lerpvalue) const;
    void SetupTimingAction();
    void SetupTimingData(PitchType currentPitch);
    void SetTimeOver() { m_IsTimeOver = true; }
    void SetStopTimer(bool v) { m_IsStopTimer = v; }
    void PlayTimingPrefect();
    /// The ring has no gauge, opening or decision of its own; the curved gauge shows those.
    void SetupTimingGauge() {}
    void PlayInAnimation() {}
    void PlayTimingDecisionAnimation() {}

    PitchingTimingResult TimingTouchResult() const { return m_TimingTouchResult; }
    void SetTimingTouchResult(PitchingTimingResult value) { m_TimingTouchResult = value; }
    const Vector2& LastBallPositionRate() const { return m_LastBallPositionRate; }
    void SetLastBallPositionRate(const Vector2& value) { m_LastBallPositionRate = value; }
    const Vector2& LastSelectBallPositionRate() const { return m_LastSelectBallPositionRate; }
    void SetLastSelectBallPositionRate(const Vector2& value) { m_LastSelectBallPositionRate = value; }
    const Vector2& LastBallPerfectPositionRate() const { return m_LastBallPerfectPositionRate; }
    void SetLastBallPerfectPositionRate(const Vector2& value) { m_LastBallPerfectPositionRate = value; }
    const Vector2& LastImpactPositionRate() const { return m_LastImpactPositionRate; }
    bool IsTimeOver() const { return m_IsTimeOver; }
    Vector3 TimingCenter() const;
    static int TimingSizeMax() { return kTimingSizeMax; }
    static float AfterCircleDisplayTime() { return 0; }
    Ref<Engine::Sprite> SubTimerIcon() const { return m_SprSubTimer; }

private:
    bool ApplyTimingResult(PitchingTimingResult result);
    Vector3 BallIconPosition() const;

    Ref<UIOPitchingStrikeArea> m_StrikeArea;
    Ref<SceneObject> m_TrTimingResultIcons;
    Ref<Engine::Sprite> m_sprTimer;
    Ref<Engine::Sprite> m_SprSubTimer;
    std::vector<Ref<SceneObject>> m_TimingResultIcon;
    Ref<Engine::Sprite> m_SprTimingCircle;
    Ref<SceneObject> m_CircleStartPosition;
    Ref<SceneObject> m_CircleEndPosition;
    Ref<SceneObject> m_RootTimingAction;
    float m_TimingStartTime = 0;
    float m_TimingCycleTime = 1;
    float m_TimingAdjustScale = 1;
    float m_TimingFreeControlLockTime = 0;
    float m_TimingTimer = 0;
    bool m_IsFirstTimingAction = false;
    float m_AdjustPefectRate = 1;
    PitchingTimingResult m_TimingTouchResult = PitchingTimingResult::Perfect;
    GameParameterConfigData m_ConfigPitchingTimingGaugeSettings;
    bool m_IsTimeOver = false;
    bool m_IsStopTimer = false;
    Vector2 m_LastBallPositionRate{0, 0};
    Vector2 m_LastImpactPositionRate{0, 0};
    Vector2 m_LastSelectBallPositionRate{0, 0};
    Vector2 m_LastBallPerfectPositionRate{0, 0};
    Ref<GameCharacterAvatar> m_PitcherAvatar;
    Ref<KuiAnimationPlayer> m_MyAnimationPlayer;

    REFLECT(UIOPitchingTimingAction, KuiObject, m_StrikeArea, m_TrTimingResultIcons, m_sprTimer, m_SprSubTimer,
            m_TimingResultIcon, m_SprTimingCircle, m_CircleStartPosition, m_CircleEndPosition, m_RootTimingAction,
            m_TimingStartTime, m_TimingCycleTime, m_TimingFreeControlLockTime)
};

}  // namespace Korvex
