/*
 * Takes a match through one pitch: set-up and view, a barrier, the idle wait, the delivery, and
 * the ball in play, with pause and change states beside that road. Most states are thin shells
 * that pass entry, stay and exit on to a helper and add the transitions and the online, tutorial
 * and HUD work around it. The barrier picks the batting or pitching idle state by the current
 * phase. The idle states apply a pending switch between playing and managing, then look for a
 * pause request. Singletons are looked up at the time of use, and nearly all are checked for null
 * first.
 */
#include "src/match/flow/states/NormalGamePitchStates.h"

#include <algorithm>

#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/helpers/InGameViewStateHelpers.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/TutorialManager.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/hud/chat/UIInGameChatButton.h"
#include "src/match/hud/players/UIInGameOpponentIntro.h"
#include "src/match/hud/players/UIInGameOpponentStepInStatus.h"
#include "src/match/input/ZereController.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TargetTracerLikeMLB.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// The lowest card rarity that earns an introduction: 4 passes and 3 does not. A body without a
// card counts as 0 and so is never introduced.
constexpr int kIntroducedRarity = 4;
// Only the room reserved up front for the lists of introduced players. It is no limit, and a tenth
// id simply makes the vector grow.
constexpr size_t kIntroCapacity = 9;
// The focus frame on the strike area during the pitching tutorial, in world units of the UI.
const Vector3 kTutorialFocusScale{2.048F, 2.08F, 1.0F};

// A time-out or a substitution waits for the pitch to begin from the idle state.
bool IsPauseRequested() {
    // Either request is enough. Both are polled from the idle states, so one that arrives during a
    // delivery is not acted on here until the match is idle again.
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && manager->IsTimePauseRequest()) return true;
    const Ref<InGameOrderManager> orders = InGameOrderManager::I();
    return orders && orders->IsRequestPlayerChange();
}

// The rarity of the card the body plays, 0 without one.
int CardRarity(const GameCharacterController& body) {
    const std::shared_ptr<PlayerInfo>& player = body.MyData();
    const CardPtr& card = player ? player->Data() : nullptr;
    return card && card->c ? card->c->rarity : 0;
}

constexpr float kPictureDelay = 1.25F;

void HideTouchpadDisplay() {
    const Ref<InGameManager> manager = InGameManager::I();
    if (const Ref<ZereController> touchpad = manager ? manager->Touchpad() : nullptr) touchpad->SetDisplay(false);
}

// The HUD's step-in switch, with the pending switch between playing and managing; none outside real-time matches.
Ref<UIInGameStepInButton> StepInButton() {
    const Ref<InGameUI> ui = InGameUI::I();
    return ui ? ui->stepInButton().As<UIInGameStepInButton>() : nullptr;
}

