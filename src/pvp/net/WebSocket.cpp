#include "src/pvp/net/WebSocket.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/PendingWork.h"
#include "src/pvp/net/RealtimeCipher.h"

namespace Korvex::Network {
namespace {

/// The relay's own packets: every other type is a game or lobby packet from the peer.
bool IsRelayPacket(PacketType type) {
    return type == PacketType::ACK || type == PacketType::JOIN || type == PacketType::DISCONNECT ||
           type == PacketType::NOOP;
}

/// A close that the relay or the client asked for, with its reason; any other ends a socket that broke off.
bool IsAskedClose(int code) {
    return code == 1000 || code == 1003 || (code >= RealtimeCode::NORMAL && code <= RealtimeCode::SYNC_TIMEOUT);
}

/// The share of their length that a reconnect's waits take: 1 but in tests.
std::atomic<float> g_ReconnectPace = 1.0F;

std::chrono::milliseconds Paced(double milliseconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(milliseconds * g_ReconnectPace.load()));
}

std::string CloseReason(int code) {
    std::string text = RealtimeCode::Name(code);
    std::ranges::replace(text, '_', ' ');
    return text;
}

}  // namespace

/// One entry of the resend list.
struct Resend {
    uint32_t sequence = 0;
    double sendTime = 0;
    WebSocket::AckCallback onReceiveAck;
    /// Absent until the sender thread has built the frame.
    std::optional<Engine::Bytes> bytes;
};

/// A frame that found the socket down while it was being opened again: it goes out once it is open.
struct HeldFrame {
    Engine::Bytes bytes;
    /// The promise packet's sequence; none for a packet that is not promised.
    std::optional<uint32_t> promise;
};

/// What the socket's thread, the sender thread and the main thread share. Locks nest in the order receive queue,
/// resend list, client.
struct WebSocket::Shared {
    using Clock = std::chrono::steady_clock;

    std::string relayServer;
    uint32_t room = 0;
    uint8_t from = 0;
    std::unique_ptr<RealtimeCipher> cipher;
    Callbacks callbacks;
    Engine::WebSocketClient::Options socketOptions;

    std::atomic<ConnectionStatus> status = ConnectionStatus::NONE;
    std::atomic<bool> callError = false;
    std::atomic<int> errorCount = 0;
    std::atomic<uint64_t> sendCount = 0;
    std::atomic<uint64_t> receiveCount = 0;
    std::atomic<double> nowTime = 0;

    std::mutex sequenceLock;
    uint32_t currentSequence = 0;

    std::mutex queueLock;
    std::deque<Packet> receiveQueue;

    std::recursive_mutex resendLock;
    std::list<Resend> resendList;

    std::mutex clientLock;
    std::unique_ptr<Engine::WebSocketClient> client;
    /// The number of the client object's attempt: the handlers of an earlier one, whose socket is gone, are not heard.
    std::atomic<uint64_t> attempt = 1;
    /// Under the client's lock: what was sent while the socket was down, in order.
    std::deque<HeldFrame> held;
    /// The socket is being opened again; what is sent waits in `held`.
    std::atomic<bool> reconnecting = false;
    /// When the socket broke, for the bound of a reconnect; 0 while it has not, or something was received since.
    std::atomic<int64_t> brokeAt = 0;
    std::weak_ptr<Shared> self;

    std::mutex senderLock;
    std::condition_variable senderWake;
    std::deque<Packet> outgoing;
    bool stopSender = false;
    /// When the sender opens the socket again; none while no reopen is scheduled.
    std::optional<Clock::time_point> reopenAt;
    /// A close asked for while packets were still to go out: the sender closes once they have left.
    std::optional<int> closeAfterSending;
    /// The sender has taken a packet from the queue and not yet handed it to the client.
    bool sending = false;
    std::thread sender;

    /// Main thread only.
    std::deque<uint32_t> promiseLog;
    /// Under the resend list's lock: the latest promise packets of the peer taken, whose acknowledgements a reopened
    /// socket says again before anything else, as the relay may have lost them with the broken socket.
    std::deque<uint32_t> taken;

