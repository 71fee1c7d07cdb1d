#include "src/match/input/pitching/UINormalPitching.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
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
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/pvp/InGameNet.h"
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

float MatchDeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

float EngineClock() {
    return Time::Scaled();
}

const GameParameterConfigData* FindConfig(Config id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GameParameterConfigData* record = data ? data->GetGameParameterConfigData(id) : nullptr;
    if (!record) Engine::Log::Error("The pitching panel needs configuration " + std::to_string(static_cast<int>(id)));
    return record;
}

Ref<PitcherControllerSkelton> CurrentPitcher() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
}

Ref<BatterControllerSkelton> CurrentBatter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
}

void Invoke(const Action& callback) {
    if (callback) callback();
}

}  // namespace

void UINormalPitching::Initialize() {
    if (!UIManager::IsValid()) {
        SetEnabled(false);
        return;
    }
    m_IsDisabledTouchForSafetyTouch = false;
    m_isPitchingNotTouch = false;
    m_SafetyTouchTimer = 0;
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
    m_InGameSettings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (m_TimingAction) m_TimingAction->Initialize();
    if (m_TimingGauge) m_TimingGauge->Initialize();
    if (m_StrikeArea) m_StrikeArea->Initialize();
    // The touch listener's callbacks and the gauge's miss effect come with those parts.
    Engine::Unimplemented();
}

void UINormalPitching::Show() {
    m_delayHide.Stop();
    KuiPanel::Show();
    if (GlobalDataManager::IsValid()) {
        if (const GameParameterConfigData* limit = FindConfig(Config::Pitching_OnlineTimeout)) {
            m_ConfigOnlineTimelimit = *limit;
        }
        m_TimingActionStartLengthSqrt = kTimingActionStartLengthSqrtShown;
        if (const GameParameterConfigData* lock = FindConfig(Config::Batting_Hybrid_LockRange)) {
            m_SwipeTheousholdLength = UIManager::ConvertInchToPixel(lock->param2);
        }
        UpdateSensitivity();
    }
    ResetUI();
    SetupIdleMode();
    m_IsDisabledTouchForSafetyTouch = true;
    m_SafetyTouchTimer = 0;
}

void UINormalPitching::Hide() {
    m_delayHide.Stop();
    // The countdown hides with its part.
    KuiPanel::Hide();
}

void UINormalPitching::DelayHide() {
    m_delayHide.Stop();
    m_delayHide = StartRoutine(DelayHideRoutine());
}

Routine UINormalPitching::DelayHideRoutine() {
    co_await Seconds(kDelayHideSeconds);
    m_delayHide = RoutineHandle();
    Hide();
}

void UINormalPitching::BeginPitching() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score || score->PitchingCounter == m_PitchingCounter) return;
    m_PitchingTimeout = 0;
    m_PrePitchingTimeout = m_ConfigOnlineTimelimit.param2;
    m_PitchingCounter = score->PitchingCounter;
}

void UINormalPitching::DrawState(DState state) {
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
    if (m_State == State::ThrowAnimation) SetupFinishMode();
    Engine::Unimplemented();  // the gauge's miss effect hides
}

void UINormalPitching::OnPitchingBallOverStrikezone() {
    Engine::Unimplemented();  // the strike area shows where the ball crossed; the ball animation hides
}

void UINormalPitching::OnPitchingBallHitAnything(const Vector3& /*point*/) {
    Engine::Unimplemented();  // the strike area shows the given point; the ball animation hides
}

void UINormalPitching::PlayBallTween() {
    Engine::Unimplemented();  // the ball animation part tweens the pitched-ball icon to the crossing point
}

void UINormalPitching::PlaceCursor() {
    const Rect r = m_StrikeArea->GetClippingRect();
    const Vector2 centre = r.Center();
    m_StrikeArea->SetBallIconCursorPosition(Vector3(centre.x, centre.y, m_FixZ),
                                            Vector3(m_CurrentPosition.x, m_CurrentPosition.y, 0));
}

