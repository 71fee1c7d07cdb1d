#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/MatchEnums.h"
#include "src/match/rules/NormalGameEventHelper.h"
#include "src/match/teams/TeamSoulHelper.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/net/api/ErrorCode.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

/// The real-time layer's code for a meeting that timed out.
constexpr int kSyncTimeoutCode = 4005;

void ShowConnectingScreen() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
}

void HideConnectingScreen() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
}

void ShowPvpConnecting() {
    Engine::Unimplemented();  // the match's "PVP connecting" screen
}

void HidePvpConnecting() {
    Engine::Unimplemented();  // the match's "PVP connecting" screen
}

bool IsRequestedForAcceptToParticipate() {
    Engine::Unimplemented();  // the participant marks of a rejoined real-time match
    return false;
}

}  // namespace

bool NormalGameStateSynchronizeBase::IsGoSender() {
    return InGameManager::IsBattingPhase();
}

void NormalGameStateSynchronizeBase::OnEnter() {
    m_EnterTime = Engine::Time::Real();
    m_Step = Step::DerivedProcess;
    m_IsOtherPartyWaiting = false;
    m_TargetStatus = NetGameState::SynchronizeStatus::None;
    ExecuteOnEnter();
    m_CheckNetwork = !m_IsIgnoreNetwork && !InGameNet::IsStandAlone();
    NormalGameStateBase::OnEnter();
}

void NormalGameStateSynchronizeBase::OnStay() {
    UpdateTargetStatus();
    using Status = NetGameState::SynchronizeStatus;
    switch (m_Step) {
        case Step::DerivedProcess:
            if (!ExecuteOnStay()) return;
            if (!m_CheckNetwork || !CheckTimeOut()) {
                m_Step = Step::End;
                return;
            }
            m_Step = Step::CheckWait;
            ShowPvpConnecting();
            ShowConnectingScreen();
            // A go sender that already sees the peer waiting answers with Go next frame instead.
            if (!(IsGoSender() && m_IsOtherPartyWaiting)) NetGameState::SendWait(m_NormalGameStateId);
            return;
        case Step::CheckWait:
            if (InGameNet::IsStandAlone() || !CheckTimeOut() || m_TargetStatus == Status::Go) {
                m_Step = Step::End;
            } else if (m_TargetStatus == Status::Wait) {
                if (IsGoSender() || IsRequestedForAcceptToParticipate()) NetGameState::SendGo(m_NormalGameStateId);
                m_Step = Step::CheckGo;
            }
            return;
        case Step::CheckGo:
            if (InGameNet::IsStandAlone() || !CheckTimeOut() || m_TargetStatus == Status::Go) m_Step = Step::End;
            return;
        case Step::End:
            HidePvpConnecting();
            ExecuteOnTrans();
            return;
    }
}

void NormalGameStateSynchronizeBase::OnExit() {
    ExecuteOnExit();
    NetGameState::ClearWaiting(m_RequestStateId);
    HidePvpConnecting();
    HideConnectingScreen();
    NormalGameStateBase::OnExit();
    m_IsIgnoreNetwork = false;
}

bool NormalGameStateSynchronizeBase::CheckTimeOut() {
    if (m_SyncWaitTimeOut <= 0 || Engine::Time::Real() - m_EnterTime <= m_SyncWaitTimeOut) return true;
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->OnError(kSyncTimeoutCode);
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    Engine::Log::Error(Engine::Format(
        "SyncTimeout({0})[{1}]:IsStandAlone={2},m_Step={3},m_TargetStatus={4},m_CheckNetwork={5},IsGoSender={6},"
        "IsOtherPartyWaiting={7}",
        settings ? settings->PVPMode : NormalGameScene::PvpMode::None, m_NormalGameStateId, InGameNet::IsStandAlone(),
        m_Step, m_TargetStatus, m_CheckNetwork, IsGoSender(), m_IsOtherPartyWaiting));
    return false;
}

void NormalGameStateSynchronizeBase::UpdateTargetStatus() {
    if (!m_CheckNetwork) return;
    using Status = NetGameState::SynchronizeStatus;
    const Status status = NetGameState::GetStatus(m_RequestStateId);
    if (m_TargetStatus == Status::None) {
        if (status == Status::Wait || status == Status::Go) OnTargetChangeWait();
        if (status == Status::Go) OnTargetChangeGo();
    } else if (m_TargetStatus == Status::Wait && status == Status::Go) {
        OnTargetChangeGo();
    }
}

void NormalGameStateSynchronizeBase::OnTargetChangeWait() {
    m_TargetStatus = NetGameState::SynchronizeStatus::Wait;
    m_IsOtherPartyWaiting = true;
}

void NormalGameStateSynchronizeBase::OnTargetChangeGo() {
    m_TargetStatus = NetGameState::SynchronizeStatus::Go;
    HideConnectingScreen();
}

void NormalGameStateStart::SetupEventCallbacks() {
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    if (!bus) return;
    for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) bus->SetEventCallback(type, handler);
}