    /// What holds the virtual clock. The lock is taken last, after any other.
    std::mutex holdLock;
    /// From the opening until the join's acknowledgement or the connection's end.
    Engine::PendingWork::Ticket joining;
    /// Promise packets' sequences, each until the relay's answer arrives or the connection ends.
    std::vector<std::pair<uint32_t, Engine::PendingWork::Ticket>> answers;
    std::atomic<uint32_t> joinSequence = 0;
    /// Held while the game awaits a frame of the peer, until one arrives or the connection ends.
    Engine::PendingWork::Ticket peerFrame;
    /// A frame of the peer has arrived, and no word of his departure since.
    std::atomic<bool> peerPresent = false;
    /// Held while the socket is opened again, from the main thread's first update after the break until it is open.
    Engine::PendingWork::Ticket reopening;
    /// Main thread only: a hold for the reopen has been begun for the reconnect under way.
    bool reopenHeld = false;

    /// Ends the waits for what this connection can no longer bring.
    void EndHolds() {
        Engine::PendingWork::Ticket join;
        Engine::PendingWork::Ticket peer;
        Engine::PendingWork::Ticket reopen;
        std::vector<std::pair<uint32_t, Engine::PendingWork::Ticket>> answered;
        {
            const std::lock_guard lock(holdLock);
            join = std::exchange(joining, {});
            peer = std::exchange(peerFrame, {});
            reopen = std::exchange(reopening, {});
            answered = std::exchange(answers, {});
        }
        join.Complete();
        peer.Complete();
        reopen.Complete();
        for (const auto& [sequence, ticket] : answered) ticket.Complete();
    }

    void EndHold(Engine::PendingWork::Ticket Shared::* hold) {
        Engine::PendingWork::Ticket ticket;
        {
            const std::lock_guard lock(holdLock);
            ticket = std::exchange(this->*hold, {});
        }
        ticket.Complete();
    }

    /// Sends a frame. While the socket is opened again, a first send waits for it in `held` and a resend goes with
    /// the promise packets that the reopened socket sends again: until it has said `NOOP` the relay takes nothing of
    /// it as this member's, and nothing may go out ahead of what waited, even once the new socket is open.
    void SendInternal(const Engine::Bytes& frame, bool first = false, std::optional<uint32_t> promise = std::nullopt) {
        const std::lock_guard lock(clientLock);
        if (!reconnecting.load() && client && client->IsOpen() && client->Send(frame)) {
            ++sendCount;
            return;
        }
        if (first && reconnecting.load()) held.push_back({frame, promise});
    }

    void SendProcess(const Packet& packet) {
        const Engine::Bytes frame = cipher->Encrypt(packet.Sequence, packet.Serialize());
        // A promise's frame is kept and handed over in one step, so that a reopen finds it either sent before or
        // waiting, and sends it once in its place.
        const std::lock_guard lock(resendLock);
        if (packet.Promise) {
            const auto found = std::ranges::find(resendList, packet.Sequence, &Resend::sequence);
            if (found != resendList.end()) found->bytes = frame;
        }
        SendInternal(frame, true, packet.Promise ? std::optional(packet.Sequence) : std::nullopt);
    }

    /// The client's handlers for attempt `number`: those of an attempt that has been replaced are not heard.
    Engine::WebSocketClient::Handlers HandlersOf(uint64_t number) {
        const std::weak_ptr<Shared> weak = self;
        Engine::WebSocketClient::Handlers handlers;
        const auto current = [weak, number]() -> std::shared_ptr<Shared> {
            std::shared_ptr<Shared> shared = weak.lock();
            return shared && shared->attempt.load() == number ? shared : nullptr;
        };
        handlers.onOpen = [current] {
            if (const std::shared_ptr<Shared> shared = current()) shared->OnOpen(shared);
        };
        handlers.onMessage = [current](Engine::Bytes frame) {
            if (const std::shared_ptr<Shared> shared = current()) shared->OnMessage(frame);
        };
        handlers.onClose = [current](int code, std::string reason) {
            if (const std::shared_ptr<Shared> shared = current()) shared->OnClose(code, reason);
        };
        handlers.onError = [current](std::string reason) {
            if (const std::shared_ptr<Shared> shared = current()) shared->OnSocketError(reason);
        };
        return handlers;
    }

    /// On the sender thread: a new client object in place of the broken one, which goes outside the lock (its
    /// handlers may be waiting for it).
    void Reopen() {
        std::unique_ptr<Engine::WebSocketClient> old;
        {
            const std::lock_guard lock(clientLock);
            old = std::move(client);
            const uint64_t number = ++attempt;
            client = Engine::WebSocketClient::Open(relayServer, HandlersOf(number), socketOptions);
        }
        old.reset();
    }

