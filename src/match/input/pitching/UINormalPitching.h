#pragma once

#include <array>
#include <optional>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class BatterControllerSkelton;
class InGameSettings;
class PitcherControllerSkelton;
class UIOPitchingBallAnimation;
class UIOPitchingButtons;
class UIOPitchingCountdown;
class UIOPitchingStrikeArea;
class UIOPitchingTiming3D;
class UIOPitchingTiming3DMiss;
class UIOPitchingTimingAction;
class UIOPitchingTimingResult;
class UIOPitchingTouchpadListener;
class UIOTrackpad;

/// The panel through which the player pitches: choose a pitch with a direction button, touch the pad and drag to aim
/// on the strike area, lift the finger, then tap as the curved timing gauge runs. The choice goes to the ball manager
/// and the pitch starts on this device, or is sent to the opponent of a real-time match.
///
/// A real-time match limits the pitcher's idle time: after a configured wait a countdown runs, and when it ends the
/// panel pitches by itself with the current choice. Touches are ignored for half a second after the panel shows, so
/// that a tap meant for the screen before does not start a pitch.
class UINormalPitching final : public KuiPanel {
public:
    NESTED_ENUM(State, int, Idle, OnlineCountdown, PitchSelect, WaitFreeControl, FreeControl, WaitTiming, Finish,
                TimingAction, ThrowAnimation, WaitSteal)
    NESTED_ENUM(DState, int, Init, Result)
    NESTED_ENUM(TutorialPhase, int, Phase1, Phase2, Phase3)

    /// A candidate of the swipe-to-pitch mapping: a direction and its pitch (0 when that direction has none).
    struct PitchCourseData {
        PitchDirection direction = PitchDirection::Up;
        int course = 0;
    };

    State CurrentState() const { return m_State; }
    PitchType CurrentPitchType() const { return m_CurrentPitchType; }
    PitchDirection CurrentPitchDirection() const { return m_CurrentPitchDirection; }
    int CurrentPitchLevel() const { return m_CurrentPitchLevel; }
    bool CurrentIsMiss() const { return m_CurrentIsMiss; }
    float PitchingTimeout() const { return m_PitchingTimeout; }
    float PrePitchingTimeout() const { return m_PrePitchingTimeout; }
    bool IsDisabledTouchForSafetyTouch() const { return m_IsDisabledTouchForSafetyTouch; }
    float Sensitivity() const { return m_Sensitivity; }
    const Vector2& CurrentPosition() const { return m_CurrentPosition; }
    Ref<UIOPitchingStrikeArea> StrikeArea() const { return m_StrikeArea; }
    Ref<UIOPitchingTimingAction> TimingAction() const { return m_TimingAction; }
    Ref<UIOPitchingTiming3D> TimingGauge() const { return m_TimingGauge; }
    Ref<UIOPitchingButtons> PitchButtons() const { return m_PitchButtons; }
    Ref<UIOPitchingBallAnimation> PitchingBallAnimation() const { return m_PitchingBallAnimation; }
    Ref<UIOTrackpad> TrackPad() const { return m_Trackpad; }
    Ref<UIOPitchingCountdown> Countdown() const { return m_Countdown; }
    /// The interface point that covers a world point as the pitching camera sees it; the origin without a camera.
    Vector3 GetUIPositionFromPitcherCameraPosition(const Vector3& point) const;

    void Show() override;
    void Hide() override;
    /// Hides the panel 1.5 s later; a second call restarts the wait.
    void DelayHide();
    /// Once per pitch of the match: a new pitch counter restarts the real-time time limit.
    void BeginPitching();
    void DrawState(DState state);
    void DrawState_Init() { DrawState(DState::Init); }
    void DrawState_Result() { DrawState(DState::Result); }
    void SetupStrikezone();

    // Event bus.

    void OnPitchingBallRelease();
    void OnPitchingBallOverStrikezone();
    void OnPitchingBallHitAnything(const Vector3& point);
    void PlayBallTween();

    // Aim.

