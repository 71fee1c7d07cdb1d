/*
 * Runs the player's side of a pitch as a state machine: touch handlers react according to m_State,
 * and OnPlayingUpdate advances the stages that depend on time. A drag is measured from
 * m_DropinPoint, scaled and clamped into m_CurrentPosition, then handed from the strike area to
 * the trackpad, mitt, timing action and catcher so that they share one aim. Initialize has to run
 * before touches arrive, because it connects the pad's callbacks. Show begins a fresh round under
 * a short touch lock, and BeginPitching renews the time limits when the pitch counter has changed.
 */
#include "src/match/input/pitching/UINormalPitching.h"

#include "engine/widgets/Sprite.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/pitching/UIOPitchingButtons.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/input/pitching/UIOPitchingTimingAction.h"
#include "src/match/input/pitching/gauge/UIOPitchingTiming3DMiss.h"
#include "src/match/input/pitching/gauge/UIOPitchingTimingResult.h"
#include "src/match/input/pitching/parts/UIOPitchingBallAnimation.h"
#include "src/match/input/pitching/parts/UIOPitchingCountdown.h"
#include "src/match/input/pitching/parts/UIOPitchingTouchpadListener.h"
#include "src/match/input/pitching/parts/UIOTrackpad.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UINormalPitching)

namespace {

using Config = ConfigInfo::ConfigParameter;

/// Seconds after the umpire's judgement of an unhit pitch before the panel hides.
constexpr float kDelayHideSeconds = 1.5F;
/// Seconds the panel waits for the opponent's steal decision before the connecting overlay shows.
constexpr float kStealWaitBeforeConnecting = 2.0F;
/// Squared drag length that starts free control from the idle pad once the panel is shown.
constexpr float kTimingActionStartLengthSqrtShown = 2500;

// The touch lock, the gauge and the countdown advance by this step, so they follow the match's 3D
// clock when there is one. The wait for the steal decision compares EngineClock readings instead.
float MatchDeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

/// A state holder without the row, as in a gallery without master data, keeps the panel's defaults: no time limit
/// and no lock range.
const GameParameterConfigData* FindConfig(Config id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GameParameterConfigData* record = data ? data->GetGameParameterConfigData(id) : nullptr;
    if (!record)
        Engine::Log::Warning("The pitching panel has no configuration " + std::to_string(static_cast<int>(id)));
    return record;
}

void Invoke(const Action& callback) {
    if (callback) callback();
}

/// The directions of the lower five buttons, in the order in which a swipe into a direction without a pitch looks
/// for the nearest pitch.
constexpr std::array<PitchDirection, 5> kLowerDirections{PitchDirection::Left, PitchDirection::DownLeft,
                                                         PitchDirection::Down, PitchDirection::DownRight,
                                                         PitchDirection::Right};

}  // namespace

float UINormalPitching::EngineClock() {
    return Time::Scaled();
}

Ref<PitcherControllerSkelton> UINormalPitching::CurrentPitcher() {
    return CurrentPlayers::Pitcher<PitcherControllerSkelton>();
}

Ref<BatterControllerSkelton> UINormalPitching::CurrentBatter() {
    return CurrentPlayers::Batter<BatterControllerSkelton>();
}

void UINormalPitching::Initialize() {
    // Without a UIManager the panel disables itself and returns before any pad callback is bound.
    if (!UIManager::IsValid()) {
        SetEnabled(false);
        return;
    }
    m_IsDisabledTouchForSafetyTouch = false;
    m_isPitchingNotTouch = false;
    m_SafetyTouchTimer = 0;
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
    m_InGameSettings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (m_ZereListener) {
        m_ZereListener->SetupCallback(Bind(this, [this](Vector2 stick) { OnTouchDown(stick); }),
                                      Bind(this, [this](Vector2 stick) { OnTouch(stick); }),
                                      Bind(this, [this](Vector2 stick) { OnTouchUp(stick); }),
                                      Bind(this, [this](const Engine::SwipeInfo&) { OnSwipe(); }));
    }
    if (m_TimingAction) m_TimingAction->Initialize();
    if (m_TimingGauge) m_TimingGauge->Initialize();
    if (m_TimingGaugeMiss) m_TimingGaugeMiss->Initialize();
    if (m_StrikeArea) m_StrikeArea->Initialize();
    if (m_ZereListener) m_ZereListener->SetUseTouchpad(true);
}