    /// Schedules a reopen of the broken socket; false where the room is not joined, the connection is closing, or the
    /// reconnect's bound has run out, and it fails.
    bool ScheduleReopen(const std::string& reason) {
        if (status.load() != ConnectionStatus::CONNECTING) return false;
        const std::lock_guard lock(senderLock);
        if (stopSender || closeAfterSending) return false;
        const int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
        int64_t broke = 0;
        brokeAt.compare_exchange_strong(broke, now);
        broke = brokeAt.load();
        if (reopenAt) return true;
        if (errorCount.load() >= MaxErrorCount || now - broke > Paced(ReconnectLimitMs).count()) {
            Engine::Log::Warning(
                Engine::Format("[WebSocket:g]The relay could not be reached again in {0} tries, {1} ms",
                               errorCount.load(), now - broke));
            return false;
        }
        const int tries = ++errorCount;
        reconnecting = true;
        reopenAt = Clock::now() + Paced(RECONNECT_INTERVAL * 1000.0);
        Engine::Log::Warning(
            Engine::Format("[WebSocket:g]The relay connection broke ({0}): it opens again in {1} s, try "
                           "{2} of {3}",
                           reason, RECONNECT_INTERVAL, tries, MaxErrorCount));
        senderWake.notify_one();
        return true;
    }

    /// The socket opened again: `NOOP` first, by which the relay takes it as this member's, then the acknowledgements
    /// of the latest promises taken from the peer, then every promise packet that went out on the broken socket
    /// unacknowledged, in order, then what waited for it, in order. The peer's client, whose promise the relay may not
    /// have answered before it broke, so has its answer ahead of anything that this client sent after taking it (a
    /// pitch's answer before the swing that met the pitch), as without the break.
    void Reopened() {
        uint32_t sequence = 0;
        {
            const std::lock_guard lock(sequenceLock);
            currentSequence = NextCounter(currentSequence);
            sequence = currentSequence + (static_cast<uint32_t>(from) << 24);
        }
        const Packet noop(room, from, from, false, sequence, std::make_shared<Noop>());
        const Engine::Bytes noopFrame = cipher->Encrypt(sequence, noop.Serialize());
        size_t again = 0;
        size_t waited = 0;
        {
            const std::lock_guard resendHeld(resendLock);
            const std::lock_guard lock(clientLock);
            if (!client || !client->IsOpen() || !client->Send(noopFrame)) return;
            ++sendCount;
            for (const uint32_t promised : taken) {
                auto ack = std::make_shared<Ack>();
                ack->Sequence = promised;
                ack->Count = 1;
                const std::lock_guard numbering(sequenceLock);
                currentSequence = NextCounter(currentSequence);
                const uint32_t number = currentSequence + (static_cast<uint32_t>(from) << 24);
                const Packet again(room, from, TargetRoom, false, number, std::move(ack));
                if (client->Send(cipher->Encrypt(number, again.Serialize()))) ++sendCount;
            }
            const auto isHeld = [this](uint32_t promised) {
                return std::ranges::any_of(held,
                                           [promised](const HeldFrame& frame) { return frame.promise == promised; });
            };
            for (Resend& entry : resendList) {
                if (!entry.bytes || isHeld(entry.sequence)) continue;
                if (client->Send(*entry.bytes)) ++sendCount;
                entry.sendTime = nowTime.load();
                ++again;
            }
            for (const HeldFrame& frame : held) {
                if (client->Send(frame.bytes)) ++sendCount;
                ++waited;
            }
            held.clear();
            reconnecting = false;
        }
        Engine::Log::Warning(
            Engine::Format("[WebSocket:g]The relay connection is open again: {0} promises sent again, "
                           "{1} packets that waited",
                           again, waited));
        EndHold(&Shared::reopening);
    }

    /// A reconnect that will not be: what waited for it is dropped.
    void EndReconnect() {
        {
            const std::lock_guard lock(senderLock);
            reopenAt.reset();
        }
        const std::lock_guard lock(clientLock);
        reconnecting = false;
        held.clear();
    }