void NormalGameStateStart::ExecuteOnEnter() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    Engine::Unimplemented();  // the stadium's default situation
    if (const Ref<SoundManager> sound = SoundManager::I())
        sound->TransitionTo(SoundManager::Snapshot::InGameDefault, 1.0F);
    if (const Ref<InGameQuestManager> quest = InGameQuestManager::I()) quest->SetIsEnabledQuest(false);
    if (settings.PVPMode != NormalGameScene::PvpMode::None) {
        Engine::Unimplemented();  // the step-in switch, or before the tutorial's end the button screens hidden
    }
    Engine::Unimplemented();  // the character constants from the tunables
    SetupEventCallbacks();
    Engine::Unimplemented();  // the pitching and batting screens hidden
    Engine::Unimplemented();  // every current fielder under computer control
    if (const Ref<InGameManager> match = InGameManager::I(); match && match->IsContinueFirstSetup()) {
        Engine::Unimplemented();  // the match part of the resume record
    }
    Engine::Unimplemented();  // the pitcher's introduction and the catcher's default pose
    TeamSoulHelper& souls = *TeamSoulHelper::I();
    souls.InitTeamSoul(false);
    souls.InitInGamePlayerInfoWithSoul(HomeAway::AWAY);
    souls.InitInGamePlayerInfoWithSoul(HomeAway::HOME);
    Engine::Unimplemented();  // the sponsor board hidden
    if (settings.InGameMode == InGameMode::Digest) {
        Engine::Unimplemented();  // the manager's instructions and the digest screens
        Finish(InGameState::StartForDigest, true);
        return;
    }
    // The camera's transition out completes at once.
    Engine::Unimplemented();  // the camera's transition out
    if (IsRequestedForAcceptToParticipate()) {
        Finish(InGameState::WaitForParticipant, true);
    } else if (settings.PVPMode == NormalGameScene::PvpMode::Pvp && GlobalDataManager::I()->IsPvpContinuePlay()) {
        Finish(InGameState::WaitForParticipant, true);
    } else {
        Finish(BatterNextState, true);
    }
}

void NormalGameStateStart::ExecuteOnExit() {
    if (m_RequestNext == BatterNextState) {
        Engine::Unimplemented();  // the match characters set up for play
    }
}

}  // namespace Korvex

namespace Korvex {

namespace {

// The participant marks of a rejoined real-time match and the situation saved on the server.

InGameState NextStateAfterWaitForParticipant() {
    Engine::Unimplemented();  // where the client that stayed would have gone
    return InGameState::Start;
}

bool IsAcceptedToParticipate() {
    Engine::Unimplemented();
    return false;
}

}  // namespace

bool NormalGameStateWaitForParticipant::IsValidDestination(InGameState dest) {
    return dest == InGameState::Syncronize || dest == InGameState::BatterNext || dest == InGameState::Change ||
           dest == InGameState::GameSet;
}

void NormalGameStateWaitForParticipant::ExecuteOnEnter() {
    m_Next = NextStateAfterWaitForParticipant();
    if (IsRequestedForAcceptToParticipate()) {
        WaitingComplete();
    } else if (!InGameNet::IsOnline()) {
        LoadSituation();
    } else {
        ShowPvpConnecting();
        Engine::Unimplemented();  // the NotifyWaiting participant status, answered by OnSendComplete
        m_ParticipantStep = Step::WaitForAcceptance;
        ShowConnectingScreen();
    }
}

void NormalGameStateWaitForParticipant::WaitingComplete() {
    Engine::Unimplemented();  // the AcceptToParticipate status, answered by OnSendComplete
    if (IsValidDestination(m_Next)) {
        m_ParticipantStep = Step::Wait;
    } else {
        LoadSituation();
    }
}

void NormalGameStateWaitForParticipant::OnSendComplete() {
    Engine::Unimplemented();  // a packet that reached nobody counts as the peer's disconnection
}

bool NormalGameStateWaitForParticipant::ExecuteOnStay() {
    switch (m_ParticipantStep) {
        case Step::Wait: return true;
        case Step::Load: return false;
        case Step::WaitForAcceptance:
            if (InGameNet::IsStandAlone() || IsIgnoreNetwork()) {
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
    m_ParticipantStep = Step::Load;
    HideConnectingScreen();
    Engine::Unimplemented();  // the saved situation from the server, which then calls OnSituationLoaded
}

void NormalGameStateWaitForParticipant::OnSituationLoaded(BattleResultModel::BattleStatus status, bool isExistStepIn) {
    using Status = BattleResultModel::BattleStatus;
    Engine::Unimplemented();  // the characters hidden and the batter-next barrier's skip mark cleared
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
                    Engine::Unimplemented();  // the skip mark from the count, the fielders and runners reset
                } else {
                    m_Next = InGameState::GameSet;
                }
                break;
            case Status::GIVEUP_VISITOR:
            case Status::GIVEUP_HOME:
                Engine::Unimplemented();  // whether the user's side gave up
                break;
            default: break;
        }
    }
    m_ParticipantStep = Step::Wait;
}

void NormalGameStateWaitForParticipant::ExecuteOnTrans() {
    GlobalDataManager& global = *GlobalDataManager::I();
    if (global.PvpGameRandomSeed() != 0) {
        if (const Ref<InGameControlManager> control = InGameControlManager::I())
            control->SetRandomSeed(global.PvpGameRandomSeed());
        global.SetPvpGameRandomSeed(0);
    }
    Finish(m_Next, true);
}

void NormalGameStateWaitForParticipant::ExecuteOnExit() {
    Engine::Unimplemented();  // the characters shown, a checkpoint and both participant marks cleared
}

}  // namespace Korvex
