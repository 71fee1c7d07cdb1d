// The panel's modes, one a step of a pitch: idle, choosing a pitch, aiming on the pad, the timing gauge, the
// throw, and the result of the umpire's judgement.

#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/input/ZereController.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingButtons.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/input/pitching/UIOPitchingTimingAction.h"
#include "src/match/input/pitching/gauge/UIOPitchingTiming3DMiss.h"
#include "src/match/input/pitching/gauge/UIOPitchingTimingResult.h"
#include "src/match/input/pitching/parts/UIOPitchingBallAnimation.h"
#include "src/match/input/pitching/parts/UIOPitchingCountdown.h"
#include "src/match/input/pitching/parts/UIOTrackpad.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// An empty callback is skipped, so tutorial hooks and completion actions may be left unset by
// whoever owns the panel.
void Invoke(const Action& callback) {
    if (callback) callback();
}

}  // namespace

// Only the pitch type goes back to its default here. Direction, level, the miss flag and m_State
// are not assigned, so this does not replace SetupIdleMode between pitches.
void UINormalPitching::ResetUI() {
    if (m_TimingAction) m_TimingAction->SetLastBallPositionRate(Vector2(0, 0));
    m_CurrentPitchType = PitchType::Straight;
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
    if (m_TimingAction) m_TimingAction->Reset();
    if (m_TimingGauge) m_TimingGauge->SetupCurrentPitcher();
}

// Puts every part of the panel back to its resting look, resets the choice of the last pitch and
// then opens the pitch selection itself. Each widget is tested on its own, so a panel lacking some
// of them still gets through.
void UINormalPitching::SetupIdleMode() {
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) {
        // Both lists are indexed by the number of the pitch direction and are read later by
        // OnPushPitchButton. Without a pitcher or player data they keep what they held before.
        if (const std::shared_ptr<PlayerInfo>& info = pitcher->MyData()) {
            m_PitcherCourses = info->CoursesLegacy();
            m_PitcherCourseLevels = info->CourseLevelsLegacy();
        }
    }
    if (m_PitchingBallAnimation) {
        m_PitchingBallAnimation->Initialize();
        m_PitchingBallAnimation->Hide();
    }
    if (m_StrikeArea) {
        m_StrikeArea->ResetSwipeCursorPosition();
        m_StrikeArea->SetDisplaySwipeCursor(false);
        // HideBallIcon switches this object off once a pitch has been thrown, so it has to be
        // switched on again here or the next pitch would have no icon.
        if (const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon()) icon->Object().SetActive(true);
    }
    if (m_PitchingTimingResult) m_PitchingTimingResult->SetActive(false);
    if (m_TimingAction) m_TimingAction->Hide();
    if (m_TimingGauge) m_TimingGauge->Hide();
    if (m_Countdown) m_Countdown->Hide();
    if (m_Trackpad) m_Trackpad->Hide();
    if (m_PitchButtons) m_PitchButtons->Hide();
    if (m_StrikeArea) {
        m_StrikeArea->Hide();
        m_StrikeArea->PlayZoomIn();
        m_StrikeArea->PlayArrowIn();
        m_StrikeArea->HideUserSelect();
        m_StrikeArea->HideResult();
        m_StrikeArea->SetIsDecidedBallHitPoint(false);
    }
    if (m_PitchingBallAnimation) m_PitchingBallAnimation->StopAnimation();
    // These defaults are what gets thrown if the player never chooses: a straight pitch, up, at
    // level 1, not marked as a miss unless the timing step marks it.
    m_CurrentPitchType = PitchType::Straight;
    m_CurrentPitchDirection = PitchDirection::Up;
    m_CurrentPitchLevel = 1;
    m_CurrentIsMiss = false;
    SetCursorPosition(Vector3(0, 0, 0));
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetupStrikezone();
    m_IsDecidedSwipeTiming = false;
    Engine::Pointer::SetSelected(nullptr);
    // SetupPitchSelectMode overwrites this before the method returns, so callers find the panel in
    // PitchSelect, not Idle.
    m_State = State::Idle;
    SetupPitchSelectMode();
}

