/*
 * Runs the first pitching lesson as numbered sub-steps that the tutorial script enters, leaves and
 * resumes. Sub-steps 10 to 70 introduce the pitch buttons, the course, the gauge and the tap one
 * by one, 80 plays that guided pitch out, and 100 is free pitching. The panel's callbacks resume
 * the script, while the end of a pitch or a missed timing sends it to a label. The timing held by
 * the ball-shot manager decides both that label and whether the computer batter swings, and the
 * order banner counts the successes until the step is done. Waits run as routines on the director,
 * which OnExit stops.
 */
#include "src/modes/tutorial/match/TutorialGameStatePitchingStep1Play.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/PowerSave.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingButtons.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/input/pitching/parts/UIOTrackpad.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/modes/tutorial/UIInGameTutorialControlGuid.h"
#include "src/modes/tutorial/UIInGameTutorialOrder.h"
#include "src/modes/tutorial/UIInGameTutorialTips.h"

namespace Korvex {

namespace {

using EventType = InGameEventManager::EventType;
using UIType = InGameUI::UIType;
using ViewType = InGameCameraController::CameraViewType;
using Anim = GameCharacterAvatar::CommonAnimationType;

// The focus frames stand around the pitch buttons and the course where this interface lays them out, this much
// wider on each side; the gauge's is sized by these factors.
constexpr float kFocusMargin = 16;
const Vector3 kGaugeFocusScale{4.4F, 2.34F, 1};
// The pitch that the computer batter misses on purpose.
constexpr int kForcedMissType = 3;

// Without an event manager nothing counts as halted, so the select callbacks then do nothing.
bool IsHalt() {
    return TutorialEventManager::IsValid() && TutorialEventManager::I()->IsHalt();
}

void Resume() {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
}

// The labels must exist in the step's script: "Case0" is used after a failed timing, "Case1" after
// a success that the script comments on, and "CaseFin" for the jump to the end.
void Goto(const std::string& label) {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Goto(label);
}

void StartFocus(const Vector3& position, const Vector3& scale, bool world) {
    if (const Ref<TutorialEventUIManager> ui = TutorialEventUIManager::I()) ui->StartFocus(position, scale, world);
}

// An entry of the list may be null: sub-step 20 passes one when the strike area is not there.
void FocusOn(const std::vector<Ref<SceneObject>>& targets) {
    if (const Ref<TutorialEventUIManager> ui = TutorialEventUIManager::I()) ui->FocusOn(targets, kFocusMargin);
}

/// The pitch buttons that stand on the panel.
std::vector<Ref<SceneObject>> ShownPitchButtons(const Ref<UINormalPitching>& pitching) {
    // Gathered afresh from the panel's children, so the panel has to be shown before this is
    // called; without a panel the list is empty.
    std::vector<Ref<SceneObject>> shown;
    const Ref<UIOPitchingButtons> buttons = pitching ? pitching->PitchButtons() : nullptr;
    if (!buttons) return shown;
    for (const Ref<Engine::Button>& button : buttons->Object().GetComponentsInChildren<Engine::Button>()) {
        shown.push_back(Ref<SceneObject>(button->Object()));
    }
    return shown;
}

void EndFocus() {
    if (const Ref<TutorialEventUIManager> ui = TutorialEventUIManager::I()) ui->EndFocus();
}

void HidePanel(UIType type) {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(type);
}

}  // namespace

TutorialGameStatePitchingStep1Play::TutorialGameStatePitchingStep1Play(Ref<TutorialGameDirector> director)
    : TutorialGameStatePlayingCommon(TutorialGameDirector::State::P_Step1_Play, std::move(director)) {
    // Members of the common base, which a derived constructor cannot put in its initialiser list,
    // hence the assignments in the body.
    m_RandomRange = 0.8F;
    m_UseCompleteEffect = false;
    m_UseLiveEffect = true;
}

// Side, phase, ball and judge callbacks are set before the common OnEnter at the end, so whatever
// that starts finds them in place.
void TutorialGameStatePitchingStep1Play::OnEnter() {
    PowerSave::I()->SetHighFramerate();
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(TutorialGameDirector::TUTORIAL_BGM, false, 1.8F);
    ChangeSide(SideType::Defense);
    if (InGameManager::IsValid()) {
        InGameManager::SetPhase(InGamePhaseType::TutorialPitching);
        InGameManager::GameSettings()->IsEnabledStrikezoneAttribute = false;
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->WarmUp();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        // Plain functions that hold no reference to this state, unlike the next-play handlers set
        // through SetNextPlay.
        bus->SetEventCallback(EventType::JudgeStrike, &NormalGameEventHelper::OnJudgeStrike);
        bus->SetEventCallback(EventType::JudgeBall, &NormalGameEventHelper::OnJudgeBall);
    }
    if (SoundManager::IsValid()) {
        SoundManager::I()->TransitionTo(SoundManager::Snapshot::InGameDefault, 1);
        SoundManager::I()->TransitionToInGameSnapshot(SoundManager::InGameSnapshotType::Default,
                                                      SoundManager::InGameSnapshotWeight::High, 1);
    }
    TutorialGameStatePlayingCommon::OnEnter();
}

void TutorialGameStatePitchingStep1Play::OnExit() {
    // Comes first, so that a routine still waiting cannot restart or finish the sub-step once the
    // panels are gone. It stops all of the director's routines, not just those started here.
    if (m_Director) m_Director->StopAllRoutines();
    SetTouchpad(false);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideAll();
        ui->DeactivateUI(UIType::Batting);
    }
    // OnJustTiming may have left the animator stopped in mid-pitch. Ending with PlayAnimator hands
    // the pitcher on with the animator running, whichever sub-step was left.
    if (m_Pitcher) {
        m_Pitcher->StopAnimator();
        m_Pitcher->Reset();
        m_Pitcher->ResetOnePlay();
        m_Pitcher->PlayAnimator();
    }
    TutorialGameStatePlayingCommon::OnExit();
}

