/*
 * Settles time-outs and substitutions between the members of a match. A client that is not the
 * master asks for a time-out with ActionReserve; the master grants it unless time is already
 * reserved or closed for the pitch, and the answer reaches the asker's stored callback. CallTime
 * then announces the stop or the resumption. Incoming calls and substitutions are applied only if
 * they concern the sender's own side. The reservation and the closed-time flag exclude each other
 * on the master, which is why each is tested before the other is set.
 */
#include "src/pvp/NetUmpire.h"

#include <optional>
#include <utility>

#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/helpers/InGamePauseStateHelper.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/RealtimeNet.h"

namespace Korvex {

namespace {

/// The side of the member whose packet is being received: the opponent's, who changes his own players only; for a
/// referee, which plays both sides from the members' packets, the side of the member who sent it (the host's side is
/// its own). None outside a match, or for a packet of neither member.
std::optional<HomeAway> SenderSide() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return std::nullopt;
    if (MatchNet::IsReferee()) {
        const Ref<RealtimeManager> realtime = RealtimeManager::I();
        // Zero stands for no known sender and falls out at the next test.
        const uint8_t sender = realtime ? realtime->TapeSender() : uint8_t{0};
        if (sender != 1 && sender != 2) return std::nullopt;
        // Sender 1 is the host, whose side is this instance's own; sender 2 is the opponent. The
        // cast relies on team indices and HomeAway sharing their numbers.
        return static_cast<HomeAway>(sender == 1 ? global->GetMyTeamIndex() : global->GetOppoentTeamIndex());
    }
    const std::shared_ptr<TeamInfo> opponent = global->GetOpponentTeamInfo();
    if (!opponent) return std::nullopt;
    return opponent->HomeOrAway();
}

/// Whether the player is one of the sender's team: a member changes his own players only.
bool IsSendersPlayer(HomeAway side, uint64_t playerId) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without global data or a team the answer is false, so a substitution is refused when it
    // cannot be checked.
    const std::shared_ptr<TeamInfo> team = global ? global->GetTeamInfo(side) : nullptr;
    return team && team->IsMember(playerId);
}

/// Whether the member who receives the packet is the one who decides on time-outs, the fielding side: for a referee
/// the member who did not send it, who fields where the sender bats.
bool ReceiverDecides() {
    if (!MatchNet::IsReferee()) return InGameNet::IsPriorityOrder();
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    const uint8_t sender = realtime ? realtime->TapeSender() : uint8_t{0};
    // Seen from the host, so a packet from member 1 is received by the other one and the answer
    // flips. If the host is fielding, a packet from 1 gives false and one from 2 gives true.
    return sender == 1 ? !InGameNet::IsPriorityOrder() : InGameNet::IsPriorityOrder();
}

}  // namespace