void UINormalPitching::Show() {
    // A hide still pending from the previous pitch would otherwise close the panel shortly after
    // it is shown again.
    m_delayHide.Stop();
    KuiPanel::Show();
    if (GlobalDataManager::IsValid()) {
        if (const GameParameterConfigData* limit = FindConfig(Config::Pitching_OnlineTimeout)) {
            // The row is copied because BeginPitching and UpdateCountdown read it later: param1 is
            // the idle time in seconds before the countdown starts, param2 the length of the
            // countdown.
            m_ConfigOnlineTimelimit = *limit;
        }
        m_TimingActionStartLengthSqrt = kTimingActionStartLengthSqrtShown;
        if (const GameParameterConfigData* lock = FindConfig(Config::Batting_Hybrid_LockRange)) {
            // The row gives the length in inches. Converted to pixels, it is the stick length from
            // which OnTouch_Finish and the lock control handler count a touch as a swipe.
            m_SwipeTheousholdLength = UIManager::ConvertInchToPixel(lock->param2);
        }
        UpdateSensitivity();
    }
    ResetUI();
    SetupIdleMode();
    // The lock is set after both set-up calls, so the panel comes up ignoring touches whatever
    // those calls did. OnPlayingUpdate releases it.
    m_IsDisabledTouchForSafetyTouch = true;
    m_SafetyTouchTimer = 0;
}

void UINormalPitching::Hide() {
    m_delayHide.Stop();
    if (m_Countdown) m_Countdown->Hide();
    KuiPanel::Hide();
}

void UINormalPitching::DelayHide() {
    m_delayHide.Stop();
    m_delayHide = StartRoutine(DelayHideRoutine());
}

Routine UINormalPitching::DelayHideRoutine() {
    co_await Seconds(kDelayHideSeconds);
    // Hide stops m_delayHide, which at this point is the routine making the call. Emptying the
    // handle first keeps the routine from stopping itself halfway through.
    m_delayHide = RoutineHandle();
    Hide();
}

void UINormalPitching::BeginPitching() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Repeated calls for the same pitch end here, so they cannot refill a time limit that is
    // already running. m_PitchingCounter starts at the lowest int, so an ordinary first counter
    // counts as new.
    if (!score || score->PitchingCounter == m_PitchingCounter) return;
    m_PitchingTimeout = 0;
    m_PrePitchingTimeout = m_ConfigOnlineTimelimit.param2;
    m_PitchingCounter = score->PitchingCounter;
}

void UINormalPitching::DrawState(DState state) {
    // Init resets the panel even while it is hidden, whereas Result is dropped unless the panel is
    // showing.
    if (state == DState::Init) {
        ResetUI();
    } else if (state == DState::Result && IsShow()) {
        SetupResultMode();
    }
}

void UINormalPitching::SetupStrikezone() {
    if (m_StrikeArea) m_StrikeArea->SetupStrikeArea();
}

void UINormalPitching::OnPitchingBallRelease() {
    if (!InGameManager::IsPitchingPhase()) return;
    // Only a throw that this panel is animating moves on to the finish stage. The miss effect is
    // hidden in the other states too.
    if (m_State == State::ThrowAnimation) SetupFinishMode();
    if (m_TimingGaugeMiss) m_TimingGaugeMiss->HideEffect();
}

void UINormalPitching::OnPitchingBallOverStrikezone() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    // A pitch that crosses the zone takes the same route as one that hits something, with the
    // crossing point as its result position, or the origin when there is no ball manager.
    OnPitchingBallHitAnything(shot ? shot->ShotBallPointOnStrikezone() : Vector3());
}

void UINormalPitching::OnPitchingBallHitAnything(const Vector3& point) {
    if (m_StrikeArea) {
        m_StrikeArea->ShowResult();
        m_StrikeArea->DecideBallHitResultPosition(point);
    }
    if (m_PitchingBallAnimation) m_PitchingBallAnimation->Hide();
}

void UINormalPitching::PlayBallTween() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!m_PitchingBallAnimation || !shot) return;
    const Vector3 end = GetUIPositionFromPitcherCameraPosition(shot->ShotBallPointOnStrikezone());
    m_PitchingBallAnimation->PlayBallTween(m_CurrentPitchType, m_vInitBallTween, end);
}