void TutorialGameStatePitchingStep1Play::OnTutorialEnd() {
    HideAllUI();
    TutorialGameStatePlayingCommon::OnTutorialEnd();
}

void TutorialGameStatePitchingStep1Play::OnTips(int /*id*/, const std::string& text, float x, float y, int width,
                                                int height) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UIInGameTutorialTips> tips =
            ui ? ui->ShowUI(UIType::TutorialTips).As<UIInGameTutorialTips>() : nullptr) {
        tips->PlayTips(UIInGameTutorialTips::TipsType::PitchingTutorial, text, x, y, static_cast<float>(width),
                       static_cast<float>(height));
    }
}

// The script is moved to its closing label before the panels go and the common part runs.
void TutorialGameStatePitchingStep1Play::OnPlayFinalTutorial() {
    Goto("CaseFin");
    HideAllUI();
    TutorialGameStatePlayingCommon::OnPlayFinalTutorial();
}

void TutorialGameStatePitchingStep1Play::HideAllUI() {
    // Takes down the panels this step shows by name; OnExit clears the whole interface with
    // HideAll.
    for (const UIType type : {UIType::Pitching, UIType::TutorialTips, UIType::TutorialControlGuid,
                              UIType::TutorialOrder, UIType::TutorialSkipButton}) {
        HidePanel(type);
    }
}

// Sub-steps 21 and 60 share this panel. m_GuidUI is set again each time and is null when the panel
// cannot be shown, so its users test it.
void TutorialGameStatePitchingStep1Play::ShowGuide() {
    const Ref<InGameUI> ui = InGameUI::I();
    m_GuidUI = ui ? ui->ShowUI(UIType::TutorialControlGuid).As<UIInGameTutorialControlGuid>() : nullptr;
}