void UINormalPitching::SetCursorPosition(const Vector3& input) {
    if (!m_StrikeArea) return;
    const Rect r = m_StrikeArea->GetClippingRect();
    m_CurrentPosition = Vector2(Math::Clamp(input.x * m_Sensitivity, -r.width / 2, r.width / 2),
                                Math::Clamp(input.y * m_Sensitivity, -r.height / 2, r.height / 2));
    PlaceCursor();
    const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon();
    if (icon) m_StrikeArea->SetLockingBallIconPosition(icon->Object().LocalPosition());
    const Vector3& locked = m_StrikeArea->LockingBallIconPosition();
    const Vector2 reversed = m_StrikeArea->ConvertMitPisitonToRate(locked, true);
    // The trackpad's cursor, and the timing action's second cursor that follows it, come with the trackpad.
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
    icon->Object().SetLocalPosition(m_StrikeArea->ConvertMitPositionRateToPos(rate));
    m_StrikeArea->SetLockingBallIconPosition(icon->Object().LocalPosition());
}

void UINormalPitching::SetCursorPositionWorld(const Vector3& world) {
    if (m_StrikeArea) m_StrikeArea->SetBallIconPosition(world);
}

void UINormalPitching::UpdateSensitivity() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    const std::vector<float>& row = data->GetConfig(Config::Pitching_Touch_Sensitivity);
    if (row.empty()) return;
    m_SensitivityRate = FileManager::GetOptionPitchingCursorSensitivity();
    m_Sensitivity = row[0] * m_SensitivityRate;
}

void UINormalPitching::ResetUI() {
    if (m_TimingAction) m_TimingAction->SetLastBallPositionRate(Vector2(0, 0));
    m_CurrentPitchType = PitchType::Straight;
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
    if (m_TimingAction) m_TimingAction->Reset();
    if (m_TimingGauge) m_TimingGauge->SetupCurrentPitcher();
}

void UINormalPitching::SetupIdleMode() {
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) {
        if (const std::shared_ptr<PlayerInfo>& info = pitcher->MyData()) {
            m_PitcherCourses = info->CoursesLegacy();
            m_PitcherCourseLevels = info->CourseLevelsLegacy();
        }
    }
    // The ball animation, the strike area, the timing parts, the countdown, the trackpad and the buttons return to
    // their idle look with those parts.
    m_CurrentPitchType = PitchType::Straight;
    m_CurrentPitchDirection = PitchDirection::Up;
    m_CurrentPitchLevel = 1;
    m_CurrentIsMiss = false;
    SetCursorPosition(Vector3(0, 0, 0));
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetupStrikezone();
    m_IsDecidedSwipeTiming = false;
    Engine::Pointer::SetSelected(nullptr);
    m_State = State::Idle;
    SetupPitchSelectMode();
}

void UINormalPitching::SetupPitchSelectMode() {
    if (m_PitchButtons) m_PitchButtons->Show();
    // The trackpad hides with its part.
    if (m_StrikeArea) m_StrikeArea->Hide();
    m_isPitchingNotTouch = true;
    if (m_PitchButtons)
        m_PitchButtons->PlayButton([self = Ref<UINormalPitching>(this)](int course) {
            if (self) self->OnPushPitchButton(course);
        });
    m_State = State::PitchSelect;
}

void UINormalPitching::OnPushPitchButton(int course) {
    // The batting-order change menu comes with the order manager; until then it is never open.
    if (course < 0 || course >= static_cast<int>(m_PitcherCourses.size())) return;
    const int type = m_PitcherCourses[course];
    if (type > 0) {
        m_CurrentPitchDirection = static_cast<PitchDirection>(course);
        SetCursorPosition(Vector3(0, 0, 0));
        SetupWaitFreeControlMode(static_cast<PitchType>(type), m_PitcherCourseLevels[course]);
    }
    if (IsTutorialPhase1() || IsTutorialPhase3()) Invoke(m_CallbackOnPitchSelect);
    m_isPitchingNotTouch = false;
}