void UINormalPitching::SetupPitchSelectMode() {
    if (m_PitchButtons) m_PitchButtons->Show();
    if (m_Trackpad) m_Trackpad->Hide();
    if (m_StrikeArea) m_StrikeArea->Hide();
    // Stays true until OnPushPitchButton gets past its checks. SetupThrowAnimationMode reads it to
    // tell a player who never touched the panel from one who chose a pitch but did not swipe.
    m_isPitchingNotTouch = true;
    if (m_PitchButtons) {
        // The buttons hand back the number of a pitch direction, not their own position in the
        // row: the left button gives 9, the lower left one 7.
        m_PitchButtons->PlayButton([self = Ref<UINormalPitching>(this)](int course) {
            if (self) self->OnPushPitchButton(course);
        });
    }
    m_State = State::PitchSelect;
}

// Turns a pushed direction into a pitch. With course 7 and m_PitcherCourses[7] holding 4, the
// direction becomes 7, the type 4, and the level is read from m_PitcherCourseLevels[7]. An entry
// of 0 or less leaves the mode unchanged, yet the push still counts as a touch and still reaches
// the tutorial callback.
void UINormalPitching::OnPushPitchButton(int course) {
    if (const Ref<InGameOrderManager> order = InGameOrderManager::I(); order && order->IsOpenedMenuOrderChange()) {
        return;
    }
    // The level is later read with the same index, so the code relies on both lists having the
    // same length.
    if (course < 0 || course >= static_cast<int>(m_PitcherCourses.size())) return;
    const int type = m_PitcherCourses[course];
    if (type > 0) {
        // The direction is stored here because SetupWaitFreeControlMode receives and stores only
        // the type and the level.
        m_CurrentPitchDirection = static_cast<PitchDirection>(course);
        SetCursorPosition(Vector3(0, 0, 0));
        SetupWaitFreeControlMode(static_cast<PitchType>(type), m_PitcherCourseLevels[course]);
    }
    if (IsTutorialPhase1() || IsTutorialPhase3()) Invoke(m_CallbackOnPitchSelect);
    m_isPitchingNotTouch = false;
}

// Swaps the buttons for the strike area and the pad. The choice is only kept in the panel's fields
// for now; UpdatePitchingStatus passes it on to the shot manager once the timing is settled.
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
    if (m_Trackpad) {
        m_Trackpad->Show();
        m_Trackpad->PlayTrackpad(pitchType);
        m_Trackpad->HideGuid();
    }
    m_CurrentPitchType = pitchType;
    m_CurrentPitchLevel = level;
    SetPredictionArrow(pitchType, level);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // The bench-change button is switched off for the rest of the pitch.
        if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
            change->SetEnable(false);
        }
    }
    m_State = State::WaitFreeControl;
}

// Returns false, with the state and all widgets untouched, when the online signal is refused. That
// is why the signal comes before any change to the display. Offline nothing can refuse, so the
// result is true even without an event manager.
bool UINormalPitching::SetupFreeControlMode() {
    if (MatchNet::IsStandAlone()) {
        if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnCallUnableTime();
    } else if (!MatchPeer::SendUnableTimeSignal()) {
        return false;  // a time-out is reserved: the player may touch again
    }
    if (m_StrikeArea) {
        m_StrikeArea->PlayZoomOut();
        m_StrikeArea->PlayArrowOut();
    }
    if (m_Trackpad) m_Trackpad->HideGuid();
    if (m_TimingAction) {
        m_TimingAction->Show();
        m_TimingAction->HideTimerGauge();
        // The perfect position starts out equal to the last ball position, so the two agree when
        // aiming begins.
        m_TimingAction->SetLastBallPerfectPositionRate(m_TimingAction->LastBallPositionRate());
    }
    m_State = State::FreeControl;
    return true;
}