bool Contains(const std::vector<int64_t>& ids, int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Init and view: one frame each, then on along the graph.

NormalGameStateBattingInit::NormalGameStateBattingInit(Ref<NormalGameDirector> director)
    : NormalGameStateBase(InGameState::NormalBattingInit, director),
      m_Helper(std::make_unique<InGameBattingInitStateHelper>(Ref<StateBase>(this))) {}

// The helper's set-up has to be complete before Finish, since this state ends within its own entry
// and has no OnStay to carry on with the work.
void NormalGameStateBattingInit::OnEnter() {
    m_Helper->OnEnter();
    Finish(InGameState::Next, true);
}

void NormalGameStateBattingInit::OnExit() {
    m_Helper->OnExit();
    NormalGameStateBase::OnExit();
}

NormalGameStatePitchingInit::NormalGameStatePitchingInit(Ref<NormalGameDirector> director)
    : NormalGameStateBase(InGameState::NormalPitchingInit, director),
      m_Helper(std::make_unique<InGamePitchingInitStateHelper>(Ref<StateBase>(this))) {}

void NormalGameStatePitchingInit::OnEnter() {
    m_Helper->OnEnter();
    Finish(InGameState::Next, true);
}

void NormalGameStatePitchingInit::OnExit() {
    m_Helper->OnExit();
    NormalGameStateBase::OnExit();
}

NormalGameStateBattingView::NormalGameStateBattingView(Ref<NormalGameDirector> director)
    : NormalGameStateBase(InGameState::BattingView, director),
      m_Helper(std::make_unique<InGameBattingViewStateHelper>(Ref<StateBase>(this))) {}

void NormalGameStateBattingView::OnEnter() {
    m_Helper->OnEnter();
    Finish(InGameState::Next, true);
}

// The view keeps the camera animation and the UI control that it set up for the idle state.
void NormalGameStateBattingView::OnExit() {
    // Unlike the init states, this does not go on to NormalGameStateBase::OnExit. That omission is
    // what lets the set-up survive into the idle state.
    m_Helper->OnExit();
}

NormalGameStatePitchingView::NormalGameStatePitchingView(Ref<NormalGameDirector> director)
    : NormalGameStateBase(InGameState::PitchingView, director),
      m_Helper(std::make_unique<InGamePitchingViewStateHelper>(Ref<StateBase>(this))) {}

void NormalGameStatePitchingView::OnEnter() {
    m_Helper->OnEnter();
    Finish(InGameState::Next, true);
}

void NormalGameStatePitchingView::OnExit() {
    // The base exit is left out here too, as in the batting view, so that the pitching idle state
    // finds the view as it was set up.
    m_Helper->OnExit();
}

// The barrier before a pitch.

NormalGameStateSyncronize::NormalGameStateSyncronize(Ref<NormalGameDirector> director)
    : NormalGameStateSynchronizeBase(InGameState::Syncronize, director),
      m_Helper(std::make_unique<InGameNextPitchStateHelper>(Ref<StateBase>(this))) {}

// The barrier opens for this client once m_EndSendBattingStats is set, and there are three ways to
// that. A stand-alone match sets it at once, the pitching client sets it at once because it has
// nothing to send, and the batting client waits for the acknowledgement of its message. Any new
// early return must set the flag as well, or the state would wait for an answer to a message it
// never sent.
void NormalGameStateSyncronize::ExecuteOnEnter() {
    m_Helper->OnEnter();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    if (MatchNet::IsStandAlone()) {
        if (batter) batter->ApplyStrikezoneAreaPractice();
        m_EndSendBattingStats = true;
        return;
    }
    if (!InGameManager::IsBattingPhase()) {
        m_EndSendBattingStats = true;
        return;
    }
    if (batter) batter->ApplyStrikezoneAreaPractice();
    // The batting client sends its batter's zone levels, and goes on once they are acknowledged.
    const std::shared_ptr<PlayerInfo> player = batter ? batter->MyData() : nullptr;
    // A missing batter, player or stats does not stop the exchange. PitchCourseDirection::Out is
    // sent in place of the changed direction, so there is still a message to acknowledge and the
    // barrier can still open.
    const std::shared_ptr<PlayerStats> stats = player ? player->Stats() : nullptr;
    MatchPeer::SendDeltaStrikezoneAreaAttribute(stats ? stats->ChangedDirection() : PitchCourseDirection::Out,
                                                Bind(this, [this] { m_EndSendBattingStats = true; }));
}

void NormalGameStateSyncronize::ExecuteOnTrans() {
    // Keeps a repeated call from requesting the idle state again and from playing the umpire's
    // call a second time.
    if (IsFinished()) return;
    Finish(InGameManager::IsBattingPhase() ? InGameState::BattingIdle : InGameState::PitchingIdle, false);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    const bool replaying = replay && replay->IsReplayMode();
    // The umpire's call belongs to the opening of the game: the turn must still be 0 with
    // IsInningFirst true. A replay of that same moment stays silent.
    if (book && book->CurrentTurn() == 0 && book->IsInningFirst() && !replaying && SoundManager::IsValid()) {
        SoundManager::I()->PlayUmpireSE(SoundId::Umpire::Play, false);
    }
}

void NormalGameStateSyncronize::ExecuteOnExit() {
    m_Helper->OnExit();
    if (InGameManager::I()) InGameManager::GameSettings()->ResetCpuThinkingType();
    // Without a manager the mode falls back to Match, which is neither Pvp nor Cpu, so the
    // opponent's status and the chat button are left alone.
    const MainGameMode mode = InGameManager::I() ? InGameManager::GameSettings()->MainGameMode : MainGameMode::Match;
    if (mode == MainGameMode::Pvp || mode == MainGameMode::Cpu) {
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            if (const Ref<UIInGameOpponentStepInStatus> status =
                    ui->ShowUI(InGameUI::UIType::OpponentStepInStatus).As<UIInGameOpponentStepInStatus>()) {
                // The text is refreshed after ShowUI, on the panel which that call returned. The
                // cast gives null if the HUD has no such panel, and then there is nothing to
                // refresh.
                status->UpdateText();
            }
            if (const Ref<UIInGameChatButton> chat = ui->GetUI(InGameUI::UIType::ButtonChat).As<UIInGameChatButton>()) {
                chat->UpdateShow();
            }
        }
    }
}