    void SetCursorPosition(const Vector3& input);
    void SetCursorPositionRate(const Vector2& rate);
    /// Keeps the aim inside the clipping rectangle and places the icon, leaving the locked aim and the rates alone.
    void ClampCursorPosition();
    void SetCursorPositionWorld(const Vector3& world);
    /// Puts a node where a rate of the pitcher's frame falls on the zone.
    void SetPositionRateOnStrike(const Ref<SceneObject>& node, const Vector2& rate);
    /// Shows where the pitch will arrive: the arrow at the end of its break, the line from the aim to it.
    void SetPredictionArrow(PitchType type, int level);
    void ClearPredictionArrow();
    /// The end of the pitch's break on the zone; the origin without a pitcher, a ball manager or a mitt manager.
    Vector3 GetPredictionPoint(PitchType type, int level) const;
    /// Chooses the pitch of a swipe's direction, or the nearest one of the lower five; always true.
    bool SetPitchFromSwipeDirection(const Vector2& dir);
    PitchDirection FindDirection(PitchType type) const;
    PitchType GetRandomPitch() const;
    bool CheckPitchingOK() const { return m_CurrentPitchType != PitchType::Unknown; }
    void ClearToggle();
    bool CheckValidShiftPush() const;
    void UpdateSensitivity();
    void SetupTrackpadTimingActionMode();

    // Touch entry points of the pad and the direction buttons.

    void OnTouchDown(const Vector2& stick);
    void OnTouch(const Vector2& stick);
    void OnTouchUp(const Vector2& stick);
    /// Swipes drive nothing here.
    void OnSwipe() {}
    void OnPushPitchButton(int course);
    /// Alternative handlers that a layout may route the pad to.
    void OnTouch_FreeControl(const Vector2& stick) { OnTouch_TrackpadMode_FreeControl(stick); }
    void OnTouch_TrackpadIdle(const Vector2& stick);
    void OnTouch_TrackpadMode(const Vector2& stick) { OnTouch_TrackpadMode_LockControl(stick); }
    void OnPushStartCourseSelect(const Vector2& pos);
    void ForceCallOnTouchDown() { OnTouchDown(Vector2(0, 0)); }
    void ForceCallOnTouch() { OnTouch(Vector2(0, 0)); }
    void ForceCallOnTouchUp() { OnTouchUp(Vector2(0, 0)); }

    // Tutorial.

    void SetupTutorialPhase1(Action onPitchSelect, Action onCourseSelect, Action onStartTiming, Action onJustTiming,
                             Action onJustTimingTap, Action onTimingGaugeSlide);
    void SetupTutorialPhase2(Action onTimingDecision);
    void SetupTutorialPhase3(Action onTimingDecision, Action onPitchSelect);
    void SetCallbackOnPitchSelect(Action callback) { m_CallbackOnPitchSelect = std::move(callback); }
    void EndStartTutorialPhase1();
    void EndTutorialNextPlay();
    void EndTutorialPhase1();
    void EndTutorialPhase2() { m_CallbackOnTimingDecision = nullptr; }
    void EntTutorial();
    bool IsTutorialPhase1() const { return m_IsTutorialMode && m_TutorialPhase == TutorialPhase::Phase1; }
    bool IsTutorialPhase2() const { return m_IsTutorialMode && m_TutorialPhase == TutorialPhase::Phase2; }
    bool IsTutorialPhase3() const { return m_IsTutorialMode && m_TutorialPhase == TutorialPhase::Phase3; }

    /// Only before the first button push of the pitch may the step-in switch change who controls the pitcher.
    bool IsChangeControllEnable() const { return m_State < State::WaitFreeControl; }
    bool IsWaitingMissAnimation() const { return m_IsWaitingMissAnimation; }
    /// The panel draws no mitt intersection.
    void SetMittIntersect(const std::vector<Vector3>& /*points*/) {}
    /// The panel plays no soul value effect.
    void PlaySoulValueEffect(int /*value*/) {}

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;

private:
    static float EngineClock();
    static Ref<PitcherControllerSkelton> CurrentPitcher();
    static Ref<BatterControllerSkelton> CurrentBatter();

