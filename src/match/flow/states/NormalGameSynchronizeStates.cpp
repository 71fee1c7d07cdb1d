/*
 * Runs the meeting of the two clients of a real-time match, and the start and rejoin states built
 * on it. The base class steps through a state's own work, waiting, the signal to go and the end;
 * derived states plug in through the ExecuteOn hooks and leave by calling Finish. The start state
 * prepares the match and picks the first destination when the camera transition has ended. The
 * rejoin state has its own inner steps, which hold the meeting back until acceptance and loading
 * are over. Progress lives in member fields that OnStay polls every frame, so callbacks only
 * change those fields or call Finish.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "src/audio/SoundManager.h"
#include "src/core/base/ErrorCode.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/IMatchHub.h"
#include "src/match/online/IMatchRelay.h"
#include "src/match/online/IMatchSync.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/digest/InGameInstructionManager.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// The four screen helpers do nothing when their manager does not exist, so callers need no check
// of their own. The connecting screen and the PVPConnecting panel are separate displays and are
// hidden at different moments.
void ShowConnectingScreen() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
}

void HideConnectingScreen() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
}

void ShowPvpConnecting() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::PVPConnecting);
}

void HidePvpConnecting() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::PVPConnecting);
}

bool IsRequestedForAcceptToParticipate() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    return digest && digest->IsRequestedForAcceptToParticipate();
}

void SendWait(InGameState id) {
    if (IMatchSync* net = MatchNet::Sync()) net->SendWait(id);
}

void SendGo(InGameState id) {
    if (IMatchSync* net = MatchNet::Sync()) net->SendGo(id);
}

}  // namespace

bool NormalGameStateSynchronizeBase::IsGoSender() {
    return InGameManager::IsBattingPhase();
}

// Resets everything a previous entry left behind, as the same state object can be entered again.
// The time limit starts here, so the state's own work counts against it as well.
void NormalGameStateSynchronizeBase::OnEnter() {
    m_EnterTime = Engine::Time::Real();
    m_Step = Step::DerivedProcess;
    m_IsOtherPartyWaiting = false;
    m_TargetStatus = IMatchSync::SynchronizeStatus::None;
    ExecuteOnEnter();
    // Decided after ExecuteOnEnter because that hook may set the ignore flag. The value then holds
    // for the whole entry, which is why the later steps ask IsStandAlone again.
    m_CheckNetwork = !m_IsIgnoreNetwork && !MatchNet::IsStandAlone();
    NormalGameStateBase::OnEnter();
}

// Advances at most one step per call, so each change takes effect on the next frame. The peer's
// status is read before the step is handled, which records an early arrival even while this side
// is still busy with its own work.
void NormalGameStateSynchronizeBase::OnStay() {
    UpdateTargetStatus();
    using Status = IMatchSync::SynchronizeStatus;
    switch (m_Step) {
        case Step::DerivedProcess:
            if (!ExecuteOnStay()) return;
            // The order matters: without a network check CheckTimeOut is not called, so a match
            // without a peer neither reports a time-out nor informs the relay. If the own work
            // alone used up the limit, the meeting is skipped. With a limit of 20 seconds and work
            // that took 25, the step goes straight to End.
            if (!m_CheckNetwork || !CheckTimeOut()) {
                m_Step = Step::End;
                return;
            }
            m_Step = Step::CheckWait;
            ShowPvpConnecting();
            ShowConnectingScreen();
            // A go sender that already sees the peer waiting answers with Go next frame instead.
            if (!(IsGoSender() && m_IsOtherPartyWaiting)) SendWait(m_NormalGameStateId);
            return;
        case Step::CheckWait:
            // IsStandAlone comes first so that a peer lost during the wait ends the meeting
            // without a time-out being reported. Every way out leads to End, so the state still
            // runs its transition after a failure.
            if (MatchNet::IsStandAlone() || !CheckTimeOut() || m_TargetStatus == Status::Go) {
                m_Step = Step::End;
            } else if (m_TargetStatus == Status::Wait) {
                // The batting side sends Go; so does a client that has been asked to accept a
                // returning peer, even while it fields. Both sides then stay in CheckGo until the
                // status reads Go, the sender included.
                if (IsGoSender() || IsRequestedForAcceptToParticipate()) SendGo(m_NormalGameStateId);
                m_Step = Step::CheckGo;
            }
            return;
        case Step::CheckGo:
            if (MatchNet::IsStandAlone() || !CheckTimeOut() || m_TargetStatus == Status::Go) m_Step = Step::End;
            return;
        // Runs again each frame until the state is left, so ExecuteOnTrans must tolerate repeated
        // calls. The connecting screen may still be up here after a time-out; OnExit takes it down
        // at the latest.
        case Step::End:
            HidePvpConnecting();
            ExecuteOnTrans();
            return;
    }
}

void NormalGameStateSynchronizeBase::OnExit() {
    ExecuteOnExit();
    // Cleared under the id that UpdateTargetStatus reads, which can differ from the id this state
    // announces with SendWait.
    if (IMatchSync* net = MatchNet::Sync()) net->ClearWaiting(m_RequestStateId);
    HidePvpConnecting();
    HideConnectingScreen();
    NormalGameStateBase::OnExit();
    // Reset on exit and not on entry, so a value set from outside before OnEnter still counts for
    // that entry and does not carry over to the next one.
    m_IsIgnoreNetwork = false;
}

// Has effects beyond its answer: each successful check informs the relay, and a failed one reports
// to the relay and writes an error log. Call it only where the meeting is really being waited for.
// A limit of zero or less switches the time-out off; with 20 seconds, exactly 20 still passes and
// anything above fails.
bool NormalGameStateSynchronizeBase::CheckTimeOut() {
    // A referee, which plays the members' match as the relay carried it, waits at a barrier for as long as the relay
    // does: where one member never comes, the other's own time-out ends his part, and the referee says whom it waits
    // for. It arrives long before them after a disputed play, as it holds no discussion.
    if (m_SyncWaitTimeOut <= 0 || MatchNet::IsReferee() || Engine::Time::Real() - m_EnterTime <= m_SyncWaitTimeOut) {
        // The limit is counted against the peer's frames: the virtual clock waits for them as for a load.
        if (IMatchRelay* relay = MatchNet::Relay()) {
            relay->AwaitPeerAtBarrier(static_cast<int32_t>(m_NormalGameStateId), static_cast<int32_t>(m_RequestStateId),
                                      IsGoSender());
        }
        return true;
    }
    if (IMatchRelay* relay = MatchNet::FindRelay()) relay->OnSyncTimeout();
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    Engine::Log::Error(Engine::Format(
        "SyncTimeout({0})[{1}]:IsStandAlone={2},m_Step={3},m_TargetStatus={4},m_CheckNetwork={5},IsGoSender={6},"
        "IsOtherPartyWaiting={7}",
        settings ? settings->PVPMode : NormalGameScene::PvpMode::None, m_NormalGameStateId, MatchNet::IsStandAlone(),
        m_Step, m_TargetStatus, m_CheckNetwork, IsGoSender(), m_IsOtherPartyWaiting));
    return false;
}

// Moves the status only forward, from None to Wait to Go; a status that falls back is ignored for
// this entry. A peer first seen at Go passes through both handlers in one call, so the other party
// is still marked as waiting and the connecting screen is still hidden.
void NormalGameStateSynchronizeBase::UpdateTargetStatus() {
    if (!m_CheckNetwork) return;
    using Status = IMatchSync::SynchronizeStatus;
    const IMatchSync* net = MatchNet::Sync();
    const Status status = net ? net->GetStatus(m_RequestStateId) : Status::None;
    if (m_TargetStatus == Status::None) {
        if (status == Status::Wait || status == Status::Go) OnTargetChangeWait();
        if (status == Status::Go) OnTargetChangeGo();
    } else if (m_TargetStatus == Status::Wait && status == Status::Go) {
        OnTargetChangeGo();
    }
}

void NormalGameStateSynchronizeBase::OnTargetChangeWait() {
    m_TargetStatus = IMatchSync::SynchronizeStatus::Wait;
    m_IsOtherPartyWaiting = true;
}

void NormalGameStateSynchronizeBase::OnTargetChangeGo() {
    m_TargetStatus = IMatchSync::SynchronizeStatus::Go;
    HideConnectingScreen();
}

void NormalGameStateStart::SetupEventCallbacks() {
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    if (!bus) return;
    for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) bus->SetEventCallback(type, handler);
}

// Does the whole preparation on entry. ExecuteOnTrans is not overridden here, so the end of the
// meeting does not move the match on by itself; the Finish calls below do that.
void NormalGameStateStart::ExecuteOnEnter() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I())
        stadium->ChangeSituation(StadiumSituation::Default);
    if (const Ref<SoundManager> sound = SoundManager::I())
        sound->TransitionTo(SoundManager::Snapshot::InGameDefault, 1.0F);
    if (const Ref<IMatchQuest> quest = MatchQuest::FindManager()) quest->SetIsEnabledQuest(false);
    const Ref<InGameUI> ui = InGameUI::I();
    using enum InGameUI::UIType;
    if (settings.PVPMode != NormalGameScene::PvpMode::None && ui) {
        // The SwitchStepIn control appears only when the tutorial events exist and report the
        // tutorial as ended. A missing tutorial object counts as not ended, and all three controls
        // are hidden.
        const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
        if (tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) {
            ui->ShowUI(SwitchStepIn);
        } else {
            for (const InGameUI::UIType type : {ButtonConfig, ButtonChange, SwitchStepIn}) ui->HideUI(type);
        }
    }
    CharacterDefine::Setup();
    SetupEventCallbacks();
    if (ui) {
        ui->HideUI(Pitching);
        ui->HideUI(Batting);
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
            if (fielder) fielder->ChangeControlState(GameCharacterController::ControlState::AI);
        }
    }
    // Loading the saved match comes before the poses and the team souls are set up, so both of
    // these steps run after whatever the load restores.
    if (const Ref<InGameManager> match = InGameManager::I(); match && match->IsContinueFirstSetup()) {
        if (const Ref<InGameSaveManager> saves = InGameSaveManager::I()) saves->LoadInGameMatch();
    }
    PosePitcherAndCatcher();
    TeamSoulHelper& souls = *TeamSoulHelper::I();
    souls.InitTeamSoul(false);
    souls.InitInGamePlayerInfoWithSoul(HomeAway::AWAY);
    souls.InitInGamePlayerInfoWithSoul(HomeAway::HOME);
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) stage->SetSponsorAdvertisementActive(false);
    // The digest mode goes on at once, without the camera transition or the rejoin checks. The
    // instructions are set up for the career player's position first, and only if both the manager
    // and the career model exist.
    if (settings.InGameMode == InGameMode::Digest) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr;
        if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I(); instructions && career) {
            instructions->Setup(career->position);
        }
        if (ui) ui->LoadDigests();
        Finish(InGameState::StartForDigest, true);
        return;
    }
    // Chooses the destination when the transition ends, not when the state is entered, so a
    // request to accept a peer that arrives meanwhile is still honoured. The settings are fetched
    // again because the callback can run after this method has returned.
    const Action next = Bind(this, [this] {
        const InGameSettings& current = *InGameManager::GameSettings();
        // Both sides of a rejoin go to the same state: the client that stayed comes through the
        // request, the returning one through the continue flag.
        if (IsRequestedForAcceptToParticipate()) {
            Finish(InGameState::WaitForParticipant, true);
        } else if (current.PVPMode == NormalGameScene::PvpMode::Pvp && GlobalDataManager::I()->IsPvpContinuePlay()) {
            Finish(InGameState::WaitForParticipant, true);
        } else {
            Finish(BatterNextState, true);
        }
    });
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->PlayTransition_Out(next);
    } else {
        // Without a camera controller there is no transition to wait for, so the choice is made
        // immediately.
        next();
    }
}

void NormalGameStateStart::PosePitcherAndCatcher() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    using EventState = InGameCharacterManager::EventState;
    if (m_Pitcher) {
        // A pitcher without player data is treated as right-handed, since only an explicit LEFT
        // selects the left pose.
        const bool left = m_Pitcher->MyData() && m_Pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT;
        characters->BeginEventAnimatorController(m_Pitcher,
                                                 left ? EventState::PitcherIntro_L : EventState::PitcherIntro_R);
        if (const Ref<PitcherAvatarSkelton> avatar = m_PAvatar.As<PitcherAvatarSkelton>()) {
            avatar->SetAnimPlay(left ? avatar->Hash_PitcherIntro_L : avatar->Hash_PitcherIntro_R,
                                Engine::Animator::kKeepTime, 1.0F);
        }
    }
    if (m_Catcher) {
        characters->BeginEventAnimatorController(m_Catcher, EventState::Default);
        if (const Ref<CatcherAvatarSkelton> avatar = m_CAvatar.As<CatcherAvatarSkelton>())
            avatar->SetAnimPlay(avatar->Hash_Default, Engine::Animator::kKeepTime, 1.0F);
    }
}

void NormalGameStateStart::ExecuteOnExit() {
    // The characters are set up only on the way to the first batter; the digest and the rejoin
    // leave without this call.
    if (m_RequestNext == BatterNextState) {
        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Setup();
    }
}

}  // namespace Korvex

namespace Korvex {

namespace {

// The fallback Start is not a valid meeting point. A client that accepts a peer without a digest
// manager therefore turns to LoadSituation, which ends in its error path.
InGameState NextStateAfterWaitForParticipant() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    return digest ? digest->NextStateAfterWaitForParticipant() : InGameState::Start;
}

bool IsAcceptedToParticipate() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    return digest && digest->IsAcceptedToParticipate();
}

}  // namespace

bool NormalGameStateWaitForParticipant::IsValidDestination(InGameState dest) {
    return dest == InGameState::Syncronize || dest == InGameState::BatterNext || dest == InGameState::Change ||
           dest == InGameState::GameSet;
}

// Splits into three cases: a client asked to accept a peer answers it, an offline client loads
// directly, and otherwise this client announces itself and waits. Each case sets the inner step,
// so none is left over from an earlier entry.
void NormalGameStateWaitForParticipant::ExecuteOnEnter() {
    m_Next = NextStateAfterWaitForParticipant();
    if (IsRequestedForAcceptToParticipate()) {
        WaitingComplete();
    } else if (!MatchNet::IsOnline()) {
        LoadSituation();
    } else {
        ShowPvpConnecting();
        if (IMatchSync* net = MatchNet::Sync()) {
            net->SendParticipantWaiting(Bind(this, &NormalGameStateWaitForParticipant::OnSendComplete));
        }
        m_ParticipantStep = Step::WaitForAcceptance;
        ShowConnectingScreen();
    }
}

void NormalGameStateWaitForParticipant::WaitingComplete() {
    if (IMatchHub* net = MatchNet::Hub())
        net->AcceptToParticipate(Bind(this, &NormalGameStateWaitForParticipant::OnSendComplete));
    // A client that already has a valid destination keeps its own situation and goes straight to
    // the meeting. Otherwise it loads the situation as the returning side does.
    if (IsValidDestination(m_Next)) {
        m_ParticipantStep = Step::Wait;
    } else {
        LoadSituation();
    }
}

// Serves both the announcement and the acceptance, as either can reach an empty room.
void NormalGameStateWaitForParticipant::OnSendComplete() {
    // A packet that reached nobody: the peer is not in the room.
    if (MatchNet::LastReceiversNum() != 0) return;
    if (IMatchHub* net = MatchNet::Hub()) net->OnOpponentLeft();
}

// Holds the meeting back until the inner step is Wait. A frame that handles the acceptance returns
// false even if WaitingComplete has just set Wait, so the meeting begins one frame later. The
// limit of 30 seconds runs from entry and includes acceptance and loading.
bool NormalGameStateWaitForParticipant::ExecuteOnStay() {
    switch (m_ParticipantStep) {
        case Step::Wait: return true;
        case Step::Load: return false;
        case Step::WaitForAcceptance:
            if (MatchNet::IsStandAlone() || IsIgnoreNetwork()) {
                LoadSituation();
            } else if (IsRequestedForAcceptToParticipate()) {
                WaitingComplete();
            } else if (IsAcceptedToParticipate()) {
                LoadSituation();
            }
            return false;
    }
    return false;
}

void NormalGameStateWaitForParticipant::LoadSituation() {
    // Set before the request is made, so that a callback running immediately can move on to Wait
    // without being overwritten.
    m_ParticipantStep = Step::Load;
    HideConnectingScreen();
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    // Captures nothing of this state, so it does not depend on the state still existing when the
    // load fails. The inner step stays at Load, which keeps the meeting from starting; confirming
    // the dialog leads to the HomeLeague scene.
    const Action onError = [] {
        if (const Ref<UIManager> ui = UIManager::I()) {
            ui->ShowErrorDialog(Network::ErrorCode::CONNECTION_SELF_DISCONNECT, UIDialog::Type::Ok,
                                [](UIDialog::Result) {
                                    if (const Ref<AppSceneManager> scenes = AppSceneManager::I())
                                        scenes->JumpScene(GameSceneType::HomeLeague);
                                });
        }
        if (IMatchHub* net = MatchNet::Hub()) net->OnDisconnected();
    };
    if (!digest) {
        onError();
        return;
    }
    digest->RequestLoadRealtimeBattleSituation(
        Bind(this,
             [this] {
                 const Ref<InGameDigestManager> loaded = InGameDigestManager::I();
                 if (loaded) OnSituationLoaded(loaded->BattleStatus(), loaded->IsExistStepIn());
             }),
        onError);
}

// Turns the loaded status into a destination or a give-up ending. A give-up known to the manager
// takes precedence over the status. Every path ends at Wait, which releases ExecuteOnStay.
void NormalGameStateWaitForParticipant::OnSituationLoaded(BattleResultModel::BattleStatus status, bool isExistStepIn) {
    using Status = BattleResultModel::BattleStatus;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (characters) characters->Hide();
    // Cleared first so that an earlier rejoin cannot leave it set; only a running at-bat sets it
    // again below.
    if (digest) digest->SetIsSkipBatterNextSynchronize(false);
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    if (manager && manager->IsGiveupGame()) {
        manager->JumpGiveupWin();
    } else {
        switch (status) {
            case Status::WIN_VISITOR:
            case Status::WIN_HOME:
            case Status::DRAW: m_Next = InGameState::GameSet; break;
            case Status::RUNNING:
                if (isExistStepIn) {
                    m_Next = InGameState::BatterNext;
                    const Ref<InGameScoreManager> book = InGameScoreManager::I();
                    // A count above zero means the at-bat is already under way. With one ball and
                    // no strikes the flag is set; at 0-0 it stays false.
                    if (digest && book && (book->Ball() > 0 || book->Strike() > 0))
                        digest->SetIsSkipBatterNextSynchronize(true);
                    if (characters) {
                        characters->ResetDefenseOnePlay();
                        characters->ResetRunnerOnePlay();
                    }
                } else {
                    m_Next = InGameState::GameSet;
                }
                break;
            case Status::GIVEUP_VISITOR:
            case Status::GIVEUP_HOME: {
                const std::shared_ptr<TeamInfo> mine = GlobalDataManager::I()->GetMyTeamInfo();
                // Translates the status into the side that gave up and compares it with the
                // player's own. For GIVEUP_VISITOR a player on the AWAY side loses and one on the
                // HOME side wins; if the own team is unknown, the result is a win. The destination
                // in m_Next is left unchanged.
                const HomeAway gaveUp = status == Status::GIVEUP_VISITOR ? HomeAway::AWAY : HomeAway::HOME;
                if (manager) {
                    if (mine && mine->HomeOrAway() == gaveUp) {
                        manager->JumpGiveupLose();
                    } else {
                        manager->JumpGiveupWin();
                    }
                }
                break;
            }
            default: break;
        }
    }
    m_ParticipantStep = Step::Wait;
}

void NormalGameStateWaitForParticipant::ExecuteOnTrans() {
    GlobalDataManager& global = *GlobalDataManager::I();
    // Zero stands for no seed. The seed is handed over once and then cleared, so a repeated call
    // in the End step does not set the random sequence back to its beginning.
    if (global.PvpGameRandomSeed() != 0) {
        if (const Ref<InGameControlManager> control = InGameControlManager::I())
            control->SetRandomSeed(global.PvpGameRandomSeed());
        global.SetPvpGameRandomSeed(0);
    }
    Finish(m_Next, true);
}

// Shows the characters again that OnSituationLoaded hid, on every way out of the state. The
// checkpoint is taken before the real-time data of the rejoin is cleared.
void NormalGameStateWaitForParticipant::ExecuteOnExit() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Show();
    if (const Ref<InGameSaveManager> saves = InGameSaveManager::I()) saves->Checkpoint();
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ClearRealtimePvpData();
}

}  // namespace Korvex