// Idle.

void NormalGameStateIdleCommon::OnStay() {
    // Both idle states call this last in their OnStay, so a control switch that is ready is
    // applied before the pause begins.
    if (IsPauseRequested()) Finish(InGameState::Pause, true);
}

NormalGameStateBattingIdle::NormalGameStateBattingIdle(Ref<NormalGameDirector> director)
    : NormalGameStateIdleCommon(InGameState::BattingIdle, director),
      m_Helper(std::make_unique<InGameBattingIdleStateHelper>(Ref<StateBase>(this))) {
    m_ignorePitcherIntro.reserve(kIntroCapacity);
}

// The step-in button is fetched anew on each entry and dropped on exit. Where there is none,
// m_Button stays null and CheckControlChange does nothing. The touchpad display is hidden on entry
// here, whereas the pitching idle state hides it on exit.
void NormalGameStateBattingIdle::OnEnter() {
    HideTouchpadDisplay();
    m_Helper->OnEnter();
    if (InGameEventManager::I()) InGameEventManager::I()->Idle();
    m_Button = StepInButton();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
        const Ref<GameCharacterController> batter = characters->CurrentBatterController();
        // The player data is tested before the introduction because its id is what marks a pitcher
        // as already shown. A missing batter is passed on as not left-handed.
        if (pitcher && pitcher->MyData()) {
            IntroducePitcher(static_cast<int64_t>(pitcher->MyData()->Id()), CardRarity(*pitcher),
                             batter && batter->IsCurrentLeftHandBatting());
        }
    }
    TakeHighlightPictures();
}

// Takes the batter's and the home-in pictures from the body as it stands in the idle state. This
// is done only for the user's own attack, and not in a replay or once the game is over. Both
// pictures get the same delay.
void NormalGameStateBattingIdle::TakeHighlightPictures() {
    if (InGameReplayManager::IsReplayMode()) return;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!camera || !book || !book->IsMyTeamAttack() || !characters) return;
    const Ref<BatterControllerSkelton> batter = characters->CurrentBatterController().As<BatterControllerSkelton>();
    if (!batter || book->CheckGameOver()) return;
    if (const Ref<PictureCameraController> pictures = camera->PictureCameraController()) {
        const Ref<SceneObject> body(batter->Object());
        pictures->TakeBatterPicture(body, batter->CurrentBattingHands(), batter->IsBunting(), kPictureDelay);
        pictures->TakeHomeInPicture(body, batter->CurrentBattingHands(), kPictureDelay);
    }
}

// Shows a pitcher at most once in the life of this state object. A pitcher of rarity 5 plays the
// panel on the first call and is stopped by the id list on the second, while one of rarity 3
// returns early and is never listed.
void NormalGameStateBattingIdle::IntroducePitcher(int64_t playerId, int rarity, bool isBatterLeft) {
    if (Contains(m_ignorePitcherIntro, playerId) || rarity < kIntroducedRarity) return;
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<KuiPanel> panel = ui ? ui->GetUI(InGameUI::UIType::OpponentPitcherIntro) : nullptr;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    if (const Ref<UIInGameOpponentPitcherIntro> intro = panel ? panel.As<UIInGameOpponentPitcherIntro>() : nullptr;
        intro && pitcher) {
        intro->Play(*pitcher, isBatterLeft);
    }
    // The id is recorded even if the panel or the pitcher was missing and nothing played, so the
    // introduction is not tried again on the next entry.
    m_ignorePitcherIntro.push_back(playerId);
}

void NormalGameStateBattingIdle::OnStay() {
    m_Helper->OnStay();
    CheckControlChange();
    NormalGameStateIdleCommon::OnStay();
}