// Starts the gauge and, offline, the pitcher's motion. Everything it depends on is tested first,
// and if any of it is absent the method returns with the state unchanged; the lines below then use
// those objects without further tests.
void UINormalPitching::SetupWaitTimingMode() {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    if (!m_StrikeArea || !m_TimingGauge || !m_TimingAction || !pitcher || !CurrentBatter() || !InGameManager::I()) {
        return;
    }
    // The icon is seen through the pitching camera while the gauge belongs to the interface, so
    // its position is converted first. The frame's position further down is passed on unconverted.
    const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon();
    const Vector3 target = GetUIPositionFromPitcherCameraPosition(icon ? icon->Object().Position() : Vector3());
    // Both callbacks must be set for the gauge to be prepared for the tutorial; with only one of
    // them it runs as in a normal pitch.
    if (IsTutorialPhase1() && m_CallbackOnStartTiming && m_CallbackOnJustTiming) {
        m_TimingGauge->SetupTimingTutorial(m_CallbackOnStartTiming, m_CallbackOnJustTiming);
    }
    m_TimingGauge->Show();
    const Ref<Engine::Sprite> frame = m_StrikeArea->PitcherStrikeArea();
    m_TimingGauge->SetupTimingGauge(target, frame ? frame->Object().Position() : Vector3(), m_CurrentPitchType);
    // The next mode is reached through animations: the end of the entry animation starts the
    // Perfect selection, and the end of that calls SetupTrackpadTimingActionMode. In tutorial
    // phase 1 the chain stops there and the panel stays in WaitTiming until something else moves
    // it on.
    m_TimingGauge->PlayInAnimation(false, Bind(this, [this] {
                                       m_TimingGauge->PlayGaugeSelectAnimation(PitchingTimingResult::Perfect,
                                                                               Bind(this, [this] {
                                                                                   if (!IsTutorialPhase1())
                                                                                       SetupTrackpadTimingActionMode();
                                                                               }));
                                   }));
    m_TimingAction->HideTimerGauge();
    m_StrikeArea->HideAreaAttributes();
    if (const Ref<ZereController> pad = InGameManager::I()->Touchpad()) pad->ResetCenter();
    // The countdown has done its work once the finger lifts: hidden, it can no longer restart the gauge.
    if (m_Countdown) m_Countdown->Hide();
    // Tutorial phase 1 only reports the chosen course and starts no motion. Offline the motion
    // starts at once with the pitcher's own release and waiting times; online a message is sent
    // instead.
    if (IsTutorialPhase1()) {
        Invoke(m_CallbackOnCourseSelect);
    } else if (MatchNet::IsStandAlone()) {
        pitcher->StartPitchingMotion(pitcher->releaseMinTime(), pitcher->pitchingWaitTime());
    } else {
        MatchPeer::SendPrePitch();
    }
    // Set last, so the animation callbacks above must arrive after this method has returned; one
    // that ran at once would have its TimingAction state overwritten here.
    m_State = State::WaitTiming;
}

// Finds the interface point that covers the same spot of the screen as a world point seen by the
// pitching camera. If that camera gives (0.5, 0.25, 40) and the panel lies 10 units ahead of the
// interface camera, only the depth is replaced, and (0.5, 0.25, 10) is turned back into a world
// position. If a camera is not available the result is the default vector.
Vector3 UINormalPitching::GetUIPositionFromPitcherCameraPosition(const Vector3& point) const {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (!cameras) return Vector3();
    const Ref<Engine::Camera> ui = Engine::UICamera::CameraForLayer(Object().Layer());
    const Ref<Engine::Camera> pitching = cameras->PitchingMainCamera();
    if (!ui || !pitching) return Vector3();
    // On the panel's own plane, so that what is placed there stays within the interface camera's reach.
    Vector3 viewport = pitching->WorldToViewportPoint(point);
    viewport.z = Vector3::Dot(Object().Position() - ui->Object().Position(), ui->Object().Forward());
    return ui->ViewportToWorldPoint(viewport);
}

// Opens the swipe. The decided flag is cleared here and set by OnSwipeActionResult, so if it is
// still false when the throw begins, the player let the time run out.
void UINormalPitching::SetupTrackpadTimingActionMode() {
    if (m_StrikeArea) m_StrikeArea->PlayZoomOut();
    if (m_Countdown) m_Countdown->Hide();
    if (m_TimingAction) SetCursorPositionRate(m_TimingAction->LastBallPositionRate());
    m_IsDecidedSwipeTiming = false;
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) pitcher->ToIdle();
    m_State = State::TimingAction;
}

// The direction of the swipe is ignored; only its moment counts, graded from the gauge's value at
// this call. When ExecTimingActionResult returns true, the chosen pitch is lost and a straight one
// at level 1, marked as a miss, takes its place.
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
    // Has to follow the replacement above, or the shot manager would receive the pitch the player
    // chose instead of the one to be thrown.
    UpdatePitchingStatus();
    m_IsDecidedSwipeTiming = true;
    m_EnterWaitStealTime = EngineClock();
    m_State = State::WaitSteal;
}

// Copies the panel's choice to the mitt and the shot manager. Later steps read it from there, so
// any change to the m_Current fields must be followed by this call. Without a timing action, the
// mitt position and the timing keep their former values.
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

