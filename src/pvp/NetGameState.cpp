#include "src/pvp/NetGameState.h"

#include <algorithm>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/TeamInfo.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeNet.h"

namespace Korvex {

namespace {

bool IsGameSet() {
    return InGameScoreManager::IsValid() && InGameScoreManager::I()->IsGameSet();
}

Network::SynchronizeScene SynchronizePacket(InGameState id, NetGameState::SynchronizeStatus status) {
    Network::SynchronizeScene packet;
    packet.StateId = static_cast<int32_t>(id);
    packet.MyStatus = static_cast<int32_t>(status);
    const UserControlType control =
        InGameManager::IsValid() ? InGameManager::I()->UserControlType() : UserControlType::Both;
    packet.ControlType = static_cast<int32_t>(control);
    return packet;
}

}  // namespace

bool NetGameState::HasHighPriorityThan(SynchronizeStatus status, SynchronizeStatus stored) {
    switch (status) {
        case SynchronizeStatus::Go: return true;
        case SynchronizeStatus::Wait: return stored != SynchronizeStatus::Go;
        case SynchronizeStatus::None: return stored == SynchronizeStatus::None;
    }
    return false;
}

void NetGameState::SendWait(InGameState requestedId) {
    if (!m_Net) return;
    m_Net->Send(SynchronizePacket(requestedId, SynchronizeStatus::Wait), NetFilter::Type::None, true, nullptr);
}

void NetGameState::SendGo(InGameState requestedId) {
    if (!m_Net) return;
    // The hub owns this handler, so the acknowledgement finds it through the hub.
    const Action onAck = [requestedId] {
        if (NetGameState* self = InGameNet::GameState()) self->SetStatus(requestedId, SynchronizeStatus::Go);
    };
    m_Net->Send(SynchronizePacket(requestedId, SynchronizeStatus::Go), NetFilter::Type::None, true, onAck);
}

void NetGameState::SetStatus(InGameState stateId, SynchronizeStatus status) {
    const auto found = std::find_if(m_SynchronizeCache.begin(), m_SynchronizeCache.end(),
                                    [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
    if (found == m_SynchronizeCache.end()) {
        m_SynchronizeCache.push_back({stateId, status});
    } else {
        found->Status = status;
    }
}

void NetGameState::ReceiveSynchronize(const Network::SynchronizeScene& packet) {
    const InGameState stateId = static_cast<InGameState>(packet.StateId);
    const SynchronizeStatus status = static_cast<SynchronizeStatus>(packet.MyStatus);
    const auto found = std::find_if(m_SynchronizeCache.begin(), m_SynchronizeCache.end(),
                                    [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
    if (found == m_SynchronizeCache.end()) {
        m_SynchronizeCache.push_back({stateId, status});
    } else if (HasHighPriorityThan(status, found->Status)) {
        found->Status = status;
    }
    if (!InGameManager::IsValid() || InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::None) return;
    const UserControlType control = static_cast<UserControlType>(packet.ControlType);
    Engine::Unimplemented();  // the opponent-status panel and the chat button told the opponent's control type
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->SetOpponentControlType(control);
}

NetGameState::SynchronizeStatus NetGameState::GetStatus(InGameState stateId) const {
    const auto found = std::find_if(m_SynchronizeCache.begin(), m_SynchronizeCache.end(),
                                    [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
    return found == m_SynchronizeCache.end() ? SynchronizeStatus::None : found->Status;
}

void NetGameState::ClearWaiting(InGameState stateId) {
    std::erase_if(m_SynchronizeCache, [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
}

void NetGameState::SendParticipant(ParticipantStatus status, Action onComplete) {
    if (!m_Net) return;
    Network::RealtimeBattleParticipant packet;
    packet.Status = status;
    const bool continued = GlobalDataManager::IsValid() && GlobalDataManager::I()->IsPvpContinuePlay();
    if (status == ParticipantStatus::NotifyWaiting && continued && InGameControlManager::IsValid())
        packet.Seed = InGameControlManager::I()->RandomSeedOrigin();
    m_Net->Send(packet, NetFilter::Type::None, true, std::move(onComplete));
}

void NetGameState::ReceiveParticipant(const Network::RealtimeBattleParticipant& participant) {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    switch (participant.Status) {
        case ParticipantStatus::AcceptToParticipate:
            if (digest) digest->SetIsAcceptedToParticipate(true);
            break;
        case ParticipantStatus::NotifyWaiting:
            if (digest) digest->SetIsRequestedForAcceptToParticipate(true);
            if (IsGameSet()) SendParticipant(ParticipantStatus::GameSet, nullptr);
            if (participant.Seed != 0 && GlobalDataManager::IsValid())
                GlobalDataManager::I()->SetPvpGameRandomSeed(participant.Seed);
            break;
        case ParticipantStatus::GameSet:
            if (InGameNet::IsValid()) InGameNet::I()->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
            break;
        case ParticipantStatus::GiveUp:
            if (InGameNet::IsValid()) InGameNet::I()->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
            if (const Ref<NormalGameManager> manager = NormalGameManager::I()) {
                manager->SetIsGiveupWin(true);
                manager->SetIsGiveupGame(true);
            }
            break;
    }
}

void NetGameState::SendGiveUp() {
    if (IsGameSet() || m_SendingGiveup || m_ReceivedGiveup || !m_Net) return;
    m_SendingGiveup = true;
    Network::GiveUp packet;
    packet.IsAccept = false;
    m_Net->Send(packet, NetFilter::Type::None, true, nullptr);
}

void NetGameState::ReceiveGiveUp(const Network::GiveUp& giveUp) {
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    if (IsGameSet() || (manager && manager->IsGiveupGame())) return;
    m_ReceivedGiveup = true;
    if (giveUp.IsAccept) {
        if (manager) manager->JumpGiveupLose();
        return;
    }
    // When both sides concede at once the away client accepts: the home client ignores the away client's request.
    const std::shared_ptr<TeamInfo> mine =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetMyTeamInfo() : nullptr;
    if (m_SendingGiveup && mine && mine->HomeOrAway() == HomeAway::HOME) return;
    Network::GiveUp answer;
    answer.IsAccept = true;
    if (!m_Net) return;
    m_Net->Send(answer, NetFilter::Type::None, true, [] {
        if (const Ref<NormalGameManager> won = NormalGameManager::I()) won->JumpGiveupWin();
    });
}

}  // namespace Korvex