void NormalGameStateBattingIdle::CheckControlChange() {
    // Without the step-in button there is nothing to apply, and a switch never lands in the middle of a delivery.
    if (!m_Button || !m_Button->IsRequested()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    // Returning here leaves the request pending, since ApplySetting has not been called yet. The
    // check runs again each frame and takes effect once the pitcher is no longer delivering.
    if (pitcher && pitcher->IsPitching()) return;
    // The setting is applied before anything else, because the test of IsUserControlBatting
    // further down has to see who is in control after the switch, not before it.
    m_Button->ApplySetting();
    if (InGameManager::I()) InGameManager::GameSettings()->ResetBattingSettings(false);
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    if (batter) batter->EndBunt();
    // The bunt is ended on this client and the peer is told as well, so that neither side keeps a
    // bunt that was called under the former control.
    MatchPeer::SendBuntSwitch(false, false);
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<InGameControlManager> control = InGameControlManager::I();
    if (manager && manager->IsUserControlBatting()) {
        if (control) control->SetupForBatting();
        if (batter) batter->ChangeControlState(GameCharacterController::ControlState::User);
    } else {
        if (control) control->ResetControl();
        if (batter) batter->ChangeControlState(GameCharacterController::ControlState::AI);
    }
    // The panels are set up last, when the control manager and the batter's control state already
    // match the new setting.
    InGameBattingViewStateHelper::SetupUI();
}

void NormalGameStateBattingIdle::OnExit() {
    m_Helper->OnExit();
    m_Button = nullptr;
    NormalGameStateBase::OnExit();
}

NormalGameStatePitchingIdle::NormalGameStatePitchingIdle(Ref<NormalGameDirector> director)
    : NormalGameStateIdleCommon(InGameState::PitchingIdle, director),
      m_Helper(std::make_unique<InGamePitchingIdleStateHelper>(Ref<StateBase>(this))) {
    m_ignoreBatterIntro.reserve(kIntroCapacity);
}

void NormalGameStatePitchingIdle::OnEnter() {
    m_Helper->OnEnter();
    if (InGameEventManager::I()) InGameEventManager::I()->Idle();
    m_Button = StepInButton();
    m_pitching = InGameUI::I() ? InGameUI::I()->UIPitching().As<UINormalPitching>() : nullptr;
    // OnTutorialCallFunc can ask the step-in button to hide for the pitcher change lesson.
    // Entering the idle state again takes that back.
    if (m_Button) m_Button->RevertHide();
    // The lesson is set up only while PracticeSoul is not yet past, the pitching tutorial is the
    // current one and the panel exists. IsValid is asked before I() so that the manager is not
    // fetched when there is none. From then on the player's choice of pitch arrives in
    // OnTutorialPitchSelect.
    if (!MatchTutorial::IsPast(TutorialId::PracticeSoul) && TutorialManager::IsValid() &&
        TutorialManager::I()->IsTutorial(Tutorial::TutorialID::InGame_PitchingSwing) && m_pitching) {
        m_pitching->SetupTutorialPhase3(Action{}, Bind(this, [this] { OnTutorialPitchSelect(); }));
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        const Ref<GameCharacterController> batter = characters->CurrentBatterController();
        if (batter && batter->MyData())
            IntroduceBatter(static_cast<int64_t>(batter->MyData()->Id()), CardRarity(*batter));
    }
    // Any earlier routine is stopped before the new one starts, so no two timers can change the
    // batter's pose.
    m_BatterIdleRoutine.Stop();
    m_BatterIdleRoutine = m_Helper->StartRoutine(BatterIdle());
}

void NormalGameStatePitchingIdle::IntroduceBatter(int64_t playerId, int rarity) {
    // The rule is that of IntroducePitcher, but with a list of its own. A player who both pitches
    // and bats can therefore be introduced once in each role.
    if (Contains(m_ignoreBatterIntro, playerId) || rarity < kIntroducedRarity) return;
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<KuiPanel> panel = ui ? ui->GetUI(InGameUI::UIType::OpponentBatterIntro) : nullptr;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    if (const Ref<UIInGameOpponentBatterIntro> intro = panel ? panel.As<UIInGameOpponentBatterIntro>() : nullptr;
        intro && batter) {
        intro->Play(*batter);
    }
    m_ignoreBatterIntro.push_back(playerId);
}

Routine NormalGameStatePitchingIdle::BatterIdle() {
    co_await Engine::Seconds(BATTER_POSE_TIME);
    // The batter is looked up after the wait rather than before it, so the pose goes to whoever is
    // at bat by then.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
        batter->ChangePose2Idle();
    }
}

