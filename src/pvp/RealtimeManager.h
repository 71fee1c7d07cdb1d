#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "src/core/base/SingletonComponent.h"
#include "src/match/online/IMatchRelay.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

namespace Network {
class WebSocket;
struct Packet;
}  // namespace Network

class RefereeTape;

/// A receiver of the packets of the relay connection.
class IPacketListener {
public:
    virtual void OnReceive(Network::PacketType type, const Network::IPacketData& packet) = 0;
    /// The match's packets wait for a receiver that takes them, so that none that arrives before the match is ready
    /// is lost.
    virtual bool TakesMatchPackets() const { return false; }

protected:
    ~IPacketListener() = default;
};

/// The relay connection of a real-time match: at most one, shared by the lobby and the match scene. It lives on the
/// system object, so it outlives both.
///
/// It opens the connection with the matched room's keys, sends packets to the peer, the room or everybody, hands
/// each received packet to its receivers, and turns the relay's reports of a lost peer and the connection's own
/// failures into the error dialogs and scene jumps.
class RealtimeManager final : public SingletonComponent<RealtimeManager>, public IMatchRelay {
public:
    using AckCallback = std::function<void(const Network::Ack&)>;

    RealtimeManager();
    ~RealtimeManager() override;

    /// Whether a connection exists, or a tape is played.
    bool Active() const override { return m_WebSocket || m_Tape; }
    /// A connection exists and has been joined, so packets may go out.
    bool EnableSend() const;
    /// The connection's `WebSocket::ConnectionStatus`; NONE without one.
    int ConnectionStatus() const;
    std::string RelayServer() const;
    uint32_t Room() const;
    uint8_t From() const;
    uint64_t SendCount() const;
    uint64_t ReceiveCount() const;

    /// Adds a receiver of every packet but the relay's own; the same receiver may be added twice.
    void Subscribe(IPacketListener* listener);
    /// Removes the first subscription of `listener`.
    void Unsubscribe(IPacketListener* listener);

    /// Opens the connection to the room. False, with the reason logged, when one is open already or a key has the
    /// wrong size.
    bool Connect(const std::string& relayServer, uint32_t roomId, uint8_t fromId, Engine::ByteView sessionKey,
                 Engine::ByteView cipherKey, Engine::ByteView hmacKey);

    /// Sends `data` to the peer `to`; with `promise` the relay acknowledges it to `onReceiveAck`. Returns the packet's
    /// sequence number, or 0 when nothing was sent (and then no acknowledgement comes).
    uint32_t Send(const Network::IPacketData& data, uint8_t to, bool promise, AckCallback onReceiveAck);
    uint32_t SendBroadcast(const Network::IPacketData& data, bool promise, AckCallback onReceiveAck);
    uint32_t SendToRoom(const Network::IPacketData& data, bool promise, AckCallback onReceiveAck);

    /// Closes the connection with `code` and forgets it; nothing without a connection.
    void Close(int code) override;
    /// Closes the connection with FORCE.
    void Reset() override { Close(Network::RealtimeCode::FORCE); }

    /// Plays the match from what the relay carried of a room, both ways, in place of a connection: this client is a
    /// referee that plays both members' packets and sends nothing. What it would send is dropped, and a promised
    /// packet is taken as acknowledged at the next frame, but for a barrier's Go, which passes when the tape's does.
    void PlayTape(std::unique_ptr<RefereeTape> tape);
    /// Hands the tape that it plays back, as it is, to be played again later: a referee that sets its match up again
    /// keeps the tape while the old match's scene, which closes the relay as it goes, is left.
    std::unique_ptr<RefereeTape> TakeTape();
    /// A tape is played.
    bool IsRefereeing() const { return static_cast<bool>(m_Tape); }
    RefereeTape* Tape() const { return m_Tape.get(); }
    /// While a taped packet is handed to the receivers, its sender's peer id; 0 otherwise.
    uint8_t TapeSender() const { return m_TapeSender; }

    /// Ends the match on a failure of the own connection with the error `code`.
    void OnError(int code) override;
    /// Ends the match on the error SYNC_TIMEOUT.
    void OnSyncTimeout() override { OnError(Network::RealtimeCode::SYNC_TIMEOUT); }
    void AwaitPeer() override;
    /// A referee plays the host's side: its own Go at a barrier is the host's.
    void AwaitPeerAtBarrier(int32_t sentState, int32_t awaitedState, bool goSender) override;
    /// The relay reports that the other member is gone or stopped answering.
    void OnTargetDisconnect(int code);

    /// What the lobby does when the connection is gone after its error dialog; without it the app goes home.
    void SetLobbyDisconnected(Action onDisconnected) { m_LobbyDisconnected = std::move(onDisconnected); }

    void OnFrame() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    void Dispatch(const Network::Packet& packet);
    void Deliver(Network::PacketType type, const Network::IPacketData& body);
    bool HasMatchListener() const;
    void LobbyDisconnected();

    std::shared_ptr<Network::WebSocket> m_WebSocket;
    std::unique_ptr<RefereeTape> m_Tape;
    /// The acknowledgements that the tape answers at the next frame.
    std::vector<std::pair<AckCallback, Network::Ack>> m_TapeAcks;
    uint32_t m_TapeSequence = 0;
    uint8_t m_TapeSender = 0;
    std::vector<IPacketListener*> m_Listeners;
    /// Match packets that arrived before the match took them, in order.
    std::deque<std::shared_ptr<const Network::IPacketData>> m_Held;
    Action m_LobbyDisconnected;

    REFLECT(RealtimeManager, Component)
};

}  // namespace Korvex
