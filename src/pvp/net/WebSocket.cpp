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

/// What the socket's thread, the sender thread and the main thread share. Locks nest in the order receive queue,
/// resend list, client.
struct WebSocket::Shared {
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

    std::mutex senderLock;
    std::condition_variable senderWake;
    std::deque<Packet> outgoing;
    bool stopSender = false;
    /// A close asked for while packets were still to go out: the sender closes once they have left.
    std::optional<int> closeAfterSending;
    /// The sender has taken a packet from the queue and not yet handed it to the client.
    bool sending = false;
    std::thread sender;

    /// Main thread only.
    std::deque<uint32_t> promiseLog;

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

    /// Ends the waits for what this connection can no longer bring.
    void EndHolds() {
        Engine::PendingWork::Ticket join;
        Engine::PendingWork::Ticket peer;
        std::vector<std::pair<uint32_t, Engine::PendingWork::Ticket>> answered;
        {
            const std::lock_guard lock(holdLock);
            join = std::exchange(joining, {});
            peer = std::exchange(peerFrame, {});
            answered = std::exchange(answers, {});
        }
        join.Complete();
        peer.Complete();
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

    void SendInternal(const Engine::Bytes& frame) {
        const std::lock_guard lock(clientLock);
        if (!client || !client->IsOpen()) return;
        ++sendCount;
        client->Send(frame);
    }

    void SendProcess(const Packet& packet) {
        const Engine::Bytes frame = cipher->Encrypt(packet.Sequence, packet.Serialize());
        if (packet.Promise) {
            const std::lock_guard lock(resendLock);
            const auto found = std::ranges::find(resendList, packet.Sequence, &Resend::sequence);
            if (found != resendList.end()) found->bytes = frame;
        }
        SendInternal(frame);
    }

    void RunSender() {
        while (true) {
            Packet packet;
            std::optional<int> close;
            {
                std::unique_lock lock(senderLock);
                senderWake.wait(lock,
                                [this] { return stopSender || !outgoing.empty() || closeAfterSending.has_value(); });
                if (outgoing.empty()) {
                    if (!closeAfterSending) return;
                    close = std::exchange(closeAfterSending, std::nullopt);
                } else {
                    packet = std::move(outgoing.front());
                    outgoing.pop_front();
                    sending = true;
                }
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

    void Error(bool retryable, const std::string& reason) {
        callError = true;
        EndHolds();
        if (status.load() == ConnectionStatus::OPENING) {
            Engine::Log::Error(Engine::Format("[{0}-{1}]{2}", retryable ? "True" : "False", errorCount.load(), reason));
        }
        status = ConnectionStatus::ERROR;
    }

    void OnOpen(const std::shared_ptr<Shared>& self) {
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
            Error(code != 1003, Engine::Format("{0} {1}", code, message));
        } else if (now == ConnectionStatus::CLOSING) {
            status = ConnectionStatus::CLOSED;
        }
    }

    void OnSocketError(const std::string& reason) {
        EndHolds();
        const ConnectionStatus now = status.load();
        if (now == ConnectionStatus::OPENING || now == ConnectionStatus::CONNECTING) Error(true, reason);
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
    shared->sender = std::thread([raw = shared.get()] { raw->RunSender(); });

    const std::weak_ptr<Shared> weak = shared;
    Engine::WebSocketClient::Handlers handlers;
    handlers.onOpen = [weak] {
        if (const std::shared_ptr<Shared> self = weak.lock()) self->OnOpen(self);
    };
    handlers.onMessage = [weak](Engine::Bytes frame) {
        if (const std::shared_ptr<Shared> self = weak.lock()) self->OnMessage(frame);
    };
    handlers.onClose = [weak](int code, std::string reason) {
        if (const std::shared_ptr<Shared> self = weak.lock()) self->OnClose(code, reason);
    };
    handlers.onError = [weak](std::string reason) {
        if (const std::shared_ptr<Shared> self = weak.lock()) self->OnSocketError(reason);
    };
    {
        // Held while opening, so that the join sent from the open handler finds the client.
        const std::lock_guard lock(shared->clientLock);
        shared->client = Engine::WebSocketClient::Open(relayServer, std::move(handlers), shared->socketOptions);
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
size_t WebSocket::ResendCount() const {
    const std::lock_guard lock(m_Shared->resendLock);
    return m_Shared->resendList.size();
}

}  // namespace Korvex::Network