void NormalGameStatePitchingIdle::OnStay() {
    m_Helper->OnStay();
    CheckControlChange();
    NormalGameStateIdleCommon::OnStay();
}

// Applies a pending switch between playing and managing while the user pitches. Each early return
// leaves the request untouched, so it is tried again on the next frame.
void NormalGameStatePitchingIdle::CheckControlChange() {
    if (!m_Button) return;
    const Ref<InGameManager> manager = InGameManager::I();
    // In manager play the computer pitches, and a pending switch waits for the user's own pitching.
    if (!m_Button->IsRequested() || !manager || !manager->IsUserControlPitching()) return;
    // The pitching panel has the last word on when a switch may happen. Until it allows one, or if
    // there is no panel, the request stays pending.
    if (!m_pitching || !m_pitching->IsChangeControllEnable()) return;
    m_Button->ApplySetting();
    InGameManager::GameSettings()->ResetBattingSettings(InGameManager::IsPitchingPhase());
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (InGameManager::IsBattingPhase()) {
        if (const Ref<BatterControllerSkelton> batter =
                characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
            batter->EndBunt();
        }
        MatchPeer::SendBuntSwitch(false, false);
    }
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const Ref<InGameControlManager> control = InGameControlManager::I();
    // IsUserControlPitching was true at the top of this method, but ApplySetting has run since
    // then. It is asked again here to pick the new controller: true keeps the user on the mound,
    // false hands the pitcher to the AI.
    if (manager->IsUserControlPitching()) {
        if (control) control->SetupForPitching();
        if (pitcher) pitcher->ChangeControlState(GameCharacterController::ControlState::User);
    } else {
        if (control) control->ResetControl();
        if (pitcher) pitcher->ChangeControlState(GameCharacterController::ControlState::AI);
    }
    InGamePitchingViewStateHelper::SetupUI();
}

void NormalGameStatePitchingIdle::OnExit() {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::Events();
    // Leaving the idle state is what marks PracticeSoul as cleared. The test keeps a later exit
    // from clearing it again.
    if (tutorial && !tutorial->IsTutorialClear(TutorialId::PracticeSoul)) {
        tutorial->ClearTutorialLocal(TutorialId::PracticeSoul);
    }
    // Stopped before the helper's exit, because the routine was started through that helper and
    // must not change the batter's pose after the idle state has ended.
    m_BatterIdleRoutine.Stop();
    HideTouchpadDisplay();
    m_Helper->OnExit();
    m_Button = nullptr;
    NormalGameStateBase::OnExit();
}

// Carries the pitching lesson on once the player has chosen a pitch. It turns the touchpad off,
// puts the focus on the strike area and, if the tutorial is halted at this point, resumes it with
// the next trigger. The finish callback set at the end turns the touchpad on again and removes the
// focus.
void NormalGameStatePitchingIdle::OnTutorialPitchSelect() {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (!tutorial || !tutorial->IsTutorial()) return;
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager) manager->SetTouchpadEnable(false);
    // The focus frame sits on the strike area as the pitching camera shows it.
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<UIOPitchingStrikeArea> area = m_pitching ? m_pitching->StrikeArea() : nullptr;
    const Ref<IMatchTutorialTalk> tutorialUI = MatchTutorial::FindTalk();
    if (area && camera && tutorialUI && UIManager::IsValid()) {
        const Vector3 focus = UIManager::I()->GetUIScreenPositionFromInGameSceneObject(camera->PitchingMainCamera(),
                                                                                       area->Object().Position());
        tutorialUI->StartFocus(focus, kTutorialFocusScale, std::string(), false);
    }
    if (!tutorial->IsHalt()) return;
    // The callback is replaced by an empty one before the tutorial resumes, so that later pitch
    // choices do not come back into this method.
    if (m_pitching) m_pitching->SetCallbackOnPitchSelect(Action{});
    if (TutorialManager::IsValid()) TutorialManager::I()->Done(Tutorial::TutorialID::InGame_PitchingSwing);
    tutorial->Resume();
    // Calls made by this trigger's script come back as plain strings and are handled in
    // OnTutorialCallFunc.
    tutorial->StartTriggerCustom("ChangeStrikezoneCourse", Action{},
                                 Bind(this, [this](const std::string& param) { OnTutorialCallFunc(param); }));
    // This callback captures nothing and looks its objects up again when it runs, so it does not
    // depend on this state or on the references held above.
    tutorial->SetOnFinish2(Action([] {
        if (InGameManager::IsValid()) InGameManager::I()->SetTouchpadEnable(true);
        if (const Ref<IMatchTutorialTalk> ui = MatchTutorial::FindTalk()) ui->EndFocus();
    }));
}

