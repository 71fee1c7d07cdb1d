#pragma once

#include <optional>

#include "engine/base/Reset.h"
#include "src/core/base/SingletonComponent.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/pvp/RealtimeManager.h"

namespace Korvex {

/// The last room-matching packet of the peer: its entrance, readiness and user id. The lobby clears the entrance
/// before every connect.
class OnlineMatchingNet {
public:
    static Network::OnlineRoomMatch& OnlineRoomMatchPacket() { return *s_Packet; }
    static void Receive(Network::PacketType packetType, const Network::IPacketData& packet);
    static void OnDisconnected() {}

private:
    static inline constinit Engine::Resettable<Network::OnlineRoomMatch> s_Packet;
};

/// The lobby's receiver of the relay's packets and the sender of its requests, subscribed from its creation to its
/// destruction.
class PvpNetworkManager final : public SingletonComponent<PvpNetworkManager>, public IPacketListener {
public:
    void OnReceive(Network::PacketType type, const Network::IPacketData& packet) override;

    /// A lobby request with the common handling of errors, without request options.
    template <class T, Network::ApiRequest Api>
    static void Request(const Api& request, ResponseCallback<T> onComplete) {
        if (const Ref<AppNetworkManager> network = AppNetworkManager::I())
            network->Request<T>(request, std::move(onComplete));
    }

    void OnDestroyed() override;

protected:
    void Initialize() override;

    REFLECT(PvpNetworkManager, Component)
};

}  // namespace Korvex
