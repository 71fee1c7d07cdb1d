#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebSocketClient.h"
#include "engine/reflect/Enum.h"
#include "src/pvp/net/Packet.h"

namespace Korvex::Network {

/// One client connection to a relay room: it opens the socket, joins the room, numbers what it sends, keeps promise
/// packets until the relay acknowledges them and resends them, acknowledges the promise packets it receives and drops
/// their duplicates, and hands received packets to the main thread, one per update.
///
/// Frames are built and sent in order on one sender thread; received frames are decrypted and decoded on the
/// socket's thread. The owner drives `OnUpdate` on the main thread, where every callback runs; a callback may close
/// the connection and drop it, so the owner keeps it alive until `OnUpdate` returns.
///
/// A received game packet counts only when it comes from the peer and is addressed to this client or to all, and a
/// packet without a body is dropped before it is acknowledged.
///
/// A socket that breaks, or closes unasked, once the room is joined is opened again: after `RECONNECT_INTERVAL`, and
/// again after each try that fails, up to `MaxErrorCount` tries in a row with nothing received and `ReconnectLimitMs`
/// from the break, past which the connection fails as any socket error would. The reopened socket says `NOOP` in place
/// of the join, by which the relay takes it as this member's again, even a relay started again meanwhile; then the
/// acknowledgements of the latest promise packets taken from the peer, which the relay may have lost with the broken
/// socket, so that the peer has them ahead of what this client sent after taking them. What was sent while the socket
/// was down, or after the new one opened and before it said `NOOP`, waits, and goes out behind them in order, with
/// every promise packet that went out on the broken socket and was not acknowledged, so that nothing is lost, nothing
/// goes out of order and nothing is sent twice but promises, which the peer takes once. The status stays CONNECTING
/// meanwhile, so that the game sends on.
///
/// The game bounds what it waits for here by limits of game time, so on the virtual clock the frames wait for it as
/// for a load (see `Engine::PendingWork`): for the opening and the join's acknowledgement, for the relay's answer to
/// each promise packet, and for a frame of a peer that is there while the game says it awaits one. Each wait has a
/// limit of wall time, and a peer that has not shown itself, or has gone, is not waited for.
class WebSocket {
public:
    static constexpr uint8_t TargetBroadcast = 255;
    static constexpr uint8_t TargetRoom = 254;
    static constexpr int HEART_BEAT_INTERVAL = 2000;
    static constexpr int TCP_SEND_TIME_OUT_MS = 20000;
    static constexpr int TCP_RECEIVE_TIME_OUT_MS = 20000;
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr float RESEND_INTERVAL = 4.0F;
    /// Socket errors in a row, with nothing received between them, answered with a reopen instead of a failure: with
    /// a try every `RECONNECT_INTERVAL` while the relay refuses, some 16 s, in which a server that stops starts again.
    static constexpr int MaxErrorCount = 8;
    /// Seconds between a break of the socket (or a reconnect's close) and its reopening, and between tries.
    static constexpr float RECONNECT_INTERVAL = 2.0F;
    /// The longest a reconnect may take from the break until the socket is open again, past which it fails: short of
    /// the match's barrier, which gives up after 20 s.
    static constexpr int ReconnectLimitMs = 18000;
    static constexpr size_t ResendSize = 10;
    static constexpr size_t PacketQueueSize = 10;
    static constexpr size_t PromiseLogSize = 100;
    /// The latest promise packets taken from the peer whose acknowledgements a reopened socket says again: a pitch's
    /// packets and barriers, some eight promises, each way.
    static constexpr size_t AcknowledgedAgain = 8;
    static constexpr uint32_t kCounterLimit = 1U << 24;
    /// The longest wall time that the opening and join hold the virtual clock: the lobby's limit for them.
    static constexpr int JoinHoldMs = 10000;
    /// The longest wall time that a promise packet holds it for the relay's answer: the wait before it is resent.
    static constexpr int AnswerHoldMs = static_cast<int>(RESEND_INTERVAL * 1000);

    NESTED_ENUM(ConnectionStatus, int, NONE, OPENING, CONNECTING, CLOSING, CLOSED, ERROR)

    using AckCallback = std::function<void(const Ack&)>;
    struct Callbacks {
        std::function<void()> onJoin;
        std::function<void(const Packet&)> onReceivePacket;
        std::function<void()> onError;
    };

    /// Starts opening `relayServer`; null with the reason in `error` when a key has the wrong size.
    static std::shared_ptr<WebSocket> Make(const std::string& relayServer, uint32_t room, uint8_t from,
                                           Engine::ByteView sessionKey, Engine::ByteView cipherKey,
                                           Engine::ByteView hmacKey, Callbacks callbacks,
                                           Engine::WebSocketClient::Options socketOptions, std::string& error);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Main thread, once a frame, with the real time in seconds.
    void OnUpdate(double now);
    /// Queues a packet for `to` and returns its sequence number. Only a promise packet takes `onReceiveAck`.
    uint32_t Send(std::shared_ptr<const IPacketData> data, uint8_t to, bool promise, AckCallback onReceiveAck);
    /// Closes with a close code; the reason is its name with blanks for underscores.
    void Close(int code);
    void SetPause(bool isPause);
    /// Main thread. The game waits for a frame of the peer: when the peer has shown itself and not left, the next
    /// frame on the virtual clock waits until one arrives, or for at most `longest` of wall time.
    void AwaitPeer(std::chrono::milliseconds longest);

    ConnectionStatus CurrentConnectionStatus() const;
    const std::string& RelayServer() const;
    uint32_t Room() const;
    uint8_t From() const;
    uint64_t SendCount() const;
    uint64_t ReceiveCount() const;
    bool SocketOpen() const;
    /// The socket is being opened again: a reopen is scheduled or under way, and what is sent waits for it.
    bool Reconnecting() const;
    /// Closes the socket with NORMAL and opens it again after `RECONNECT_INTERVAL`, keeping the room. Only once joined;
    /// false otherwise.
    bool Reconnect();
    /// Promise packets still waiting for their acknowledgement.
    size_t ResendCount() const;

    /// For tests: the waits of a reconnect are this share of their length (1 by default), so that its tries run in a
    /// moment. The bounds in tries and time scale with them.
    static void PaceReconnectsForTests(float share);

    /// The next counter after `counter`: 1 to 2^24 - 1, never 0.
    static uint32_t NextCounter(uint32_t counter) { return counter + 1 >= kCounterLimit ? 1 : counter + 1; }

private:
    struct Shared;
    explicit WebSocket(std::shared_ptr<Shared> shared);
    void ExecutePacket(const Packet& packet);

    std::shared_ptr<Shared> m_Shared;
};

}  // namespace Korvex::Network