    void ResetUI();
    void SetupIdleMode();
    void SetupPitchSelectMode();
    void SetupWaitFreeControlMode(PitchType pitchType, int level);
    bool SetupFreeControlMode();
    void SetupWaitTimingMode();
    void OnSwipeActionResult(const Vector2& dir);
    void UpdatePitchingStatus();
    void SetupThrowAnimationMode();
    void ConfirmPitching();
    void SetupFinishMode();
    void SetupResultMode();
    void UpdateCountdown();
    void UpdateTimingAction();
    void PlaceCursor();
    void OnTouch_TrackpadMode_FreeControl(const Vector2& stick);
    void OnTouch_TrackpadMode_LockControl(const Vector2& stick);
    void OnTouch_Finish(const Vector2& stick);
    void PlayOnlineCountdown();
    void OnCountdownEnd();
    void PlayDecisionTimingAnimation(Action onComplete);
    void HideBallIcon();
    Routine DelayHideRoutine();

    Ref<UIOPitchingStrikeArea> m_StrikeArea;
    Ref<UIOPitchingTimingAction> m_TimingAction;
    Ref<UIOPitchingTiming3D> m_TimingGauge;
    Ref<UIOPitchingTiming3DMiss> m_TimingGaugeMiss;
    Ref<UIOPitchingTimingResult> m_PitchingTimingResult;
    Ref<UIOPitchingBallAnimation> m_PitchingBallAnimation;
    Ref<UIOPitchingCountdown> m_Countdown;
    Ref<UIOPitchingButtons> m_PitchButtons;
    Ref<UIOTrackpad> m_Trackpad;
    Ref<UIOPitchingTouchpadListener> m_ZereListener;
    State m_State = State::Idle;
    float m_Sensitivity = 1;
    float m_SensitivityRate = 1;
    float m_FixZ = 0.1F;
    Vector2 m_CurrentPosition{0, 0};
    PitchType m_CurrentPitchType = PitchType::Straight;
    PitchDirection m_CurrentPitchDirection = PitchDirection::Up;
    int m_CurrentPitchLevel = 1;
    bool m_CurrentIsMiss = false;
    std::array<int, 12> m_PitcherCourses{};
    std::array<int, 12> m_PitcherCourseLevels{};
    std::optional<std::vector<PitchCourseData>> m_CurrentPitchCourseData;
    Vector3 m_DropinPoint{0, 0, 0};
    Vector2 m_TouchDownPosition{0, 0};
    bool m_IsDecidedSwipeTiming = false;
    float m_SwipeTheousholdLength = 0;
    float m_TimingActionStartLengthSqrt = 100000;
    GameParameterConfigData m_ConfigOnlineTimelimit;
    int m_PitchingCounter = -2147483647 - 1;
    float m_PitchingTimeout = 0;
    float m_PrePitchingTimeout = 0;
    float m_EnterWaitStealTime = 0;
    float m_SafetyTime = 0.5F;
    float m_SafetyTouchTimer = 0;
    bool m_IsDisabledTouchForSafetyTouch = false;
    bool m_IsStartPitching = false;
    bool m_isPitchingNotTouch = false;
    bool m_IsWaitingMissAnimation = false;
    Vector3 m_vInitBallTween{0, 0, 0};
    RoutineHandle m_delayHide;
    bool m_IsTutorialMode = false;
    TutorialPhase m_TutorialPhase = TutorialPhase::Phase1;
    std::shared_ptr<InGameSettings> m_InGameSettings;
    Action m_CallbackOnPitchSelect;
    Action m_CallbackOnCourseSelect;
    Action m_CallbackOnStartTiming;
    Action m_CallbackOnJustTiming;
    Action m_CallbackOnJustTimingTap;
    Action m_CallbackOnTimingGaugeSlide;
    Action m_CallbackOnTimingDecision;

    REFLECT(UINormalPitching, KuiPanel, m_StrikeArea, m_TimingAction, m_TimingGauge, m_TimingGaugeMiss,
            m_PitchingTimingResult, m_PitchingBallAnimation, m_Countdown, m_PitchButtons, m_Trackpad, m_ZereListener,
            m_FixZ, m_SafetyTime)
};

}  // namespace Korvex