void UINormalPitching::PlaceCursor() {
    // Callers must have tested m_StrikeArea, since it is used here without a check.
    // m_CurrentPosition is an offset from the rectangle's centre, which is why its limits are plus
    // and minus half the size.
    const Rect r = m_StrikeArea->GetClippingRect();
    const Vector2 centre = r.Center();
    m_StrikeArea->SetBallIconCursorPosition(Vector3(centre.x, centre.y, m_FixZ),
                                            Vector3(m_CurrentPosition.x, m_CurrentPosition.y, 0));
}

void UINormalPitching::SetCursorPosition(const Vector3& input) {
    if (!m_StrikeArea) return;
    const Rect r = m_StrikeArea->GetClippingRect();
    // With a width of 200 and a sensitivity of 0.5, a drag of 120 gives an offset of 60, while a
    // drag of 300 gives 150 and is held at 100.
    m_CurrentPosition = Vector2(Math::Clamp(input.x * m_Sensitivity, -r.width / 2, r.width / 2),
                                Math::Clamp(input.y * m_Sensitivity, -r.height / 2, r.height / 2));
    PlaceCursor();
    const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon();
    // The icon is read back after PlaceCursor has moved it, so the locked aim is the position on
    // display. All the rates below derive from it; reading it earlier would hand out the previous
    // aim.
    if (icon) m_StrikeArea->SetLockingBallIconPosition(icon->Object().LocalPosition());
    const Vector3& locked = m_StrikeArea->LockingBallIconPosition();
    // Two conversions are in use: the rate made with true goes to the trackpad, timing action and
    // catcher, the one made with false to the mitt manager. Keep each receiver with its own flag.
    const Vector2 reversed = m_StrikeArea->ConvertMitPisitonToRate(locked, true);
    if (m_Trackpad) {
        m_Trackpad->SetCursorPositionRate(reversed);
        // The trackpad must have its new rate first, because this copies the cursor position that
        // the trackpad reports.
        if (m_TimingAction) m_TimingAction->SetSubTimingCursorPosition(m_Trackpad->GetCursorPosition());
    }
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->UpdateImpactPosition(m_StrikeArea->ConvertMitPisitonToRate(locked, false));
    }
    if (m_TimingAction) m_TimingAction->SetLastSelectBallPositionRate(reversed);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<CatcherControllerSkelton> catcher =
            characters ? characters->CurrentCatcherController().As<CatcherControllerSkelton>() : nullptr) {
        catcher->SetReadyBallPos(reversed);
    }
    if (m_TimingAction) m_TimingAction->SetLastBallPositionRate(reversed);
}

void UINormalPitching::ClampCursorPosition() {
    if (!m_StrikeArea) return;
    const Rect r = m_StrikeArea->GetClippingRect();
    m_CurrentPosition = Vector2(Math::Clamp(m_CurrentPosition.x, -r.width / 2, r.width / 2),
                                Math::Clamp(m_CurrentPosition.y, -r.height / 2, r.height / 2));
    PlaceCursor();
}

void UINormalPitching::SetCursorPositionRate(const Vector2& rate) {
    if (!m_StrikeArea) return;
    const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon();
    if (!icon) return;
    // m_CurrentPosition is not changed here, so a later ClampCursorPosition places the icon from
    // the last drag and not from this rate.
    SetPositionRateOnStrike(Ref<SceneObject>(icon->Object()), rate);
    m_StrikeArea->SetLockingBallIconPosition(icon->Object().LocalPosition());
}

void UINormalPitching::SetPositionRateOnStrike(const Ref<SceneObject>& node, const Vector2& rate) {
    if (node && m_StrikeArea) node->SetLocalPosition(m_StrikeArea->ConvertMitPositionRateToPos(rate));
}

Vector3 UINormalPitching::GetPredictionPoint(PitchType type, int level) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    const Ref<MitManager> mit = MitManager::I();
    if (!pitcher || !shot || !mit) return Vector3();
    // A pitcher without player data is treated as not left-handed.
    const bool left = pitcher->MyData() && pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT;
    return shot->GetPositionOnStrikeZone(mit->ReleaseStrike(), type, level, left);
}

void UINormalPitching::SetPredictionArrow(PitchType type, int level) {
    if (!m_StrikeArea) return;
    // The arrow has to be placed before its local position is read below, or the trackpad would be
    // given the prediction of the previous aim.
    m_StrikeArea->SetPredictionIconPosition(GetPredictionPoint(type, level));
    const Ref<Engine::Sprite> arrow = m_StrikeArea->PredictionArrow();
    const Vector2 rate =
        m_StrikeArea->ConvertMitPisitonToRate(arrow ? arrow->Object().LocalPosition() : Vector3(), false);
    if (m_Trackpad) {
        m_Trackpad->ShowPrediction();
        m_Trackpad->SetPredictionIconPosition(rate);
    }
}