void UINormalPitching::SetupWaitFreeControlMode(PitchType pitchType, int level) {
    if (m_PitchButtons) m_PitchButtons->Hide();
    if (m_StrikeArea) {
        m_StrikeArea->Show();
        if (pitchType == PitchType::Straight) {
            m_StrikeArea->HidePrediction();
        } else {
            m_StrikeArea->ShowPrediction();
        }
    }
    Engine::Unimplemented();  // the trackpad and the break preview show; the change button is switched off
    m_CurrentPitchType = pitchType;
    m_CurrentPitchLevel = level;
    m_State = State::WaitFreeControl;
}

bool UINormalPitching::SetupFreeControlMode() {
    if (InGameNet::IsStandAlone()) {
        if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnCallUnableTime();
    } else {
        Engine::Unimplemented();  // the network umpire's unable-time signal, which may refuse
    }
    if (m_StrikeArea) {
        m_StrikeArea->PlayZoomOut();
        m_StrikeArea->PlayArrowOut();
    }
    // The trackpad's guide hides with its part.
    if (m_TimingAction) {
        m_TimingAction->Show();
        m_TimingAction->HideTimerGauge();
        m_TimingAction->SetLastBallPerfectPositionRate(m_TimingAction->LastBallPositionRate());
    }
    m_State = State::FreeControl;
    return true;
}

void UINormalPitching::SetupWaitTimingMode() {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    if (!m_StrikeArea || !m_TimingGauge || !m_TimingAction || !pitcher || !CurrentBatter() || !InGameManager::I()) {
        return;
    }
    const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon();
    const Vector3 target = GetUIPositionFromPitcherCameraPosition(icon ? icon->Object().Position() : Vector3());
    if (IsTutorialPhase1() && m_CallbackOnStartTiming && m_CallbackOnJustTiming) {
        m_TimingGauge->SetupTimingTutorial(m_CallbackOnStartTiming, m_CallbackOnJustTiming);
    }
    m_TimingGauge->Show();
    const Ref<Engine::Sprite> frame = m_StrikeArea->PitcherStrikeArea();
    m_TimingGauge->SetupTimingGauge(target, frame ? frame->Object().Position() : Vector3(), m_CurrentPitchType);
    m_TimingGauge->PlayInAnimation(false, Bind(this, [this] {
                                       m_TimingGauge->PlayGaugeSelectAnimation(PitchingTimingResult::Perfect,
                                                                               Bind(this, [this] {
                                                                                   if (!IsTutorialPhase1())
                                                                                       SetupTrackpadTimingActionMode();
                                                                               }));
                                   }));
    m_TimingAction->HideTimerGauge();
    m_StrikeArea->HideAreaAttributes();
    Engine::Unimplemented();  // the match's pad re-centres
    if (IsTutorialPhase1()) {
        Invoke(m_CallbackOnCourseSelect);
    } else if (InGameNet::IsStandAlone()) {
        pitcher->StartPitchingMotion(pitcher->releaseMinTime(), pitcher->pitchingWaitTime());
    } else {
        Engine::Unimplemented();  // the real-time match sends the pre-pitch packet
    }
    m_State = State::WaitTiming;
}

Vector3 UINormalPitching::GetUIPositionFromPitcherCameraPosition(const Vector3& point) const {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (!cameras) return Vector3();
    const Ref<Engine::Camera> ui = Engine::UICamera::CameraForLayer(Object().Layer());
    const Ref<Engine::Camera> pitching = cameras->PitchingMainCamera();
    if (!ui || !pitching) return Vector3();
    return ui->ViewportToWorldPoint(pitching->WorldToViewportPoint(point));
}

void UINormalPitching::SetupTrackpadTimingActionMode() {
    if (m_StrikeArea) m_StrikeArea->PlayZoomOut();
    // The countdown hides with its part.
    if (m_TimingAction) SetCursorPositionRate(m_TimingAction->LastBallPositionRate());
    m_IsDecidedSwipeTiming = false;
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) pitcher->ToIdle();
    m_State = State::TimingAction;
}

