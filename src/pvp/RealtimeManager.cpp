/*
 * Joins a real-time match to its relay or, for a referee, to a tape played in its place. Connect
 * or PlayTape sets the source and OnFrame drives it: packets reach Dispatch, which handles a
 * disconnect itself, holds match packets until a receiver takes them, and leaves the rest to
 * Deliver. Send goes out through the socket, or with a tape only takes a number and queues an
 * acknowledgement. A failure of the own side goes through OnError and the loss of the peer through
 * OnTargetDisconnect, which choose the dialog and the way out of the match. Close drops the source
 * and whatever was held.
 */
#include "src/pvp/RealtimeManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"
#include "src/core/base/ErrorCode.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/net/WebSocket.h"
#include "src/pvp/referee/RefereeTape.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(RealtimeManager)

// A forced jump to the title or a maintenance drops the connection through this hook.
[[maybe_unused]] static const bool kAnswersTheForcedJumps = [] {
    System::Features().resetRealtime = [] {
        // The hook may be called when no manager exists, so it looks the singleton up each time
        // and leaves an idle one alone.
        if (RealtimeManager::IsValid() && RealtimeManager::I()->Active()) RealtimeManager::I()->Reset();
    };
    return true;
}();

namespace {

/// The match's packets, as opposed to the relay's and the lobby's.
bool IsMatchPacket(Network::PacketType type) {
    // Values 32 to 99 belong to the match, while 31 and 100 fall outside; STEAL counts whatever
    // its value.
    const auto value = static_cast<uint8_t>(type);
    return (value >= 32 && value < 100) || type == Network::PacketType::STEAL;
}

/// The options of the relay named in the client settings: its certificate, and the address that stands for it.
Engine::WebSocketClient::Options SocketOptions(const std::string& relayServer) {
    Engine::WebSocketClient::Options options;
    const Engine::ClientSettings& settings = Engine::Host::Current().Settings();
    // An empty relayUrl would be a prefix of every server name, so it is ruled out first. A server
    // that does not match keeps the default options.
    if (!settings.relayUrl.empty() && relayServer.starts_with(settings.relayUrl)) {
        options.caFile = settings.caFile;
        // Cuts the port off at the last colon: "relay:9000" gives "relay". Without a colon rfind
        // returns npos and the whole text stays.
        options.connectHost = settings.connectTo.substr(0, settings.connectTo.rfind(':'));
    }
    return options;
}

}  // namespace

// Defined here because the header only declares RefereeTape, and the unique_ptr holding it needs
// the complete type to destroy it.
RealtimeManager::RealtimeManager() = default;
RealtimeManager::~RealtimeManager() = default;

bool RealtimeManager::EnableSend() const {
    if (m_Tape) return true;
    return m_WebSocket && m_WebSocket->CurrentConnectionStatus() == Network::WebSocket::ConnectionStatus::CONNECTING;
}

int RealtimeManager::ConnectionStatus() const {
    return static_cast<int>(m_WebSocket ? m_WebSocket->CurrentConnectionStatus()
                                        : Network::WebSocket::ConnectionStatus::NONE);
}

std::string RealtimeManager::RelayServer() const {
    return m_WebSocket ? m_WebSocket->RelayServer() : std::string();
}

uint32_t RealtimeManager::Room() const {
    return m_WebSocket ? m_WebSocket->Room() : 0;
}

uint8_t RealtimeManager::From() const {
    return m_WebSocket ? m_WebSocket->From() : 0;
}

uint64_t RealtimeManager::SendCount() const {
    return m_WebSocket ? m_WebSocket->SendCount() : 0;
}

uint64_t RealtimeManager::ReceiveCount() const {
    return m_WebSocket ? m_WebSocket->ReceiveCount() : 0;
}

// The list holds bare pointers and owns none of them, so a receiver has to unsubscribe before it
// is destroyed.
void RealtimeManager::Subscribe(IPacketListener* listener) {
    if (listener) m_Listeners.push_back(listener);
}

void RealtimeManager::Unsubscribe(IPacketListener* listener) {
    const auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) m_Listeners.erase(found);
}

bool RealtimeManager::Connect(const std::string& relayServer, uint32_t roomId, uint8_t fromId,
                              Engine::ByteView sessionKey, Engine::ByteView cipherKey, Engine::ByteView hmacKey) {
    if (m_WebSocket) {
        Engine::Log::Error("[Realtime:g]Already connected");
        return false;
    }
    // Packets held from an earlier source must not reach the match of the new room.
    m_Held.clear();
    Network::WebSocket::Callbacks callbacks;
    callbacks.onJoin = [] {};
    callbacks.onReceivePacket = [self = Ref<RealtimeManager>(this)](const Network::Packet& packet) {
        if (self) self->Dispatch(packet);
    };
    callbacks.onError = [self = Ref<RealtimeManager>(this)] {
        if (self) self->OnError(Network::RealtimeCode::FORCE);
    };
    std::string error;
    m_WebSocket = Network::WebSocket::Make(relayServer, roomId, fromId, sessionKey, cipherKey, hmacKey,
                                           std::move(callbacks), SocketOptions(relayServer), error);
    // The pointer stays empty after a failure, so Connect can be tried again without a Close.
    if (!m_WebSocket) {
        Engine::Log::Error("[Realtime:g]" + error);
        return false;
    }
    return true;
}

