#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

/// A receiver of the packets of the relay connection.
class IPacketListener {
public:
    virtual void OnReceive(Network::PacketType type, const Network::IPacketData& packet) = 0;

protected:
    ~IPacketListener() = default;
};

/// The relay connection of a real-time match: at most one, shared by the lobby and the match scene.
///
/// The relay transport itself is not built, so no connection is ever open: every query reads as not connected, a
/// send logs that there is no connection and returns 0, and closing does nothing.
class RealtimeManager final : public SingletonComponent<RealtimeManager> {
public:
    using AckCallback = std::function<void(const Network::Ack&)>;

    /// Whether a connection exists.
    bool Active() const { return false; }
    /// A connection exists and has been joined, so packets may go out.
    bool EnableSend() const { return false; }

    /// Adds a receiver of every packet but the relay's own; the same receiver may be added twice.
    void Subscribe(IPacketListener* listener);
    /// Removes the first subscription of `listener`.
    void Unsubscribe(IPacketListener* listener);

    /// Sends `data` to the peer `to`; with `promise` the relay acknowledges it to `onReceiveAck`. Returns the packet's
    /// sequence number, or 0 when nothing was sent (and then no acknowledgement comes).
    uint32_t Send(const Network::IPacketData& data, uint8_t to, bool promise, AckCallback onReceiveAck);

    /// Closes the connection with `code` and forgets it; nothing without a connection.
    void Close(int code);
    /// Closes the connection with FORCE.
    void Reset() { Close(Network::RealtimeCode::FORCE); }

    /// Ends the match on a failure of the own connection with the error `code`.
    void OnError(int code);
    /// The relay reports that the other member is gone or stopped answering.
    void OnTargetDisconnect(int code);

private:
    std::vector<IPacketListener*> m_Listeners;

    REFLECT(RealtimeManager, Component)
};

}  // namespace Korvex
