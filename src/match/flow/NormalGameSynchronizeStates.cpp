#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/InGameManager.h"
#include "src/match/flow/NormalGameStates.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/MatchEnums.h"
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
    Engine::Unimplemented();  // the normal game's twenty handlers of the match event bus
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