void UINormalPitching::ClearPredictionArrow() {
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
}

bool UINormalPitching::SetPitchFromSwipeDirection(const Vector2& dir) {
    const float a = std::atan2(dir.y, dir.x) * Math::Rad2Deg;
    // Adding half a sector centres each 45 degree sector on its direction. A swipe to (-1, -1) has
    // the angle -135, which becomes -112.5, then 247.5 after the wrap, and 247.5 / 45 rounds down
    // to 5, DownLeft. Sectors 1 to 3 all count as Up.
    float b = a + 22.5F;
    if (b < 0) b += 360;
    const int c = static_cast<int>(std::floor(b / 45));
    PitchDirection d = PitchDirection::Up;
    switch (c) {
        case 0: d = PitchDirection::Right; break;
        case 4: d = PitchDirection::Left; break;
        case 5: d = PitchDirection::DownLeft; break;
        case 6: d = PitchDirection::Down; break;
        case 7: d = PitchDirection::DownRight; break;
        default: d = PitchDirection::Up; break;
    }
    const size_t di = static_cast<size_t>(d);
    // A course of 0 or less marks a direction without a pitch. A filled direction is taken as it
    // is, and the search below runs only for an empty one.
    if (m_PitcherCourses[di] > 0) {
        m_CurrentPitchType = static_cast<PitchType>(m_PitcherCourses[di]);
        m_CurrentPitchDirection = d;
        m_CurrentPitchLevel = m_PitcherCourseLevels[di];
        return true;
    }
    std::vector<PitchCourseData> list;
    for (const PitchDirection direction : kLowerDirections) {
        list.push_back({direction, m_PitcherCourses[static_cast<size_t>(direction)]});
    }
    // The candidates are kept in a member because FindDirection looks pitches up in them.
    m_CurrentPitchCourseData = list;
    const float h = a < 0 ? a + 360 : a;
    // Index k of the list is centred on 180 + 45k degrees, so Left covers 157.5 to 202.5 and Down,
    // at index 2, covers 247.5 to 292.5. This relies on the order of kLowerDirections; reordering
    // that array would break the bounds.
    const auto lower = [](int k) { return 157.5F + 45.0F * static_cast<float>(k); };
    const auto upper = [](int k) { return 202.5F + 45.0F * static_cast<float>(k); };
    int first = -1;
    int chosen = -1;
    for (int k = 0; k < static_cast<int>(list.size()) && chosen < 0; ++k) {
        if (list[static_cast<size_t>(k)].course <= 0) continue;
        if (first < 0) {
            first = k;
            continue;
        }
        const int second = k;
        if (h < lower(first)) {
            chosen = first;
        } else if (h < upper(second)) {
            // The gap between two filled neighbours is split at its middle. With pitches only at
            // Left (0) and Right (4), the split is (157.5 + 382.5) / 2 = 270: a swipe at 225 takes
            // Left, and one straight down at exactly 270 takes Right.
            chosen = h < (lower(first) + upper(second)) / 2 ? first : second;
        } else {
            // The swipe lies beyond this sector, so the sector becomes the lower neighbour for the
            // next filled direction.
            first = second;
        }
    }
    // With a single filled direction no pair is ever compared and that direction is used. With
    // none, the Left entry is taken along with its empty course.
    if (chosen < 0) chosen = first >= 0 ? first : 0;
    const PitchCourseData& entry = list[static_cast<size_t>(chosen)];
    m_CurrentPitchType = static_cast<PitchType>(entry.course);
    m_CurrentPitchDirection = entry.direction;
    m_CurrentPitchLevel = m_PitcherCourseLevels[static_cast<size_t>(entry.direction)];
    return true;
}

PitchDirection UINormalPitching::FindDirection(PitchType type) const {
    // Up is the answer both when no candidates have been stored yet and when none of them holds
    // the pitch, so it does not prove that the pitch sits there.
    if (!m_CurrentPitchCourseData) return PitchDirection::Up;
    for (const PitchCourseData& entry : *m_CurrentPitchCourseData) {
        if (entry.course == static_cast<int>(type)) return entry.direction;
    }
    return PitchDirection::Up;
}