uint32_t RealtimeManager::Send(const Network::IPacketData& data, uint8_t to, bool promise, AckCallback onReceiveAck) {
    if (!EnableSend()) {
        Engine::Log::Error("[Realtime:g]No connection");
        return 0;
    }
    if (m_Tape) {
        // A referee speaks to nobody; a barrier's Go passes when the tape's Go does.
        m_TapeSequence = Network::WebSocket::NextCounter(m_TapeSequence);
        if (promise && onReceiveAck && data.GetPacketType() != Network::PacketType::SYNCHRONIZE_SCENE) {
            Network::Ack ack;
            ack.Sequence = m_TapeSequence;
            ack.Count = 1;
            m_TapeAcks.emplace_back(std::move(onReceiveAck), ack);
        }
        // A number is returned although nothing goes out, because 0 would tell the caller that the
        // send failed.
        return m_TapeSequence;
    }
    // The socket gets its own copy of the body, so the caller's packet may go out of scope after
    // the call.
    return m_WebSocket->Send(data.Clone(), to, promise, std::move(onReceiveAck));
}

uint32_t RealtimeManager::SendBroadcast(const Network::IPacketData& data, bool promise, AckCallback onReceiveAck) {
    return Send(data, Network::WebSocket::TargetBroadcast, promise, std::move(onReceiveAck));
}

uint32_t RealtimeManager::SendToRoom(const Network::IPacketData& data, bool promise, AckCallback onReceiveAck) {
    return Send(data, Network::WebSocket::TargetRoom, promise, std::move(onReceiveAck));
}

void RealtimeManager::PlayTape(std::unique_ptr<RefereeTape> tape) {
    if (m_WebSocket) {
        Engine::Log::Error("[Realtime:g]A tape cannot be played over a connection");
        return;
    }
    m_Held.clear();
    m_TapeAcks.clear();
    m_Tape = std::move(tape);
}

std::unique_ptr<RefereeTape> RealtimeManager::TakeTape() {
    m_TapeAcks.clear();
    m_Held.clear();
    // Moving the pointer out leaves m_Tape empty, so a Close that follows has no tape to destroy.
    return std::move(m_Tape);
}

void RealtimeManager::Close(int code) {
    // Both branches keep the subscriptions, so the receivers also hear the next connection or
    // tape.
    if (m_Tape) {
        m_Tape.reset();
        m_TapeAcks.clear();
        m_Held.clear();
        return;
    }
    if (!m_WebSocket) return;
    m_WebSocket->Close(code);
    m_WebSocket.reset();
    m_Held.clear();
}

void RealtimeManager::OnFrame() {
    // Hands over one held packet a frame, before anything new is read. The local pointer keeps the
    // body alive once pop_front has removed it from the queue.
    if (!m_Held.empty() && HasMatchListener()) {
        const std::shared_ptr<const Network::IPacketData> held = m_Held.front();
        m_Held.pop_front();
        Deliver(held->GetPacketType(), *held);
    }
    if (m_Tape) {
        // The list is emptied before the callbacks run. One that sends another promised packet
        // then adds to a fresh list, answered a frame later, instead of growing the vector that is
        // being walked.
        for (auto& [onAck, ack] : std::exchange(m_TapeAcks, {})) onAck(ack);
        // Tested again because an acknowledgement may have closed the tape.
        if (m_Tape) {
            m_Tape->Feed(Time::Real(), [this](const Network::Packet& packet) {
                m_TapeSender = packet.From;
                Dispatch(packet);
                m_TapeSender = 0;
            });
        }
        return;
    }
    // The connection may be closed and dropped by what its update runs.
    if (const std::shared_ptr<Network::WebSocket> socket = m_WebSocket) socket->OnUpdate(Time::Real());
}

void RealtimeManager::AwaitPeer() {
    if (m_Tape) {
        m_Tape->Awaited();
        return;
    }
    // Game time then runs no faster than wall time, so that a peer that is there and slow is still timed out, after
    // the same wall time as on the real clock.
    if (m_WebSocket) m_WebSocket->AwaitPeer(std::chrono::milliseconds(1000 / std::max(Time::TargetFrameRate(), 1)));
}

void RealtimeManager::AwaitPeerAtBarrier(int32_t sentState, int32_t awaitedState, bool goSender) {
    if (m_Tape) {
        // The tape is told which peer sends the Go, 1 or 2; a live connection ignores both states
        // and waits as for any other packet.
        m_Tape->AwaitedAtBarrier(sentState, awaitedState, goSender ? uint8_t{1} : uint8_t{2}, Time::Real());
        return;
    }
    AwaitPeer();
}

void RealtimeManager::OnAppPause(bool isPaused) {
    if (m_WebSocket) m_WebSocket->SetPause(isPaused);
}

void RealtimeManager::OnAppQuit() {
    if (m_WebSocket) m_WebSocket->Close(Network::RealtimeCode::FORCE);
}