void UINormalPitching::OnSwipeActionResult(const Vector2& /*dir*/) {
    if (m_TimingGauge && m_TimingAction) {
        const PitchingTimingResult result = m_TimingGauge->GetTimingNormal(m_TimingGauge->GetTimingValue());
        if (m_TimingAction->ExecTimingActionResult(result)) {
            m_CurrentPitchType = PitchType::Straight;
            m_CurrentPitchDirection = PitchDirection::Up;
            m_CurrentPitchLevel = 1;
            m_CurrentIsMiss = true;
        }
    }
    UpdatePitchingStatus();
    m_IsDecidedSwipeTiming = true;
    m_EnterWaitStealTime = EngineClock();
    m_State = State::WaitSteal;
}

void UINormalPitching::UpdatePitchingStatus() {
    if (const Ref<MitManager> mit = MitManager::I(); mit && m_TimingAction) {
        mit->SetPitchingMitPositionRate(m_TimingAction->LastImpactPositionRate());
    }
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
        if (m_TimingAction) shot->SetCurrentSelectPitchTiming(m_TimingAction->TimingTouchResult());
        shot->SetCurrentSelectPitchDirection(m_CurrentPitchDirection);
        shot->SetCurrentSelectPitchType(m_CurrentPitchType);
        shot->SetCurrentSelectPitchLevel(m_CurrentPitchLevel);
        shot->SetIsMiss(m_CurrentIsMiss);
    }
}

void UINormalPitching::SetupThrowAnimationMode() {
    if (m_CurrentPitchType == PitchType::Unknown) {
        m_CurrentPitchType = PitchType::Straight;
        m_CurrentPitchLevel = 1;
        m_CurrentIsMiss = true;
    }
    m_IsStartPitching = false;
    Engine::Unimplemented();  // the decision animations and the time-over miss roll come with the timing parts
    ConfirmPitching();
    m_IsStartPitching = true;
    m_State = State::ThrowAnimation;
}

void UINormalPitching::ConfirmPitching() {
    UpdatePitchingStatus();
    if (IsTutorialPhase2() && m_CallbackOnTimingDecision) {
        m_CallbackOnTimingDecision();
        return;
    }
    if (!InGameManager::IsPitchingPhase()) return;
    if (InGameNet::IsStandAlone()) {
        if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
        if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) pitcher->ExecPitchingAction(true);
    } else {
        Engine::Unimplemented();  // the real-time match sends the pitch to the opponent
    }
    if (const Ref<BatterControllerSkelton> batter = CurrentBatter()) batter->ChangePose2Idle();
}

void UINormalPitching::SetupFinishMode() {
    if (m_StrikeArea) m_StrikeArea->PlayZoomIn();
    Engine::Unimplemented();  // the trackpad hides with its part
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
    m_State = State::Finish;
}

void UINormalPitching::SetupResultMode() {
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetupStrikezone();
    Engine::Unimplemented();  // the strike area shows the result; the timing parts hide
}

void UINormalPitching::UpdateTimingAction() {
    Engine::Unimplemented();  // the timing action redraws after a time-over
}

void UINormalPitching::OnTouchDown(const Vector2& stick) {
    if (m_IsDisabledTouchForSafetyTouch) return;
    UpdateSensitivity();
    if (m_State == State::WaitFreeControl) {
        const Ref<UIManager> ui = UIManager::I();
        if (!(ui && ui->UnableTouchpad())) SetupFreeControlMode();
    } else if (m_State == State::TimingAction) {
        OnSwipeActionResult(Vector2(0, 0));
        if (IsTutorialPhase1()) Invoke(m_CallbackOnJustTimingTap);
    }
    m_DropinPoint = Vector3(stick.x, stick.y, 0);
}

void UINormalPitching::OnTouch(const Vector2& stick) {
    if (m_IsDisabledTouchForSafetyTouch) return;
    if (m_State == State::FreeControl) {
        SetCursorPosition(Vector3(stick.x, stick.y, 0) - m_DropinPoint);
        Engine::Unimplemented();  // the prediction arrow follows the aim
    } else if (m_State == State::Finish) {
        if (!m_IsDecidedSwipeTiming && stick.Length() >= m_SwipeTheousholdLength) m_IsDecidedSwipeTiming = true;
    }
}