    void RunSender() {
        while (true) {
            Packet packet;
            std::optional<int> close;
            bool reopen = false;
            {
                std::unique_lock lock(senderLock);
                const auto due = [this] { return reopenAt && Clock::now() >= *reopenAt; };
                const auto ready = [&] {
                    return stopSender || !outgoing.empty() || closeAfterSending.has_value() || due();
                };
                if (reopenAt) {
                    senderWake.wait_until(lock, *reopenAt, ready);
                } else {
                    // A reopen scheduled meanwhile is waited for above, to its time.
                    senderWake.wait(lock, [&] { return ready() || reopenAt.has_value(); });
                }
                if (!ready()) continue;
                if (!outgoing.empty()) {
                    packet = std::move(outgoing.front());
                    outgoing.pop_front();
                    sending = true;
                } else if (closeAfterSending) {
                    close = std::exchange(closeAfterSending, std::nullopt);
                } else if (!stopSender) {
                    reopenAt.reset();
                    reopen = true;
                } else {
                    return;
                }
            }
            if (reopen) {
                Reopen();
                continue;
            }
            if (close) {
                CloseClient(*close);
                continue;
            }
            SendProcess(packet);
            const std::lock_guard lock(senderLock);
            sending = false;
        }
    }

    void CloseClient(int code) {
        const std::lock_guard lock(clientLock);
        if (client) client->Close(code, CloseReason(code));
    }

    uint32_t Send(std::shared_ptr<const IPacketData> data, uint8_t to, bool promise, AckCallback onReceiveAck,
                  Engine::PendingWork::Ticket answer = {}) {
        if (!promise && onReceiveAck) {
            Engine::Log::Error("onReceiveAck can not set");
            return 0;
        }
        uint32_t sequence = 0;
        {
            const std::lock_guard lock(sequenceLock);
            currentSequence = NextCounter(currentSequence);
            sequence = currentSequence + (static_cast<uint32_t>(from) << 24);
        }
        if (promise) {
            const std::lock_guard lock(resendLock);
            resendList.push_back({sequence, nowTime.load(), std::move(onReceiveAck), std::nullopt});
        }
        if (promise) {
            const std::lock_guard lock(holdLock);
            answers.emplace_back(sequence, std::move(answer));
        }
        {
            const std::lock_guard lock(senderLock);
            outgoing.emplace_back(room, from, to, promise, sequence, std::move(data));
        }
        senderWake.notify_one();
        return sequence;
    }

    /// `mayReopen`: the socket broke, or closed unasked, and may be opened again.
    void Error(bool retryable, const std::string& reason, bool mayReopen = false) {
        if (retryable && mayReopen && ScheduleReopen(reason)) return;
        EndReconnect();
        callError = true;
        EndHolds();
        if (status.load() == ConnectionStatus::OPENING) {
            Engine::Log::Error(Engine::Format("[{0}-{1}]{2}", retryable ? "True" : "False", errorCount.load(), reason));
        }
        status = ConnectionStatus::ERROR;
    }

    void OnOpen(const std::shared_ptr<Shared>& self) {
        if (status.load() == ConnectionStatus::CONNECTING && reconnecting.load()) {
            Reopened();
            return;
        }
        if (status.load() != ConnectionStatus::OPENING) return;
        // The relay's acknowledgement of the join is the answer: an error refuses the room.
        const std::weak_ptr<Shared> weak = self;
        joinSequence = Send(std::make_shared<Join>(), TargetRoom, true, [weak](const Ack& ack) {
            const std::shared_ptr<Shared> shared = weak.lock();
            if (!shared) return;
            if (ack.ErrorCode != 0) {
                if (shared->callbacks.onError) shared->callbacks.onError();
                shared->status = ConnectionStatus::ERROR;
                return;
            }
            if (shared->callbacks.onJoin) shared->callbacks.onJoin();
            shared->status = ConnectionStatus::CONNECTING;
        });
    }