void TutorialGameStatePitchingStep1Play::SetNextPlay(
    void (TutorialGameStatePitchingStep1Play::*handler)(const std::shared_ptr<InGameEventManager::EventArgs>&)) {
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    if (!bus) return;
    const Ref<TutorialGameStatePitchingStep1Play> self(this);
    // Sub-step 80 and the free pitching register under the same event type, each with its own
    // handler. The callback keeps a Ref and tests it at the call, as the event bus may outlive
    // this state.
    bus->SetEventCallback(EventType::NextPlay,
                          [self, handler](const std::shared_ptr<InGameEventManager::EventArgs>& args) {
                              if (self) (self.Get()->*handler)(args);
                          });
}

PitchingTimingResult TutorialGameStatePitchingStep1Play::CurrentTiming() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    // Without a ball manager the timing reads as Miss, so the computer batter is not asked to
    // swing.
    return shots ? shots->CurrentSelectPitchTiming() : PitchingTimingResult::Miss;
}

// The pitching panel's callbacks.

void TutorialGameStatePitchingStep1Play::OnPitchSelect() {
    // The player may change the pitch several times. Only a tap made while the script waits
    // resumes it; a further tap would otherwise push the script past a later halt.
    if (IsHalt()) Resume();
}

void TutorialGameStatePitchingStep1Play::OnCourseSelect() {
    if (IsHalt()) Resume();
}

void TutorialGameStatePitchingStep1Play::OnStartTiming() {
    // Drops the gauge's focus from sub-step 40 as soon as the timing starts.
    EndFocus();
    Resume();
}

void TutorialGameStatePitchingStep1Play::OnJustTiming() {
    Resume();
    // Freezes the pitcher at the right moment while the script explains the tap; OnNextPlay and
    // OnExit set the animator going again.
    if (m_Pitcher) m_Pitcher->StopAnimator();
}

void TutorialGameStatePitchingStep1Play::OnTimingDecision() {
    if (m_Director) m_Director->StartRoutine(DecisionRoutine(Ref<TutorialGameStatePitchingStep1Play>(this)));
}

// Settles the player's timing in the free phase of the panel. A success throws the pitch and
// leaves the outcome to the next-play handler; a miss throws nothing, so the routine itself has to
// choose the label.
Routine TutorialGameStatePitchingStep1Play::DecisionRoutine(Ref<TutorialGameStatePitchingStep1Play> self) {
    // The timing is read one frame after the callback, not inside it.
    co_await NextFrame{};
    if (!self) co_return;
    if (IsSuccessTiming(CurrentTiming())) {
        if (self->m_Pitcher) self->m_Pitcher->ExecPitchingAction(true);
        co_return;
    }
    while (self && self->m_PitchingUI && self->m_PitchingUI->IsWaitingMissAnimation()) co_await NextFrame{};
    // Sent only after the miss animation has ended, so that the script does not talk over it.
    Goto("Case0");
}

// Sub-steps.