PitchType UINormalPitching::GetRandomPitch() const {
    // Empty directions are left out before drawing, so the number drawn is an index into the
    // filled ones and must stay below their count. A pitch held in two directions is listed twice.
    // Without a control manager the first filled one is used.
    std::vector<int> pitches;
    for (const int course : m_PitcherCourses) {
        if (course > 0) pitches.push_back(course);
    }
    if (pitches.empty()) return PitchType::Straight;
    const Ref<InGameControlManager> control = InGameControlManager::I();
    const int n = control ? control->GetRandomNumber(static_cast<int32_t>(pitches.size()),
                                                     InGameControlManager::RandomType::Default)
                          : 0;
    return static_cast<PitchType>(pitches[static_cast<size_t>(n)]);
}

void UINormalPitching::ClearToggle() {
    // Direction and level keep their values; only the pitch type goes back to its default.
    m_CurrentPitchType = PitchType::Straight;
    ClearPredictionArrow();
}

bool UINormalPitching::CheckValidShiftPush() const {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    return pitcher && !pitcher->IsPitching();
}

void UINormalPitching::SetCursorPositionWorld(const Vector3& world) {
    if (m_StrikeArea) m_StrikeArea->SetBallIconPosition(world);
}

void UINormalPitching::UpdateSensitivity() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    const std::vector<float>& row = data->GetConfig(Config::Pitching_Touch_Sensitivity);
    // Returning early keeps the sensitivity already in use. Otherwise the configured base is
    // multiplied by the player's option, so a base of 1.5 and an option of 2 give 3.
    if (row.empty()) return;
    m_SensitivityRate = FileManager::GetOptionPitchingCursorSensitivity();
    m_Sensitivity = row[0] * m_SensitivityRate;
}

void UINormalPitching::UpdateTimingAction() {
    if (m_TimingAction) m_TimingAction->UpdateTimingAction();
}

void UINormalPitching::OnTouchDown(const Vector2& stick) {
    if (m_IsDisabledTouchForSafetyTouch) return;
    UpdateSensitivity();
    if (m_State == State::WaitFreeControl) {
        const Ref<UIManager> ui = UIManager::I();
        // The touch starts aiming only while the interface manager does not report the touchpad as
        // unavailable.
        if (!(ui && ui->UnableTouchpad())) SetupFreeControlMode();
    } else if (m_State == State::TimingAction) {
        // A tap is reported as a zero direction, whereas the lock control handler passes a unit
        // vector for a swipe.
        OnSwipeActionResult(Vector2(0, 0));
        if (IsTutorialPhase1()) Invoke(m_CallbackOnJustTimingTap);
    }
    // Later drags are measured from here, so the aim does not depend on where the finger lands:
    // down at (120, 80) and then at (150, 60) gives the input (30, -20).
    m_DropinPoint = Vector3(stick.x, stick.y, 0);
}

void UINormalPitching::OnTouch(const Vector2& stick) {
    if (m_IsDisabledTouchForSafetyTouch) return;
    if (m_State == State::FreeControl) {
        OnTouch_TrackpadMode_FreeControl(stick);
    } else if (m_State == State::Finish) {
        OnTouch_Finish(stick);
    }
}

void UINormalPitching::OnTouch_TrackpadMode_FreeControl(const Vector2& stick) {
    SetCursorPosition(Vector3(stick.x, stick.y, 0) - m_DropinPoint);
    SetPredictionArrow(m_CurrentPitchType, m_CurrentPitchLevel);
}

void UINormalPitching::OnTouch_Finish(const Vector2& stick) {
    // This works as a latch: once the stick has been pushed far enough, letting it return does not
    // undo the decision.
    if (!m_IsDecidedSwipeTiming && stick.Length() >= m_SwipeTheousholdLength) m_IsDecidedSwipeTiming = true;
}

void UINormalPitching::OnTouch_TrackpadIdle(const Vector2& stick) {
    const Vector2 drag = stick - m_TouchDownPosition;
    // Both sides are squared lengths, which saves a root. At the limit of 2500 a drag of (30, 40)
    // is exactly 50 long and does not start aiming, while (30, 41) gives 2581 and does.
    if (drag.SqrLength() > m_TimingActionStartLengthSqrt) {
        // The origin moves to the present touch, so the distance spent on crossing the threshold
        // does not make the aim jump.
        m_DropinPoint = Vector3(stick.x, stick.y, 0);
        SetupFreeControlMode();
    }
}