// Handles two commands from the tutorial script and ignores any other string. ChangeStrikezone
// alters the current batter's zone for the lesson. CheckChangePitcher starts the lesson on
// changing pitchers if the match is in a fitting situation.
void NormalGameStatePitchingIdle::OnTutorialCallFunc(const std::string& param) {
    if (param == "ChangeStrikezone") {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
        if (batter && batter->MyData()) {
            if (const std::shared_ptr<PlayerStats> stats = batter->MyData()->Stats()) {
                stats->ForceChangeStrikezoneAttributesForTutorial();
            }
        }
        return;
    }
    if (param != "CheckChangePitcher") return;
    const Ref<IMatchTutorial> tutorial = MatchTutorial::Events();
    if (!tutorial) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Ref<InGameManager> manager = InGameManager::I();
    // The lesson is for a user of the trial league who has finished the basic tutorial, has not
    // had this message yet and is pitching by hand in a Pvp match. If one of these fails, the
    // command does nothing.
    if (!tutorial->IsTutorialEnd(TutorialId::TutorialEnd) || !global || !global->User() ||
        !global->User()->IsTrialLeague() || tutorial->IsTutorialClear(TutorialId::ChangePitcherMsgStart) || !manager ||
        InGameManager::GameSettings()->PVPMode != PvpMode::Pvp || !manager->IsUserControlPitching()) {
        return;
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    // A pitcher still in the green stamina zone gives no reason for a change, so the lesson waits
    // for a tired one.
    if (!pitcher || !pitcher->MyData() ||
        manager->GetStaminaZone(pitcher->MyData()->StaminaRest()) == StaminaZone::Green) {
        return;
    }
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<KuiPanel> change = ui ? ui->ChangeButton() : nullptr;
    if (!change || !change->IsShow()) return;
    // Touch control is taken and the other panels are hidden before the trigger starts. This
    // happens only after all the checks have passed, so a refused lesson leaves the HUD as it was.
    if (UIManager::I()) UIManager::I()->TakeTouchControl();
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Pitching, ButtonConfig, ButtonChat}) ui->HideUI(type);
    if (const Ref<UIInGameStepInButton> stepIn = ui->stepInButton().As<UIInGameStepInButton>()) {
        stepIn->RequestHide();
    }
    tutorial->SetIsChangePitcher(true);
    // The lesson goes on in the pause state, whose OnTutorialCallFunc answers the script's
    // ChangePitcherDialog call.
    tutorial->StartTriggerCustom("ChangePitcherStart");
}

// The pitch.

NormalGameStatePitchingAndBatting::NormalGameStatePitchingAndBatting(Ref<NormalGameDirector> director)
    : NormalGameStateBase(InGameState::PitchingAndBatting, director),
      m_Helper(std::make_unique<InGamePitchingAndBattingStateHelper>(Ref<StateBase>(this))) {}

void NormalGameStatePitchingAndBatting::OnEnter() {
    m_Helper->OnEnter();
}

void NormalGameStatePitchingAndBatting::OnStay() {
    m_Helper->OnStay();
}

void NormalGameStatePitchingAndBatting::OnExit() {
    m_Helper->OnExit();
    NormalGameStateBase::OnExit();
}

// The ball in play.

NormalGameStateFlyCommon::NormalGameStateFlyCommon(InGameState id, Ref<NormalGameDirector> director)
    : NormalGameStateBase(id, director), m_Helper(std::make_unique<InGameFlyStateHelper>(Ref<StateBase>(this))) {
    // The wait time and the situation are the same for each ball in play and are set once here.
    // The camera delay differs from hit to hit, so the derived states set it on entry.
    m_Helper->SetWaitTime(WAIT_TIME);
    m_Helper->SetSituation(InGameFlyStateHelper::SituationType::Normal);
}

void NormalGameStateFlyCommon::OnEnter() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SetCurrentLookAtTargetBall();
    }
    m_Helper->OnEnter();
    NormalGameStateBase::OnEnter();
}