// Settles the pitch, whether by swipe or by timeout, and then lets ConfirmPitching throw it. All
// changes to the type, direction and miss flag must come before that call, since it passes them
// on.
void UINormalPitching::SetupThrowAnimationMode() {
    if (m_CurrentPitchType == PitchType::Unknown) {
        m_CurrentPitchType = PitchType::Straight;
        m_CurrentPitchLevel = 1;
        m_CurrentIsMiss = true;
    }
    // Held false while the pitch is still being settled and raised only after ConfirmPitching has
    // returned.
    m_IsStartPitching = false;
    if (m_IsDecidedSwipeTiming) {
        if (m_TimingAction) SetCursorPositionRate(m_TimingAction->LastBallPositionRate());
        PlayDecisionTimingAnimation(Action());
    } else {
        // With no swipe the timing is treated as a Miss. If ExecTimingActionResult returns true
        // for it, a straight pitch replaces the chosen one and the miss effect plays at the
        // gauge's own marker.
        if (m_TimingAction && m_TimingAction->ExecTimingActionResult(PitchingTimingResult::Miss)) {
            m_CurrentPitchType = PitchType::Straight;
            m_CurrentPitchDirection = PitchDirection::Up;
            m_CurrentIsMiss = true;
            if (m_TimingGaugeMiss && m_TimingGauge && m_TimingGauge->BadEffectRoot()) {
                m_TimingGaugeMiss->SetEffectPosition(m_TimingGauge->BadEffectRoot()->Position());
                m_TimingGaugeMiss->Play();
            }
        }
        if (m_TimingAction) {
            // Must be set before PlayDecisionTimingAnimation and ConfirmPitching, as both go by
            // this result: the first to pick its animation, the second to pass it to the shot
            // manager.
            m_TimingAction->SetTimingTouchResult(PitchingTimingResult::Miss);
            SetCursorPositionRate(m_TimingAction->LastBallPositionRate());
        }
        PlayDecisionTimingAnimation(Action());
        // Only a player who pushed no pitch button at all is reported. One who chose a pitch and
        // merely missed the swipe is not.
        if (m_isPitchingNotTouch) {
            if (const Ref<InGameUI> ui = InGameUI::I()) {
                if (const Ref<UIInGameStepInButton> stepIn = ui->stepInButton().As<UIInGameStepInButton>()) {
                    stepIn->PitchingTimeOutToChangeAuto();
                }
            }
        }
    }
    ConfirmPitching();
    m_IsStartPitching = true;
    // On a timeout the timing action is marked as over and updated once directly.
    // m_IsStartPitching is already true by then, so the update sees a pitch under way.
    if (!m_IsDecidedSwipeTiming && m_TimingAction) {
        m_TimingAction->SetTimeOver();
        UpdateTimingAction();
    }
    if (m_StrikeArea) m_StrikeArea->PlayZoomOut();
    if (m_Countdown) m_Countdown->Hide();
    if (m_PitchButtons) m_PitchButtons->Hide();
    m_State = State::ThrowAnimation;
}

void UINormalPitching::HideBallIcon() {
    if (!m_StrikeArea) return;
    if (const Ref<Engine::Sprite> icon = m_StrikeArea->BallIcon()) icon->Object().SetActive(false);
}

// Moves the ball from the aiming icon to an animated sprite at the same place on screen. A Miss
// starts its animations together and calls onComplete at once; other results run through the
// gauge's decide and select animations first and call it when the selection ends, without waiting
// for the ball.
void UINormalPitching::PlayDecisionTimingAnimation(Action onComplete) {
    const Ref<Engine::Sprite> icon = m_StrikeArea ? m_StrikeArea->BallIcon() : nullptr;
    const Vector3 position = GetUIPositionFromPitcherCameraPosition(icon ? icon->Object().Position() : Vector3());
    if (m_PitchingBallAnimation) {
        m_PitchingBallAnimation->Show();
        m_PitchingBallAnimation->SetPosition(position);
    }
    m_vInitBallTween = position;
    const PitchingTimingResult result =
        m_TimingAction ? m_TimingAction->TimingTouchResult() : PitchingTimingResult::Miss;
    if (result == PitchingTimingResult::Miss) {
        if (m_PitchingTimingResult) m_PitchingTimingResult->PlayIconEffectOut();
        // Raised before the animation starts, so that its callback is sure to lower the flag
        // afterwards, however soon it comes.
        m_IsWaitingMissAnimation = true;
        if (m_PitchingBallAnimation) {
            m_PitchingBallAnimation->PlayAdjustAnimation(PitchingTimingResult::Miss, Bind(this, [this] {
                                                             HideBallIcon();
                                                             m_IsWaitingMissAnimation = false;
                                                         }));
        }
        if (m_TimingGauge) m_TimingGauge->PlayOutAnimation();
        Invoke(onComplete);
    } else if (m_TimingGauge) {
        // The result is captured by value, so the later stages show the grade this pitch was given
        // even if the timing action changes meanwhile.
        m_TimingGauge->PlayDecideAnimation(result, Bind(this, [this, result, onComplete] {
                                               m_TimingGauge->PlayGaugeSelectAnimation(
                                                   result, Bind(this, [this, result, onComplete] {
                                                       if (m_PitchingBallAnimation) {
                                                           m_PitchingBallAnimation->PlayAdjustAnimation(
                                                               result, Bind(this, [this] { HideBallIcon(); }));
                                                           if (m_PitchingTimingResult) {
                                                               m_PitchingTimingResult->PlayIconEffectOut();
                                                           }
                                                       }
                                                       m_TimingGauge->PlayOutAnimation();
                                                       Invoke(onComplete);
                                                   }));
                                           }));
    }
    // Runs straight after the animations have been started, not when they end, so the result
    // appears while the gauge is still moving.
    if (m_PitchingTimingResult) {
        m_PitchingTimingResult->Show();
        m_PitchingTimingResult->PlayIconEffectIn(result);
    }
}