void TutorialGameStatePitchingStep1Play::OnEnterState(int state, const std::vector<std::string>& /*data*/) {
    // The numbers are the script's own and have gaps; one without a case here does nothing.
    const Ref<InGameUI> ui = InGameUI::I();
    switch (state) {
        case 0:
            InitializeTutorialState(ViewType::PitcherMain);
            if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->Reset();
            SetTouchpad(false);
            m_OrderUI = ui ? ui->ShowUI(UIType::TutorialOrder).As<UIInGameTutorialOrder>() : nullptr;
            if (m_OrderUI) {
                // The script waits during the banner's entrance, and the callback at its end
                // resumes it.
                m_OrderUI->PlayOrder(UIInGameTutorialOrder::TutorialType::Pitching,
                                     UIInGameTutorialOrder::StepType::Step2, Action([] { Resume(); }), true);
                // The count starts from zero here, and both the guided pitch and the free ones add
                // to it.
                m_OrderUI->ResetSuccess();
            } else {
                // Without the banner there is no entrance to wait for, and the script would never go on.
                Resume();
            }
            break;
        case 10: {
            if (ui) ui->ShowUI(UIType::TutorialSkipButton);
            HidePanel(UIType::Batting);
            m_PitchingUI = ui ? ui->ShowUI(UIType::Pitching).As<UINormalPitching>() : nullptr;
            if (m_PitchingUI) {
                const Ref<TutorialGameStatePitchingStep1Play> self(this);
                // One callback for each stage of the guided pitch, in the order in which the
                // player meets them; the last slot is left empty.
                m_PitchingUI->SetupTutorialPhase1(Bind(this, &TutorialGameStatePitchingStep1Play::OnPitchSelect),
                                                  Bind(this, &TutorialGameStatePitchingStep1Play::OnCourseSelect),
                                                  Bind(this, &TutorialGameStatePitchingStep1Play::OnStartTiming),
                                                  Bind(this, &TutorialGameStatePitchingStep1Play::OnJustTiming),
                                                  Bind(this, &TutorialGameStatePitchingStep1Play::OnJustTimingTap),
                                                  Action{});
                if (const Ref<UIOPitchingButtons> buttons = m_PitchingUI->PitchButtons()) {
                    using Index = UIOPitchingButtons::ButtonIndex;
                    // These five directions stay filtered during the guided pitch.
                    // FreePitchingRoutine lifts the filter once there has been a success.
                    for (const Index index :
                         {Index::Left, Index::LeftDown, Index::Down, Index::RightDown, Index::Right}) {
                        buttons->SetFilter(index, true);
                    }
                }
            }
            // After the panel has been shown and set up, since the buttons are collected from it.
            FocusOn(ShownPitchButtons(m_PitchingUI));
            ResetBatting();
            break;
        }
        case 20:
            SetTouchpad(false);
            FocusOn({m_PitchingUI && m_PitchingUI->StrikeArea()
                         ? Ref<SceneObject>(m_PitchingUI->StrikeArea()->PitcherStrikeArea()->Object())
                         : nullptr});
            break;
        case 21:
            ShowGuide();
            if (m_GuidUI) {
                m_GuidUI->SetupPitchingPosition();
                m_GuidUI->PlayPitchingPosition();
            }
            break;
        case 30:
            if (m_PitchingUI && m_PitchingUI->TrackPad()) m_PitchingUI->TrackPad()->ShowGuid();
            // The touchpad is opened for choosing the course and closed again in sub-step 40, so a
            // stray touch cannot change the course while the gauge is explained.
            SetTouchpad(true);
            break;
        case 40:
            if (m_PitchingUI && m_PitchingUI->TimingGauge()) {
                // The gauge stands in the 3D scene, so its centre goes in as a world position with
                // a scale of its own, not as an interface object with a margin.
                StartFocus(m_PitchingUI->TimingGauge()->CenterPosition(), kGaugeFocusScale, true);
            }
            SetTouchpad(false);
            break;
        case 50:
            if (m_PitchingUI) m_PitchingUI->SetupTrackpadTimingActionMode();
            break;
        case 60:
            ShowGuide();
            if (m_GuidUI) {
                m_GuidUI->SetupTapHitosashiMode();
                if (m_PitchingUI && m_PitchingUI->TimingGauge()) {
                    // The tap marker is placed on the gauge's perfect area, where the guided tap
                    // has to fall.
                    m_GuidUI->SetTapHitosashiPosition(m_PitchingUI->TimingGauge()->PefectAreaPosition());
                }
            }
            break;
        case 70:
            if (m_PitchingUI) m_PitchingUI->EndStartTutorialPhase1();
            if (m_Pitcher) m_Pitcher->StartPitchingMotion(m_Pitcher->releaseMinTime(), 0);
            break;
        case 80:
            SetTouchpad(true);
            if (m_PitchingUI) {
                // Phase 1 is closed before phase 2 is set up, so the guided callbacks do not run
                // alongside OnTimingDecision.
                m_PitchingUI->EndTutorialPhase1();
                m_PitchingUI->SetupTutorialPhase2(Bind(this, &TutorialGameStatePitchingStep1Play::OnTimingDecision));
            }
            SetNextPlay(&TutorialGameStatePitchingStep1Play::OnNextPlay);
            // Called last, when the phase 2 callback and the next-play handler are both in place,
            // so that a touch handled at once finds them.
            if (m_PitchingUI) m_PitchingUI->ForceCallOnTouchDown();
            break;
        case 100:
            // Has to wait for the camera's cross-fade, which an entry call cannot do, so the setup
            // runs as a routine.
            if (m_Director)
                m_Director->StartRoutine(FreePitchingRoutine(Ref<TutorialGameStatePitchingStep1Play>(this)));
            break;
        default: break;
    }
}