void UINormalPitching::OnTouchUp(const Vector2& /*stick*/) {
    if (m_IsDisabledTouchForSafetyTouch) return;
    if (m_State == State::FreeControl) SetupWaitTimingMode();
}

void UINormalPitching::OnPlayingUpdate() {
    UpdateCountdown();
    switch (m_State) {
        case State::WaitFreeControl:
            if (!IsTutorialPhase1()) Engine::Unimplemented();  // the trackpad's guide timer
            break;
        case State::Finish:
            Engine::Unimplemented();  // the strike area hides the choice; the ball icon follows the pitch
            break;
        case State::TimingAction:
            if (!m_TimingGauge) break;
            if (m_TimingGauge->IsTimingEnd()) {
                m_EnterWaitStealTime = EngineClock();
                m_State = State::WaitSteal;
            } else if (!m_IsDecidedSwipeTiming) {
                m_TimingGauge->UpdateTimingTimer(MatchDeltaTime());
            }
            break;
        case State::WaitSteal:
            if (InGameNet::IsStandAlone()) {
                SetupThrowAnimationMode();
            } else {
                Engine::Unimplemented();  // the opponent's steal decision arrives over the link
                if (EngineClock() - m_EnterWaitStealTime >= kStealWaitBeforeConnecting) {
                    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
                }
            }
            break;
        default: break;
    }
    if (m_IsDisabledTouchForSafetyTouch) {
        m_SafetyTouchTimer += MatchDeltaTime();
        if (m_SafetyTouchTimer >= m_SafetyTime) m_IsDisabledTouchForSafetyTouch = false;
    }
    KuiPanel::OnPlayingUpdate();
}

void UINormalPitching::UpdateCountdown() {
    const bool pvp = m_InGameSettings && m_InGameSettings->PVPMode != NormalGameScene::PvpMode::None;
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (!(InGameNet::IsOnline() || (pvp && tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd)))) return;
    if (!(m_State == State::Idle || m_State == State::PitchSelect || m_State == State::WaitFreeControl ||
          m_State == State::FreeControl)) {
        return;
    }
    if (!InGameManager::IsPitchingPhase()) return;
    Engine::Unimplemented();  // the countdown part runs the time limit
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
    Engine::Unimplemented();  // the strike area's tutorial mode
}

void UINormalPitching::SetupTutorialPhase2(Action onTimingDecision) {
    m_IsTutorialMode = true;
    m_TutorialPhase = TutorialPhase::Phase2;
    m_CallbackOnTimingDecision = std::move(onTimingDecision);
    Engine::Unimplemented();  // the strike area leaves its tutorial mode
}

void UINormalPitching::SetupTutorialPhase3(Action onTimingDecision, Action onPitchSelect) {
    m_IsTutorialMode = true;
    m_TutorialPhase = TutorialPhase::Phase3;
    m_CallbackOnTimingDecision = std::move(onTimingDecision);
    m_CallbackOnPitchSelect = std::move(onPitchSelect);
}

void UINormalPitching::EndStartTutorialPhase1() {
    m_CallbackOnStartTiming = nullptr;
    Engine::Unimplemented();  // the gauge drops its start-timing callback and its adjust scale returns to 1
}

void UINormalPitching::EndTutorialNextPlay() {
    Engine::Unimplemented();  // the gauge's adjust scale returns to 1
}

void UINormalPitching::EndTutorialPhase1() {
    m_CallbackOnPitchSelect = nullptr;
    m_CallbackOnCourseSelect = nullptr;
    m_CallbackOnStartTiming = nullptr;
    m_CallbackOnJustTiming = nullptr;
    m_CallbackOnJustTimingTap = nullptr;
    m_CallbackOnTimingGaugeSlide = nullptr;
    Engine::Unimplemented();  // the gauge leaves its timing tutorial
}

void UINormalPitching::EntTutorial() {
    EndTutorialPhase1();
    m_CallbackOnTimingDecision = nullptr;
    m_IsTutorialMode = false;
}

}  // namespace Korvex