void NormalGameStateFlyCommon::OnStay() {
    m_Helper->OnStay();
    NormalGameStateBase::OnStay();
    // Asked after the helper's own update, so a transition that became possible in this frame is
    // taken in this frame.
    if (m_Helper->CanTrans()) OnReceiveNext();
}

void NormalGameStateFlyCommon::OnReceiveNext() {
    // The next-play handler asks for the result; this state asks for nothing itself.
    if (InGameUmpire::I()) InGameUmpire::I()->CallNext();
    Finish(m_RequestNext, true);
}

void NormalGameStateFlyCommon::OnExit() {
    m_Helper->OnExit();
    NormalGameStateBase::OnExit();
}

void NormalGameStateBattingFly::OnEnter() {
    PitcherSkillHelper::I()->StopEffects();
    BatterSkillHelper::StopSkillEffects();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool isBuntOrSqueeze = umpire && (umpire->IsBatterBunt() || umpire->IsSqueezeOccured());
    // How long the camera stays before it changes. A follow swing is tested first and takes the
    // camera's own time, or 0 without a camera. Otherwise a bunt or squeeze changes at once with
    // 0, and an ordinary hit waits 0.5.
    float delay = 0.0F;
    if (batter && batter->IsFollow()) {
        delay = camera ? camera->followSwingCameraTime() : 0.0F;
    } else if (!isBuntOrSqueeze) {
        delay = 0.5F;
    }
    // The delay has to be set before the common entry, which enters the helper that uses it.
    m_Helper->SetDelayCameraChange(delay);
    NormalGameStateFlyCommon::OnEnter();
    // A ball hit forward leaves the batting panel ringing, except under the bunt camera; otherwise the panel goes.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<TargetTracerLikeMLB> tracer = camera ? camera->CurrentFieldCameraTargetTracer() : nullptr;
    const Ref<InGameUI> ui = InGameUI::I();
    // A missing ball or tracer counts as the second case, so the panel is hidden rather than left
    // standing.
    if (ball && ball->IsForwardVelocity() && tracer && !tracer->IsBuntCamera()) {
        if (const Ref<UINormalBatting> batting = ui ? ui->GetUINormalBatting() : nullptr) {
            batting->PlayReverberationAnimation();
        }
    } else if (ui) {
        ui->HideUI(InGameUI::UIType::Batting);
    }
    const Ref<InGameLiveManager> live = InGameLiveManager::I();
    // The voice is stopped before the steal event below is fired. In the other order the line for
    // the steal would be cut off as well.
    if (live) live->StopVoice();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // IsRunner is asked in addition to the steal flag, so neither the off-screen animation nor the
    // commentary event happens with empty bases.
    if (umpire && umpire->IsStealOccured() && book && book->IsRunner() && characters) {
        // The fielders go on animating out of the camera's sight while the runners steal.
        for (const Ref<DefenseControllerSkelton>& def : characters->CurrentDefenseControllers()) {
            if (def && def->MyAvatar()) def->MyAvatar()->SetOffscreenUpdate(true);
        }
        if (live) live->FireLiveEvent(LiveEventId::D_StealRunnerStart, 0);
    }
}

void NormalGameStatePitchingFly::OnEnter() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<PitcherControllerSkelton> pitcher =
                characters->CurrentPitcherController().As<PitcherControllerSkelton>()) {
            pitcher->OnBatterHit();
        }
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool isBuntOrSqueeze = umpire && (umpire->IsBatterBunt() || umpire->IsSqueezeOccured());
    float delay = 0.0F;
    // A coming foul is tested before the bunt, so a bunt that will go foul waits 0.5 and not 0. A
    // fair bunt or squeeze gets 0, and any other fair hit gets 0.75, longer than the 0.5 on the
    // batting side.
    if (ball && ball->IsScheduledToFoul()) {
        delay = 0.5F;
    } else if (!isBuntOrSqueeze) {
        delay = 0.75F;
    }
    m_Helper->SetDelayCameraChange(delay);
    NormalGameStateFlyCommon::OnEnter();
}

// Home run, two-base award and dead ball.

NormalGameStateHomerun::NormalGameStateHomerun(Ref<NormalGameDirector> director)
    : NormalGameStateBase(InGameState::Homerun, director),
      m_Helper(std::make_unique<InGameHomerunStateHelper>(Ref<StateBase>(this))) {}