// The batter is driven only while a pitch can be in flight: the guided pitch asks for a Perfect
// timing, a free one for any success.
void TutorialGameStatePitchingStep1Play::OnUpdateState(int state) {
    if (state == 80) UpdateComputerSwing(true);
    if (state == 100) UpdateComputerSwing(false);
}

// Undoes what the sub-step left on screen, so the next one starts without an old focus or guide.
// Sub-steps missing here hand their state on; 30, for one, leaves the touchpad on for 40 to switch
// off.
void TutorialGameStatePitchingStep1Play::OnExitState(int state) {
    switch (state) {
        case 10: EndFocus(); break;
        case 20:
            EndFocus();
            SetTouchpad(false);
            break;
        case 21:
            if (m_GuidUI) m_GuidUI->StopTargetCursorAnim();
            HidePanel(UIType::TutorialControlGuid);
            break;
        case 40:
        case 50: SetTouchpad(false); break;
        case 60: HidePanel(UIType::TutorialControlGuid); break;
        default: break;
    }
}

// Asks the computer batter to swing at a well-timed pitch. It runs on every update of its
// sub-steps, so the tests of the umpire and the batter keep a pitch that was already swung at or
// judged from getting a further request.
void TutorialGameStatePitchingStep1Play::UpdateComputerSwing(bool requirePerfect) {
    const PitchingTimingResult timing = CurrentTiming();
    // A timing that succeeds but is not Perfect brings a swing in free pitching and none in the
    // guided pitch.
    const bool meets = requirePerfect ? timing == PitchingTimingResult::Perfect : IsSuccessTiming(timing);
    const Ref<MitManager> mit = MitManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!meets || !mit || !umpire || !m_Batter || !mit->SwingTimingSuccess() || umpire->IsBatterSwing() ||
        umpire->Judge() || !m_Batter->IsSwingable()) {
        return;
    }
    // On the free pitch that would fill the banner, the batter is made to miss. The miss type and
    // animation are set before ReqSwing, so the swing starts with them.
    if (!requirePerfect && m_OrderUI && m_OrderUI->SuccessCount() == UIInGameTutorialOrder::kLastBeforeFull) {
        m_Batter->SetMissType(kForcedMissType);
        if (const Ref<BatterAvatarSkelton> avatar = m_Batter->BatterAvatar()) {
            avatar->PlayAnimation(Anim::Miss);
            avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_SkySwingType, 0);
        }
    }
    m_Batter->ReqSwing();
}

// The ends of the pitches.

void TutorialGameStatePitchingStep1Play::OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    // Input is closed first, so no touch starts another pitch while the script talks about this
    // one.
    SetTouchpad(false);
    if (m_Pitcher) m_Pitcher->PlayAnimator();
    if (m_PitchingUI) m_PitchingUI->EndTutorialNextPlay();
    if (IsSuccessTiming(CurrentTiming())) {
        // The guided pitch counts too: after a success here, free pitching starts with one already
        // on the banner.
        if (m_OrderUI) m_OrderUI->AddSuccess();
        Goto("Case1");
    } else {
        Goto("Case0");
    }
}