void UINormalPitching::OnTouch_TrackpadMode_LockControl(const Vector2& stick) {
    if (!m_IsDecidedSwipeTiming && stick.Length() >= m_SwipeTheousholdLength) OnSwipeActionResult(stick.Normalized());
}

void UINormalPitching::OnPushStartCourseSelect(const Vector2& pos) {
    if (m_State == State::PitchSelect) return;
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I(); cameras && cameras->IsCurrentFly()) {
        return;
    }
    // The aim returns to the centre before free control starts, so nothing carries over from an
    // earlier drag. The position stored last is the one from which OnTouch_TrackpadIdle measures.
    SetCursorPosition(Vector3(0, 0, 0));
    SetupFreeControlMode();
    m_TouchDownPosition = pos;
}

void UINormalPitching::OnTouchUp(const Vector2& /*stick*/) {
    if (m_IsDisabledTouchForSafetyTouch) return;
    // Lifting the finger fixes the aim, but only while aiming is under way; a lift that belongs to
    // a touch from another stage does nothing.
    if (m_State == State::FreeControl) SetupWaitTimingMode();
}

void UINormalPitching::OnPlayingUpdate() {
    // The countdown goes first because its end can change the state, and the switch then already
    // works with the new one.
    UpdateCountdown();
    switch (m_State) {
        case State::WaitFreeControl:
            if (!IsTutorialPhase1() && m_Trackpad) m_Trackpad->UpdateGuid();
            break;
        case State::Finish:
            if (m_StrikeArea) m_StrikeArea->HideUserSelect();
            if (m_PitchingBallAnimation) m_PitchingBallAnimation->UpdateBallTween();
            break;
        case State::TimingAction:
            if (!m_TimingGauge) break;
            if (m_TimingGauge->IsTimingEnd()) {
                // The moment is noted so that the next stage can tell how long it has waited.
                // WaitSteal is handled from the following frame on, since the switch has already
                // chosen its case.
                m_EnterWaitStealTime = EngineClock();
                m_State = State::WaitSteal;
            } else if (!m_IsDecidedSwipeTiming) {
                // Once the timing is decided the timer is no longer advanced from here, and this
                // stage just waits for the gauge to report its end.
                m_TimingGauge->UpdateTimingTimer(MatchDeltaTime());
            }
            break;
        case State::WaitSteal:
            // A stand-alone match has no opponent to wait for and throws at once. Otherwise the
            // throw is held until the steal decision arrives, and after two seconds of waiting the
            // connecting overlay is requested on each frame.
            if (MatchNet::IsStandAlone() || MatchNet::IsStealReceived()) {
                SetupThrowAnimationMode();
            } else {
                if (EngineClock() - m_EnterWaitStealTime >= kStealWaitBeforeConnecting) {
                    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
                }
            }
            break;
        default: break;
    }
    // The lock counts down in every state, and after the switch, so touches are accepted again
    // only once m_SafetyTime has passed in match time.
    if (m_IsDisabledTouchForSafetyTouch) {
        m_SafetyTouchTimer += MatchDeltaTime();
        if (m_SafetyTouchTimer >= m_SafetyTime) m_IsDisabledTouchForSafetyTouch = false;
    }
    KuiPanel::OnPlayingUpdate();
}

void UINormalPitching::UpdateCountdown() {
    const bool pvp = m_InGameSettings && m_InGameSettings->PVPMode != PvpMode::None;
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    // The limit applies to online matches, and to a PvP mode otherwise only when a tutorial is
    // present and reports that it has ended.
    if (!(MatchNet::IsOnline() || (pvp && tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd)))) return;
    // These are the stages in which the game waits for the pitcher to choose or aim. From the lift
    // of the finger on, neither timer moves.
    if (!(m_State == State::Idle || m_State == State::PitchSelect || m_State == State::WaitFreeControl ||
          m_State == State::FreeControl)) {
        return;
    }
    if (!InGameManager::IsPitchingPhase() || !m_Countdown) return;
    // Two timers work in turn. With param1 = 10 and param2 = 5, ten idle seconds start a countdown
    // of five. If that is stopped after three, m_PitchingTimeout is still at its limit, so the
    // next frame starts it again with the two seconds left.
    if (m_Countdown->IsPlaying()) {
        m_PrePitchingTimeout -= MatchDeltaTime();
        return;
    }
    m_PitchingTimeout += MatchDeltaTime();
    if (m_PitchingTimeout >= m_ConfigOnlineTimelimit.param1) PlayOnlineCountdown();
}