    void OnMessage(const Engine::Bytes& frame) {
        if (frame.empty()) return;
        errorCount = 0;
        brokeAt = 0;
        ++receiveCount;
        Engine::Bytes bytes;
        uint32_t frameSequence = 0;
        std::string error;
        if (!cipher->Decrypt(frame, bytes, frameSequence, error)) {
            Engine::Log::Error("[WebSocket:g]" + error);
            return;
        }
        std::optional<Packet> packet = Packet::Deserialize(bytes, error);
        if (!packet) {
            Engine::Log::Error("[WebSocket:g]" + error);
            return;
        }
        if (packet->Sequence != frameSequence) {
            Engine::Log::Error(
                Engine::Format("[WebSocket:g]Invalid sequence: {0} / {1}", frameSequence, packet->Sequence));
            return;
        }
        if (packet->Type == PacketType::NOOP) return;
        if (!packet->Body) {
            Engine::Log::Warning(Engine::Format("[WebSocket:g]A packet of type {0} without a body is dropped",
                                                Engine::EnumName(packet->Type)));
            return;
        }
        if (!IsRelayPacket(packet->Type)) {
            const bool fromPeer = packet->From != from && packet->From != TargetRoom &&
                                  packet->From != TargetBroadcast && (packet->Sequence >> 24) == packet->From;
            const bool forUs = packet->To == from || packet->To == TargetBroadcast;
            if (!fromPeer || !forUs) {
                Engine::Log::Warning(
                    Engine::Format("[WebSocket:g]A packet from {0} to {1} is dropped", packet->From, packet->To));
                return;
            }
        }
        const PacketType type = packet->Type;
        std::optional<Ack> answer;
        if (type == PacketType::ACK) answer = static_cast<const Ack&>(*packet->Body);
        {
            const std::lock_guard lock(queueLock);
            receiveQueue.push_back(std::move(*packet));
        }
        if (answer) {
            TakeAnswer(*answer);
        } else if (type == PacketType::DISCONNECT || !IsRelayPacket(type)) {
            peerPresent = type != PacketType::DISCONNECT;
            EndHold(&Shared::peerFrame);
        }
    }

    /// The relay's answer has arrived: the frames need wait no longer for it, though it is taken on the main thread.
    void TakeAnswer(const Ack& ack) {
        if (ack.Sequence == joinSequence.load()) EndHold(&Shared::joining);
        Engine::PendingWork::Ticket answer;
        {
            const std::lock_guard lock(holdLock);
            const auto found =
                std::ranges::find(answers, ack.Sequence, &std::pair<uint32_t, Engine::PendingWork::Ticket>::first);
            if (found != answers.end()) {
                answer = std::move(found->second);
                answers.erase(found);
            }
        }
        answer.Complete();
        // The relay counts 0 receivers at once when the peer is not in the room.
        if (ack.ErrorCode == 0 && ack.Sequence != joinSequence.load()) peerPresent = ack.Count != 0;
    }

    void OnClose(int code, const std::string& message) {
        EndHolds();
        const ConnectionStatus now = status.load();
        if (now == ConnectionStatus::OPENING || now == ConnectionStatus::CONNECTING) {
            Error(code != 1003, Engine::Format("{0} {1}", code, message), !IsAskedClose(code));
        } else if (now == ConnectionStatus::CLOSING) {
            status = ConnectionStatus::CLOSED;
        }
    }

    void OnSocketError(const std::string& reason) {
        EndHolds();
        const ConnectionStatus now = status.load();
        if (now == ConnectionStatus::OPENING || now == ConnectionStatus::CONNECTING) Error(true, reason, true);
    }
};

std::shared_ptr<WebSocket> WebSocket::Make(const std::string& relayServer, uint32_t room, uint8_t from,
                                           Engine::ByteView sessionKey, Engine::ByteView cipherKey,
                                           Engine::ByteView hmacKey, Callbacks callbacks,
                                           Engine::WebSocketClient::Options socketOptions, std::string& error) {
    auto shared = std::make_shared<Shared>();
    shared->cipher = RealtimeCipher::Make(sessionKey, cipherKey, hmacKey, error);
    if (!shared->cipher) return nullptr;
    shared->relayServer = relayServer;
    shared->room = room;
    shared->from = from;
    shared->callbacks = std::move(callbacks);
    shared->socketOptions = std::move(socketOptions);
    shared->socketOptions.connectTimeout = std::chrono::milliseconds(ConnectTimeoutMs);
    shared->socketOptions.pingInterval = std::chrono::milliseconds(HEART_BEAT_INTERVAL);
    shared->socketOptions.sendTimeout = std::chrono::milliseconds(TCP_SEND_TIME_OUT_MS);
    shared->socketOptions.receiveTimeout = std::chrono::milliseconds(TCP_RECEIVE_TIME_OUT_MS);
    // The counter starts from the clock's milliseconds, so that a new connection does not reuse recent numbers.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    shared->currentSequence = static_cast<uint32_t>(milliseconds.count()) & (kCounterLimit - 1);
    shared->status = ConnectionStatus::OPENING;
    shared->joining = Engine::PendingWork::Begin("relay join " + relayServer, std::chrono::milliseconds(JoinHoldMs));
    shared->self = shared;
    shared->sender = std::thread([raw = shared.get()] { raw->RunSender(); });
    {
        // Held while opening, so that the join sent from the open handler finds the client.
        const std::lock_guard lock(shared->clientLock);
        shared->client = Engine::WebSocketClient::Open(relayServer, shared->HandlersOf(shared->attempt.load()),
                                                       shared->socketOptions);
    }
    return std::shared_ptr<WebSocket>(new WebSocket(std::move(shared)));
}