// Prepares one free pitch: it captures the screen, waits for the camera's cross-fade, then resets
// the play, panel and callbacks behind it.
Routine TutorialGameStatePitchingStep1Play::FreePitchingRoutine(Ref<TutorialGameStatePitchingStep1Play> self) {
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
    while (true) {
        // The camera is looked up again on each turn, so the wait also ends if it goes away. The
        // loop does not touch the state, so a single test of `self` after it is enough.
        const Ref<InGameCameraController> camera = InGameCameraController::I();
        if (!camera || camera->CrossFade()) break;
        co_await NextFrame{};
    }
    if (!self) co_return;
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->SetCrossfade();
    if (const Ref<UINormalPitching> pitching = self->m_PitchingUI) {
        // Sub-step 80 may have ended phase 1 already; it is ended here as well, so the routine
        // does not depend on which sub-step came before.
        pitching->EndTutorialPhase1();
        pitching->SetupTutorialPhase2(Bind(self.Get(), &TutorialGameStatePitchingStep1Play::OnTimingDecision));
    }
    self->InitializeTutorialState(ViewType::PitcherMain);
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->Reset();
    self->SetTouchpad(true);
    // Replaces the guided pitch's handler; from here on the banner's count decides what follows a
    // pitch.
    self->SetNextPlay(&TutorialGameStatePitchingStep1Play::OnNextPlayFree);
    HidePanel(UIType::TutorialTips);
    HidePanel(UIType::Pitching);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(UIType::Pitching);
    // Tested at each free pitch: with no success yet the five filtered buttons stay as they are,
    // and from the first success on the full choice is open.
    if (self->m_OrderUI && self->m_OrderUI->SuccessCount() > 0 && self->m_PitchingUI) {
        if (const Ref<UIOPitchingButtons> buttons = self->m_PitchingUI->PitchButtons()) buttons->ResetFilter();
    }
}

void TutorialGameStatePitchingStep1Play::OnNextPlayFree(
    const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (!m_OrderUI) return;
    const bool success = IsSuccessTiming(CurrentTiming());
    bool first = false;
    if (success) {
        // Read before AddSuccess, since afterwards the count is at least 1. It is true only if the
        // guided pitch did not score.
        first = m_OrderUI->SuccessCount() == 0;
        m_OrderUI->AddSuccess();
    }
    const Ref<TutorialGameStatePitchingStep1Play> self(this);
    // The full banner is tested first, so the last success ends the step instead of asking for
    // another pitch. Otherwise a failure goes to "Case0", a first success to "Case1", and a later
    // success skips the script: with a count going from 1 to 2, a short wait leads straight to the
    // next pitch.
    if (m_OrderUI->IsSuccessMax()) {
        if (m_Director) m_Director->StartRoutine(FinishRoutine(self));
        HidePanel(UIType::Pitching);
    } else if (!success) {
        Goto("Case0");
    } else if (first) {
        Goto("Case1");
    } else if (m_Director) {
        m_Director->StartRoutine(NextPitchRoutine(self));
    }
}

Routine TutorialGameStatePitchingStep1Play::FinishRoutine(Ref<TutorialGameStatePitchingStep1Play> self) {
    co_await Seconds(kFinishWait);
    // The state may have gone during the wait, hence the test before it is used.
    if (self) self->ExecStateFin();
}

Routine TutorialGameStatePitchingStep1Play::NextPitchRoutine(Ref<TutorialGameStatePitchingStep1Play> self) {
    co_await Seconds(kNextPitchWait);
    // Restarts the current sub-step directly, without a jump to a label, so the script adds no
    // talk between two good pitches.
    if (self) self->RestartState();
}

}  // namespace Korvex