void NormalGameStateHomerun::OnEnter() {
    m_Helper->OnEnter();
    NormalGameStateBase::OnEnter();
}

void NormalGameStateHomerun::OnStay() {
    m_Helper->OnStay();
    NormalGameStateBase::OnStay();
}

void NormalGameStateHomerun::OnExit() {
    m_Helper->OnExit();
    NormalGameStateBase::OnExit();
}

// Sets the request to Next whatever m_RequestNext held before, then passes it on directly instead
// of going through Finish.
void NormalGameStateHomerun::OnFinish() {
    m_RequestNext = InGameState::Next;
    RequestNextState(m_RequestNext);
}

// Pause.

NormalGameStatePause::NormalGameStatePause(Ref<NormalGameDirector> director)
    : NormalGameStateSynchronizeBase(InGameState::Pause, director) {
    // The helper deals in plain integers, so the state is cast to int when it is handed over and
    // back to InGameState in the callback. Finish is reached through that callback when the helper
    // ends the pause.
    m_Helper = std::make_unique<InGamePauseStateHelper>(
        Ref<StateBase>(this), Bind(this, [this](int next) { Finish(static_cast<InGameState>(next), true); }));
    m_Helper->SetRequestNextState(static_cast<int>(InGameState::Next));
    // The pause may last as long as the bench timer, so its synchronisation timeout is the usual
    // wait plus that timer. A configured list starting with 60 gives the default wait plus 60, and
    // an empty list keeps kDefaultBenchTimer. The sum is made once, in the constructor, so a later
    // change of the configuration does not reach this object.
    float benchTimer = kDefaultBenchTimer;
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        const std::vector<float>& timer = global->GetConfig(ConfigParameter::PVP_Timer);
        if (!timer.empty()) benchTimer = timer.front();
    }
    m_SyncWaitTimeOut = SYNC_WAIT_TIME_DEFAULT + benchTimer;
}

void NormalGameStatePause::ExecuteOnEnter() {
    // The step-in button, which hides for the pause, stands only in the career mode's manager matches.
    m_uiStepIn = StepInButton();
    m_Helper->OnEnter();
}

bool NormalGameStatePause::ExecuteOnStay() {
    // The helper is updated first, so the answer returned below reflects this frame.
    m_Helper->OnStay();
    return m_Helper->ExecuteOnStay();
}

void NormalGameStatePause::ExecuteOnExit() {
    m_uiStepIn = nullptr;
    m_Helper->OnExit();
}

void NormalGameStatePause::OnTutorialCallFunc(const std::string& param) {
    if (param != "ChangePitcherDialog") return;
    const Ref<IMatchTutorial> tutorial = MatchTutorial::Events();
    if (!tutorial) return;
    // Continues the lesson begun in the pitching idle state. That state requires
    // ChangePitcherMsgStart to be still open, while here it must be cleared and ChangePitcher
    // itself must not be.
    if (tutorial->IsTutorialEnd(TutorialId::TutorialEnd) &&
        tutorial->IsTutorialClear(TutorialId::ChangePitcherMsgStart) &&
        !tutorial->IsTutorialClear(TutorialId::ChangePitcher)) {
        tutorial->StartTriggerCustom("ChangePitcherDialogStart");
    }
}

// Outside the road of a pitch.

void NormalGameStatePitcherChange::OnEnter() {
    NormalGameStateBase::OnEnter();
}

void NormalGameStatePitcherChange::OnStay() {
    if (const Ref<TimeManager> clock = TimeManager::I()) time += clock->DeltaTime3D();
    // The comparison is strict, so a sum exactly equal to kWaitSeconds waits for one more step of
    // the clock. The match then goes on from Start rather than from the next state in the graph.
    if (time > kWaitSeconds) Finish(InGameState::Start, true);
}

void NormalGameStatePitcherChange::OnExit() {
    NormalGameStateBase::OnExit();
}

void NormalGameStateChangeSituation::OnEnter() {
    // Names the barrier itself as the successor instead of Next, so the changed situation passes
    // through the synchronisation before another pitch is thrown.
    Finish(InGameState::Syncronize, true);
    NormalGameStateBase::OnEnter();
}

void NormalGameStateChangeSituation::OnExit() {
    NormalGameStateBase::OnExit();
}

}  // namespace Korvex