bool NetUmpire::SendUnableTimeSignal() {
    // A time-out already granted wins over the pitch: false tells the caller that time was not
    // closed and no signal went out.
    if (IsActionReserve(ActionReserveType::CALL_TIME)) return false;
    // Set before the packet leaves, so a reservation that arrives while the acknowledgement is
    // pending is already refused by ReceiveActionReserve.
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
    // The first to ask wins: a second request while the reservation stands gets Ok = false, as
    // does one that arrives after the pitch has closed time.
    if (IsActionReserve(reserve.ActionType) || IsUnableTime()) {
        result.Ok = false;
    } else {
        // Reserved before the answer is sent, so that the master cannot start a pitch between
        // granting the time-out and hearing the call.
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
    // The master skips this, having started its reservation when it granted the request.
    if (isMaster || result.ActionType != ActionReserveType::CALL_TIME) return;
    if (result.Ok) StartReserveAction(ActionReserveType::CALL_TIME);
    if (s_State->onResult) {
        // Taken out and cleared before it is called: the callback may reserve again and store a
        // new one, which clearing afterwards would wipe out. A repeated answer finds no callback
        // and calls nothing.
        const Callback<void(bool)> onResult = std::move(s_State->onResult);
        s_State->onResult = nullptr;
        onResult(result.Ok);
    }
}

void NetUmpire::RecieveCallTime(const Network::CallTime& callTime) {
    // Settles a call that crossed the closing signal on its way: on the deciding side the pitch
    // goes first.
    if (ReceiverDecides() && IsUnableTime()) return;
    // An empty optional never equals a side, so a call from an unknown sender is dropped here too.
    if (callTime.HomeOrAway != SenderSide()) return;
    if (const Ref<InGameEventManager> events = InGameEventManager::I())
        events->OnCallTime(callTime.HomeOrAway, callTime.Stop, false);
    if (callTime.Stop) {
        if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayUmpireSE(SoundId::Umpire::Time, false);
    }
}

void NetUmpire::RecievePlayerChange(const Network::PlayerChange& change) {
    // Both lists are optional on the wire; absent and empty are refused alike, because front()
    // below needs an element.
    const bool lists = change.InIds && !change.InIds->empty() && change.OutIds && !change.OutIds->empty();
    const auto type = static_cast<int>(change.ChangeType);
    const auto base = static_cast<int>(change.BaseType);
    const std::optional<HomeAway> side = SenderSide();
    // The order matters: `lists` and `side` are tested before front() and *side are evaluated, and
    // the short circuit keeps those from running on empty values.
    if (!lists || type < 0 || type > static_cast<int>(OrderChangeType::Defense) || base < 0 ||
        base > static_cast<int>(BaseType::Third) || !side || change.TeamSide != *side ||
        !IsSendersPlayer(*side, change.InIds->front()) || !IsSendersPlayer(*side, change.OutIds->front())) {
        Engine::Log::Warning("[Realtime:g]A substitution that is not the opponent's own is dropped");
        return;
    }
    const Ref<InGameOrderManager> order = InGameOrderManager::I();
    if (!order) return;
    OrderChangeInfo info;
    info.type = change.ChangeType;
    info.teamSide = change.TeamSide;
    // One player for one: with InIds 12, 15 and OutIds 7, player 12 replaces 7 and 15 is ignored,
    // which is why only the front ids were checked.
    info.inPlayer = change.InIds->front();
    info.outPlayer = change.OutIds->front();
    info.baseType = change.BaseType;
    order->RequestOrderChange(info);
}

void NetUmpire::SendActionReserve(const Network::ActionReserve& reserve, bool isMaster, bool isVsCom,
                                  Callback<void(bool)> onResult) {
    if (!isMaster && !isVsCom) {
        // Kept until ReceiveActionReserveResult runs it. There is one slot, so a new request
        // replaces a callback still waiting.
        s_State->onResult = std::move(onResult);
        Network::ActionReserve packet;
        packet.ActionType = reserve.ActionType;
        if (const Ref<RealtimeNet> net = InGameNet::Net()) net->Send(packet, NetFilter::Type::None, true, nullptr);
        return;
    }
    // The master decides for itself, and a computer opponent never holds a reservation: the answer is local.
    const bool free = !IsActionReserve(reserve.ActionType);
    // Here the callback runs before this method returns, whereas a request to the peer is answered
    // later; callers must cope with both.
    if (onResult) onResult(free);
}

// `onReceive` runs once the peer has acknowledged the call. The peer drops it unless `homeOrAway`
// is the sender's own side.
void NetUmpire::SendCallTime(HomeAway homeOrAway, bool stop, Action onReceive) {
    Network::CallTime packet;
    packet.HomeOrAway = homeOrAway;
    packet.Stop = stop;
    if (const Ref<RealtimeNet> net = InGameNet::Net())
        net->Send(packet, NetFilter::Type::None, true, std::move(onReceive));
}

// RecievePlayerChange takes only the first id of each list and refuses empty lists, so both need
// at least one player of the sender's own team.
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