WebSocket::WebSocket(std::shared_ptr<Shared> shared) : m_Shared(std::move(shared)) {}

WebSocket::~WebSocket() {
    {
        const std::lock_guard lock(m_Shared->senderLock);
        m_Shared->stopSender = true;
        // What was sent before a close still goes out ahead of it; without a close it is dropped.
        if (!m_Shared->closeAfterSending) m_Shared->outgoing.clear();
    }
    m_Shared->senderWake.notify_one();
    if (m_Shared->sender.joinable()) m_Shared->sender.join();
    std::unique_ptr<Engine::WebSocketClient> client;
    {
        const std::lock_guard lock(m_Shared->clientLock);
        client = std::move(m_Shared->client);
    }
    client.reset();
    m_Shared->EndHolds();
}

void WebSocket::OnUpdate(double now) {
    Shared& shared = *m_Shared;
    shared.nowTime = now;
    // The frames wait for a reopen as for the relay's other answers, for at most the reconnect's bound.
    const bool reconnecting = shared.reconnecting.load();
    if (reconnecting && !shared.reopenHeld) {
        shared.reopenHeld = true;
        Engine::PendingWork::Ticket ticket = Engine::PendingWork::Begin("relay reopen " + shared.relayServer,
                                                                        std::chrono::milliseconds(ReconnectLimitMs));
        const std::lock_guard lock(shared.holdLock);
        shared.reopening = std::move(ticket);
    } else if (!reconnecting && shared.reopenHeld) {
        shared.reopenHeld = false;
        shared.EndHold(&Shared::reopening);
    }
    if (shared.callError.exchange(false)) {
        if (shared.callbacks.onError) shared.callbacks.onError();
        return;
    }
    {
        std::unique_lock lock(shared.queueLock);
        if (!shared.receiveQueue.empty()) {
            const Packet packet = std::move(shared.receiveQueue.front());
            shared.receiveQueue.pop_front();
            ExecutePacket(packet);
        }
    }
    const ConnectionStatus status = shared.status.load();
    if (status != ConnectionStatus::OPENING && status != ConnectionStatus::CONNECTING) return;
    if (!SocketOpen()) return;
    const std::lock_guard lock(shared.resendLock);
    for (Resend& entry : shared.resendList) {
        if (entry.bytes && entry.sendTime + RESEND_INTERVAL <= now) {
            shared.SendInternal(*entry.bytes);
            entry.sendTime = now;
        }
    }
}

void WebSocket::ExecutePacket(const Packet& packet) {
    Shared& shared = *m_Shared;
    if (packet.Type == PacketType::ACK) {
        const Ack& ack = static_cast<const Ack&>(*packet.Body);
        const std::lock_guard lock(shared.resendLock);
        const auto found = std::ranges::find(shared.resendList, ack.Sequence, &Resend::sequence);
        if (found == shared.resendList.end()) return;
        const AckCallback callback = std::move(found->onReceiveAck);
        shared.resendList.erase(found);
        if (callback) callback(ack);
        return;
    }
    if (packet.Promise) {
        auto ack = std::make_shared<Ack>();
        ack->ErrorCode = 0;
        ack->Sequence = packet.Sequence;
        ack->Count = 1;
        shared.Send(std::move(ack), TargetRoom, false, nullptr);
        if (std::ranges::find(shared.promiseLog, packet.Sequence) != shared.promiseLog.end()) return;
        shared.promiseLog.push_back(packet.Sequence);
        while (shared.promiseLog.size() >= PromiseLogSize) shared.promiseLog.pop_front();
        {
            const std::lock_guard lock(shared.resendLock);
            shared.taken.push_back(packet.Sequence);
            while (shared.taken.size() > AcknowledgedAgain) shared.taken.pop_front();
        }
    }
    if (shared.callbacks.onReceivePacket) shared.callbacks.onReceivePacket(packet);
}

