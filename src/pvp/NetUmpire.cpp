#include "src/pvp/NetUmpire.h"

#include <utility>

#include "src/pvp/RealtimeNet.h"

namespace Korvex {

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