void RealtimeManager::OnDestroyed() {
    if (m_WebSocket) {
        m_WebSocket->Close(Network::RealtimeCode::FORCE);
        m_WebSocket.reset();
    }
    SingletonComponent<RealtimeManager>::OnDestroyed();
}

bool RealtimeManager::HasMatchListener() const {
    return std::ranges::any_of(m_Listeners,
                               [](const IPacketListener* listener) { return listener->TakesMatchPackets(); });
}

void RealtimeManager::Dispatch(const Network::Packet& packet) {
    // The relay's report of a lost peer is not passed to the receivers. In a match
    // OnTargetDisconnect decides; in the lobby a dialog comes first, or the exit at once when
    // there is no UI.
    if (packet.Type == Network::PacketType::DISCONNECT) {
        const int code = static_cast<const Network::Disconnect&>(*packet.Body).Code;
        if (InGameNet::IsValid()) {
            OnTargetDisconnect(code);
            return;
        }
        const Ref<UIManager> ui = UIManager::I();
        if (!ui) {
            LobbyDisconnected();
            return;
        }
        ui->ShowErrorDialog(Network::ErrorCode::CONNECTION_TARGET_DISCONNECT, UIDialog::Type::Ok,
                            Bind(this, [this](UIDialog::Result) { LobbyDisconnected(); }));
        return;
    }
    // While anything is held, new match packets queue behind it even if a receiver is ready by
    // now, which keeps their order. With A and B held, an arriving C goes to the end, and the next
    // three frames deliver A, B and C. Other packets do not wait and may overtake them.
    if (IsMatchPacket(packet.Type) && (!m_Held.empty() || !HasMatchListener())) {
        m_Held.push_back(packet.Body);
        return;
    }
    Deliver(packet.Type, *packet.Body);
}

void RealtimeManager::Deliver(Network::PacketType type, const Network::IPacketData& body) {
    // Re-read at every step: a receiver added meanwhile hears the packet too.
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        IPacketListener* listener = m_Listeners[i];
        // An exception from one receiver is logged and goes no further, so it cannot break the
        // update that brought the packet. The receivers after it do not get this packet.
        try {
            listener->OnReceive(type, body);
        } catch (const std::exception& fault) {
            Engine::Log::Error(
                Engine::Format("[Realtime:g]A receiver of {0} failed: {1}", Engine::EnumName(type), fault.what()));
            return;
        }
    }
}

void RealtimeManager::LobbyDisconnected() {
    if (m_LobbyDisconnected) {
        m_LobbyDisconnected();
    } else if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) {
        scenes->JumpScene(GameSceneType::HomeLeague);
    }
}

void RealtimeManager::OnError(int code) {
    // Closing comes first, so that EnableSend is already false for everything that runs below.
    Close(code);
    if (InGameManager::IsValid()) {
        if (const Ref<GameScene> scene = GameScene::I()) {
            if (const Ref<DirectorBase> director = scene->SceneDirector()) director->Object().SetActive(false);
        }
    }
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->DisableResponseCallbacks();
    const Network::ErrorCode error = code == Network::RealtimeCode::SYNC_TIMEOUT
                                         ? Network::ErrorCode::CONNECTION_SYNC_TIMEOUT
                                         : Network::ErrorCode::CONNECTION_SELF_DISCONNECT;
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    // The dialog can be answered much later, so the callback captures nothing and looks each
    // singleton up again. The match is told if there is one, otherwise the lobby's handler runs,
    // and the jump home follows in both cases.
    ui->ShowErrorDialog(error, UIDialog::Type::Ok, [](UIDialog::Result) {
        if (InGameNet::IsValid()) {
            InGameNet::I()->OnDisconnected();
        } else if (const Ref<RealtimeManager> self = RealtimeManager::I(); self && self->m_LobbyDisconnected) {
            self->m_LobbyDisconnected();
        }
        if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->JumpScene(GameSceneType::HomeLeague);
    });
}

void RealtimeManager::OnTargetDisconnect(int code) {
    // A synchronization timeout concerns both sides, so it ends the match as an error of the own
    // connection, which also closes it.
    if (code == Network::RealtimeCode::SYNC_TIMEOUT) {
        OnError(code);
        return;
    }
    const bool league = InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == PvpMode::Pvp;
    const bool gameSet = InGameScoreManager::IsValid() && InGameScoreManager::I()->IsGameSet();
    // In Pvp mode, or once the game is decided, the match hears of the loss at once and without a
    // dialog. Otherwise the player confirms the dialog first, and the match is told only then.
    if (league || gameSet) {
        if (InGameNet::IsValid()) InGameNet::I()->OnTargetDisconnected(code);
        return;
    }
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    ui->ShowErrorDialog(Network::ErrorCode::CONNECTION_TARGET_DISCONNECT, UIDialog::Type::Ok, [code](UIDialog::Result) {
        if (InGameNet::IsValid()) {
            InGameNet::I()->OnTargetDisconnected(code);
        } else if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) {
            scenes->JumpScene(GameSceneType::HomeLeague);
        }
    });
}

}  // namespace Korvex