uint32_t WebSocket::Send(std::shared_ptr<const IPacketData> data, uint8_t to, bool promise, AckCallback onReceiveAck) {
    Engine::PendingWork::Ticket answer;
    if (promise) {
        answer = Engine::PendingWork::Begin("relay answer " + m_Shared->relayServer,
                                            std::chrono::milliseconds(AnswerHoldMs));
    }
    return m_Shared->Send(std::move(data), to, promise, std::move(onReceiveAck), std::move(answer));
}

void WebSocket::Close(int code) {
    m_Shared->status = ConnectionStatus::CLOSING;
    m_Shared->EndReconnect();
    m_Shared->EndHolds();
    {
        // A packet sent just before, such as the last view of a match that is being given up, leaves first: the
        // sender closes the socket once it has handed over everything queued ahead of the close.
        const std::lock_guard lock(m_Shared->senderLock);
        if (!m_Shared->outgoing.empty() || m_Shared->sending) {
            if (!m_Shared->closeAfterSending) m_Shared->closeAfterSending = code;
            m_Shared->senderWake.notify_one();
            return;
        }
    }
    m_Shared->CloseClient(code);
}

void WebSocket::SetPause(bool isPause) {
    const std::lock_guard lock(m_Shared->clientLock);
    if (m_Shared->client) m_Shared->client->SetPaused(isPause);
}

void WebSocket::AwaitPeer(std::chrono::milliseconds longest) {
    Shared& shared = *m_Shared;
    const ConnectionStatus status = shared.status.load();
    if (status != ConnectionStatus::CONNECTING || !shared.peerPresent.load()) return;
    {
        const std::lock_guard lock(shared.queueLock);
        if (!shared.receiveQueue.empty()) return;
    }
    Engine::PendingWork::Ticket ticket = Engine::PendingWork::Begin("relay peer frame " + shared.relayServer, longest);
    Engine::PendingWork::Ticket replaced;
    {
        const std::lock_guard lock(shared.holdLock);
        replaced = std::exchange(shared.peerFrame, ticket);
    }
    replaced.Complete();
    // A frame that came between the look at the queue and the hold ends it at once.
    const std::lock_guard lock(shared.queueLock);
    if (!shared.receiveQueue.empty()) shared.EndHold(&Shared::peerFrame);
}

WebSocket::ConnectionStatus WebSocket::CurrentConnectionStatus() const {
    return m_Shared->status.load();
}
const std::string& WebSocket::RelayServer() const {
    return m_Shared->relayServer;
}
uint32_t WebSocket::Room() const {
    return m_Shared->room;
}
uint8_t WebSocket::From() const {
    return m_Shared->from;
}
uint64_t WebSocket::SendCount() const {
    return m_Shared->sendCount.load();
}
uint64_t WebSocket::ReceiveCount() const {
    return m_Shared->receiveCount.load();
}
bool WebSocket::SocketOpen() const {
    const std::lock_guard lock(m_Shared->clientLock);
    return m_Shared->client && m_Shared->client->IsOpen();
}
void WebSocket::PaceReconnectsForTests(float share) {
    g_ReconnectPace = share;
}

bool WebSocket::Reconnecting() const {
    return m_Shared->reconnecting.load();
}

bool WebSocket::Reconnect() {
    Shared& shared = *m_Shared;
    if (shared.status.load() != ConnectionStatus::CONNECTING || shared.reconnecting.load()) return false;
    {
        const std::lock_guard lock(shared.senderLock);
        if (shared.stopSender || shared.closeAfterSending) return false;
        shared.reconnecting = true;
        shared.reopenAt = Shared::Clock::now() + Paced(RECONNECT_INTERVAL * 1000.0);
    }
    // The old socket's close is not heard: its handlers are those of an attempt that the reopen replaces.
    ++shared.attempt;
    shared.CloseClient(RealtimeCode::NORMAL);
    shared.senderWake.notify_one();
    return true;
}

size_t WebSocket::ResendCount() const {
    const std::lock_guard lock(m_Shared->resendLock);
    return m_Shared->resendList.size();
}

}  // namespace Korvex::Network