void UINormalPitching::PlayOnlineCountdown() {
    m_Countdown->Show();
    // A countdown that starts again for the same pitch goes on from the time left, never from below nothing.
    m_Countdown->PlayCountDown(std::max(m_PrePitchingTimeout, 0.0F), Bind(this, &UINormalPitching::OnCountdownEnd));
}

void UINormalPitching::OnCountdownEnd() {
    if (!MitManager::IsValid()) return;
    // The stages that a touch and a lift would bring about are run in one go, using the current
    // pitch and level. Keep the order, as waiting for the timing depends on free control having
    // been accepted.
    SetupWaitFreeControlMode(m_CurrentPitchType, m_CurrentPitchLevel);
    if (SetupFreeControlMode()) {
        SetupWaitTimingMode();
    } else if (m_Countdown) {
        // Refused: the countdown has to be able to start again on the next frame.
        m_Countdown->StopCountDown();
    }
}

void UINormalPitching::SetupTutorialPhase1(Action onPitchSelect, Action onCourseSelect, Action onStartTiming,
                                           Action onJustTiming, Action onJustTimingTap, Action onTimingGaugeSlide) {
    m_IsTutorialMode = true;
    m_TutorialPhase = TutorialPhase::Phase1;
    m_CallbackOnPitchSelect = std::move(onPitchSelect);
    m_CallbackOnCourseSelect = std::move(onCourseSelect);
    m_CallbackOnStartTiming = std::move(onStartTiming);
    m_CallbackOnJustTiming = std::move(onJustTiming);
    m_CallbackOnJustTimingTap = std::move(onJustTimingTap);
    m_CallbackOnTimingGaugeSlide = std::move(onTimingGaugeSlide);
    // The strike area has its own tutorial flag, which phase 2 turns off again.
    if (m_StrikeArea) m_StrikeArea->SetIsTutorialMode(true);
}

void UINormalPitching::SetupTutorialPhase2(Action onTimingDecision) {
    m_IsTutorialMode = true;
    // Starting a phase replaces only the callbacks it is given, so those of phase 1 stay set until
    // EndTutorialPhase1 clears them.
    m_TutorialPhase = TutorialPhase::Phase2;
    m_CallbackOnTimingDecision = std::move(onTimingDecision);
    if (m_StrikeArea) m_StrikeArea->SetIsTutorialMode(false);
}

void UINormalPitching::SetupTutorialPhase3(Action onTimingDecision, Action onPitchSelect) {
    m_IsTutorialMode = true;
    m_TutorialPhase = TutorialPhase::Phase3;
    m_CallbackOnTimingDecision = std::move(onTimingDecision);
    // Phase 3 shares this callback with phase 1, so calling EndTutorialPhase1 after this point
    // would drop it.
    m_CallbackOnPitchSelect = std::move(onPitchSelect);
}

void UINormalPitching::EndStartTutorialPhase1() {
    // Only the start callback is dropped, so the others of phase 1 go on firing for the rest of
    // the lesson.
    m_CallbackOnStartTiming = nullptr;
    if (m_TimingGauge) m_TimingGauge->EndStartTutorial();
}

void UINormalPitching::EndTutorialNextPlay() {
    if (m_TimingGauge) m_TimingGauge->EndTutorialNextPlay();
}

void UINormalPitching::EndTutorialPhase1() {
    // The mode flag and the phase stay as they are, so IsTutorialPhase1 still answers true until
    // another phase is set up or EntTutorial runs.
    m_CallbackOnPitchSelect = nullptr;
    m_CallbackOnCourseSelect = nullptr;
    m_CallbackOnStartTiming = nullptr;
    m_CallbackOnJustTiming = nullptr;
    m_CallbackOnJustTimingTap = nullptr;
    m_CallbackOnTimingGaugeSlide = nullptr;
    if (m_TimingGauge) m_TimingGauge->EndTutorial();
}

void UINormalPitching::EntTutorial() {
    EndTutorialPhase1();
    m_CallbackOnTimingDecision = nullptr;
    // The phase value may stay behind, because each IsTutorialPhase query also requires this flag.
    m_IsTutorialMode = false;
}

}  // namespace Korvex