// Passes the pitch on and throws it. Tutorial phase 2 stops after its callback, and outside the
// pitching phase only the status update takes place; in both cases nothing is thrown and the
// batter's pose stays as it is.
void UINormalPitching::ConfirmPitching() {
    UpdatePitchingStatus();
    if (IsTutorialPhase2() && m_CallbackOnTimingDecision) {
        m_CallbackOnTimingDecision();
        return;
    }
    if (!InGameManager::IsPitchingPhase()) return;
    if (MatchNet::IsStandAlone()) {
        if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
        if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) pitcher->ExecPitchingAction(true);
    } else {
        if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
            // Must run before the getters below, so that the message carries the shot's values as
            // they stand after this call.
            shot->DecidePitchingParam();
            const Ref<MitManager> mit = MitManager::I();
            const Ref<InGameUI> ui = InGameUI::I();
            const Ref<UINormalPitching> panel = ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
            // Stays at zero when no panel or strike area is found, so the message can still be
            // sent.
            Vector3 areaCursorRate(0, 0, 0);
            if (panel && panel->m_StrikeArea) {
                const Vector2 rate =
                    panel->m_StrikeArea->ConvertMitPisitonToRate(panel->m_StrikeArea->LockingBallIconPosition(), false);
                areaCursorRate = Vector3(rate.x, rate.y, 0);
            }
            MatchPeer::SendPitch(shot->CurrentSelectPitchType(), shot->PitchingSpeed(),
                                 m_InGameSettings ? m_InGameSettings->defenseShift : ShiftType::Normal,
                                 mit ? mit->GetImpactPosition() : Vector3(), areaCursorRate,
                                 shot->CurrentSelectPitchTiming(), shot->CurrentSelectPitchLevel(), shot->KnuckleRot(),
                                 shot->IsMiss());
        }
    }
    if (const Ref<BatterControllerSkelton> batter = CurrentBatter()) batter->ChangePose2Idle();
}

void UINormalPitching::SetupFinishMode() {
    if (m_StrikeArea) m_StrikeArea->PlayZoomIn();
    if (m_Trackpad) m_Trackpad->Hide();
    if (m_StrikeArea) m_StrikeArea->HidePrediction();
    m_State = State::Finish;
}

// Shows where the ball arrived, without assigning m_State. The aiming icon is hidden because the
// animated ball now marks the spot.
void UINormalPitching::SetupResultMode() {
    HideBallIcon();
    if (m_StrikeArea) {
        m_StrikeArea->Show();
        m_StrikeArea->ShowResult();
        m_StrikeArea->HideAreaAttributes();
        m_StrikeArea->HidePrediction();
    }
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetupStrikezone();
    if (m_TimingAction) m_TimingAction->Hide();
    if (m_TimingGauge) m_TimingGauge->Hide();
    if (m_PitchingBallAnimation) {
        // Stopped first, since an adjust animation still running could carry the ball away from
        // the position set next.
        m_PitchingBallAnimation->StopAnimation();
        if (m_StrikeArea) {
            m_PitchingBallAnimation->SetPosition(
                GetUIPositionFromPitcherCameraPosition(m_StrikeArea->PitchingCourseHitResultPosition()));
        }
    }
}

}  // namespace Korvex
