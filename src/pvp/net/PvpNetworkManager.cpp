/*
 * Passes the peer's room-matching packets from the realtime manager to the lobby's static store.
 * The manager subscribes when it is initialised, and `OnlineMatchingNet` copies each such packet
 * over the one before.
 */
#include "src/pvp/net/PvpNetworkManager.h"

#include "engine/base/Format.h"

namespace Korvex {

REGISTER(PvpNetworkManager)

void OnlineMatchingNet::Receive(Network::PacketType packetType, const Network::IPacketData& packet) {
    if (packetType != Network::PacketType::ONLINE_ROOM_MATCHING) {
        Engine::Log::Error(Engine::Format("default: packetType = {0}", Engine::EnumName(packetType)));
        return;
    }
    *s_Packet = static_cast<const Network::OnlineRoomMatch&>(packet);
}

void PvpNetworkManager::Initialize() {
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->Subscribe(this);
}

void PvpNetworkManager::OnDestroyed() {
    if (RealtimeManager::IsValid()) RealtimeManager::I()->Unsubscribe(this);
    SingletonComponent<PvpNetworkManager>::OnDestroyed();
}

void PvpNetworkManager::OnReceive(Network::PacketType type, const Network::IPacketData& packet) {
    // Filtering here keeps the other packet types out of `Receive`, which would log them as
    // errors.
    if (type == Network::PacketType::ONLINE_ROOM_MATCHING) OnlineMatchingNet::Receive(type, packet);
}

}  // namespace Korvex
