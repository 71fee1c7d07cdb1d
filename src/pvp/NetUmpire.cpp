#include "src/pvp/NetUmpire.h"

#include <utility>

#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/helpers/InGamePauseStateHelper.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/pvp/RealtimeNet.h"

namespace Korvex {

namespace {

/// The opponent's side of the match; none outside one.
std::optional<HomeAway> PeerSide() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> opponent = global ? global->GetOpponentTeamInfo() : nullptr;
    if (!opponent) return std::nullopt;
    return opponent->HomeOrAway();
}

/// Whether the player is one of the opponent's team: a peer changes his own players only.
bool IsPeerPlayer(uint64_t playerId) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> opponent = global ? global->GetOpponentTeamInfo() : nullptr;
    return opponent && opponent->IsMember(playerId);
}

}  // namespace

bool NetUmpire::SendUnableTimeSignal() {
    if (IsActionReserve(ActionReserveType::CALL_TIME)) return false;
    SetIsUnableTime(true);
    if (const Ref<RealtimeNet> net = InGameNet::Net()) {
        net->Send(Network::UnableTimeSignal(), NetFilter::Type::None, true, [] {
            if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnCallUnableTime();
        });
    }
    return true;
}

void NetUmpire::RecieveUnableTimeSignal(const Network::UnableTimeSignal&) {
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnCallUnableTime();
}

void NetUmpire::ReceiveActionReserve(const Network::ActionReserve& reserve, bool isMaster, bool isVsCom) {
    if (!isMaster || reserve.ActionType != ActionReserveType::CALL_TIME) return;
    Network::ActionReserveResult result;
    result.ActionType = reserve.ActionType;
    if (IsActionReserve(reserve.ActionType) || IsUnableTime()) {
        result.Ok = false;
    } else {
        StartReserveAction(reserve.ActionType);
        result.Ok = true;
    }
    SendActionReserveResult(result, true, isVsCom);
}

void NetUmpire::SendActionReserveResult(const Network::ActionReserveResult& result, bool isMaster, bool) {
    if (!isMaster) return;
    if (const Ref<RealtimeNet> net = InGameNet::Net()) net->Send(result, NetFilter::Type::None, true, nullptr);
}

void NetUmpire::ReceiveActionReserveResult(const Network::ActionReserveResult& result, bool isMaster, bool) {
    if (isMaster || result.ActionType != ActionReserveType::CALL_TIME) return;
    if (result.Ok) StartReserveAction(ActionReserveType::CALL_TIME);
    if (s_State->onResult) {
        const Callback<void(bool)> onResult = std::move(s_State->onResult);
        s_State->onResult = nullptr;
        onResult(result.Ok);
    }
}

void NetUmpire::RecieveCallTime(const Network::CallTime& callTime) {
    if (InGameNet::IsPriorityOrder() && IsUnableTime()) return;
    if (callTime.HomeOrAway != PeerSide()) return;
    if (const Ref<InGameEventManager> events = InGameEventManager::I())
        events->OnCallTime(callTime.HomeOrAway, callTime.Stop, false);
    if (callTime.Stop) {
        if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayUmpireSE(SoundId::Umpire::Time, false);
    }
}

void NetUmpire::RecievePlayerChange(const Network::PlayerChange& change) {
    const bool lists = change.InIds && !change.InIds->empty() && change.OutIds && !change.OutIds->empty();
    const auto type = static_cast<int>(change.ChangeType);
    const auto base = static_cast<int>(change.BaseType);
    if (!lists || type < 0 || type > static_cast<int>(OrderChangeType::Defense) || base < 0 ||
        base > static_cast<int>(BaseType::Third) || change.TeamSide != PeerSide() ||
        !IsPeerPlayer(change.InIds->front()) || !IsPeerPlayer(change.OutIds->front())) {
        Engine::Log::Warning("[Realtime:g]A substitution that is not the opponent's own is dropped");
        return;
    }
    const Ref<InGameOrderManager> order = InGameOrderManager::I();
    if (!order) return;
    OrderChangeInfo info;
    info.type = change.ChangeType;
    info.teamSide = change.TeamSide;
    info.inPlayer = change.InIds->front();
    info.outPlayer = change.OutIds->front();
    info.baseType = change.BaseType;
    order->RequestOrderChange(info);
}

void NetUmpire::SendActionReserve(const Network::ActionReserve& reserve, bool isMaster, bool isVsCom,
                                  Callback<void(bool)> onResult) {
    if (!isMaster && !isVsCom) {
        s_State->onResult = std::move(onResult);
        Network::ActionReserve packet;
        packet.ActionType = reserve.ActionType;
        if (const Ref<RealtimeNet> net = InGameNet::Net()) net->Send(packet, NetFilter::Type::None, true, nullptr);
        return;
    }
    // The master decides for itself, and a computer opponent never holds a reservation: the answer is local.
    const bool free = !IsActionReserve(reserve.ActionType);
    if (onResult) onResult(free);
}

void NetUmpire::SendCallTime(HomeAway homeOrAway, bool stop, Action onReceive) {
    Network::CallTime packet;
    packet.HomeOrAway = homeOrAway;
    packet.Stop = stop;
    if (const Ref<RealtimeNet> net = InGameNet::Net())
        net->Send(packet, NetFilter::Type::None, true, std::move(onReceive));
}

void NetUmpire::SendPlayerChange(OrderChangeType type, HomeAway homeaway, std::vector<uint64_t> inList,
                                 std::vector<uint64_t> outList, BaseType baseType) {
    Network::PlayerChange packet;
    packet.ChangeType = type;
    packet.TeamSide = homeaway;
    packet.InIds = std::move(inList);
    packet.OutIds = std::move(outList);
    packet.BaseType = baseType;
    if (const Ref<RealtimeNet> net = InGameNet::Net()) net->Send(packet, NetFilter::Type::None, true, nullptr);
}

}  // namespace Korvex
