#include <chrono>
#include <thread>

#include "src/match/flow/states/InGameState.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/RealtimeNet.h"
#include "src/pvp/net/PvpNetworkManager.h"
#include "src/pvp/net/RealtimeCipher.h"
#include "src/pvp/net/WebSocket.h"
#include "tests/pvp/net/FakeSocket.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Network::FakeSocket;
using Network::Packet;

/// The realtime manager on its system object, over a socket that the test answers as the relay.
class RealtimeManagerTest : public ::Testing::EngineTest {
protected:
    RealtimeManagerTest() {
        Engine::WebSocketClient::SetFactory(
            [this](const std::string&, Engine::WebSocketClient::Handlers handlers, Engine::WebSocketClient::Options) {
                auto socket = std::make_unique<FakeSocket>(std::move(handlers));
                m_Socket = socket.get();
                return socket;
            });
        std::string error;
        m_Cipher = Network::RealtimeCipher::Make(kSession, kKey, kHmac, error);
        m_Realtime = SceneObject::Create("System")->AddComponent<RealtimeManager>();
        RunFrames(1);
    }
    ~RealtimeManagerTest() override {
        if (m_Realtime) m_Realtime->Close(Network::RealtimeCode::NORMAL);
        Engine::WebSocketClient::SetFactory(nullptr);
    }

    void Deliver(const Packet& packet) { m_Socket->Deliver(m_Cipher->Encrypt(packet.Sequence, packet.Serialize())); }

    /// Connects as the host of room 7 and lets the relay answer the join.
    void Join() {
        ASSERT_TRUE(m_Realtime->Connect("wss://relay/", 7, 1, kSession, kKey, kHmac));
        m_Socket->Open();
        for (int tries = 0; tries < 2000 && m_Socket->Sent().empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(m_Socket->Sent().empty());
        Engine::Bytes bytes;
        uint32_t sequence = 0;
        std::string error;
        ASSERT_TRUE(m_Cipher->Decrypt(m_Socket->Sent().front(), bytes, sequence, error));
        auto ack = std::make_shared<Network::Ack>();
        ack->Sequence = sequence;
        ack->Count = 1;
        Deliver(Packet(7, 254, 1, false, (254U << 24) + 1, ack));
        RunFrames(1);
        ASSERT_TRUE(m_Realtime->EnableSend());
    }

    Packet FromPeer(uint32_t counter, std::shared_ptr<const Network::IPacketData> body) {
        return Packet(7, 2, 1, true, (2U << 24) + counter, std::move(body));
    }

    static inline const Engine::Bytes kSession{1, 2, 3, 4};
    static inline const Engine::Bytes kKey = Engine::Bytes(16, 5);
    static inline const Engine::Bytes kHmac = Engine::Bytes(32, 6);
    FakeSocket* m_Socket = nullptr;
    std::unique_ptr<Network::RealtimeCipher> m_Cipher;
    Ref<RealtimeManager> m_Realtime;
};

TEST_F(RealtimeManagerTest, SendsOnlyOnceJoinedAndOpensOneConnection) {
    ExpectError("[Realtime:g]No connection");
    EXPECT_EQ(m_Realtime->Send(Network::Chat(), 2, false, nullptr), 0U);
    ExpectError("Cipher key size must be 16 bytes");
    EXPECT_FALSE(m_Realtime->Connect("wss://relay/", 7, 1, kSession, Engine::Bytes(15), kHmac));
    EXPECT_FALSE(m_Realtime->Active());

    ASSERT_TRUE(m_Realtime->Connect("wss://relay/", 7, 1, kSession, kKey, kHmac));
    ExpectError("[Realtime:g]Already connected");
    EXPECT_FALSE(m_Realtime->Connect("wss://relay/", 7, 1, kSession, kKey, kHmac));
    ExpectError("[Realtime:g]No connection");
    EXPECT_EQ(m_Realtime->Send(Network::Chat(), 2, false, nullptr), 0U) << "opening, not yet joined";
    m_Realtime->Close(Network::RealtimeCode::NORMAL);
    EXPECT_FALSE(m_Realtime->Active());
}

TEST_F(RealtimeManagerTest, MatchPacketsWaitForTheMatchAndLobbyPacketsGoToTheLobby) {
    Join();
    SceneObject::Create("Lobby")->AddComponent<PvpNetworkManager>();
    RunFrames(1);
    auto wait = std::make_shared<Network::SynchronizeScene>();
    wait->StateId = static_cast<int32_t>(InGameState::Start);
    wait->MyStatus = 1;
    Deliver(FromPeer(3, wait));
    auto entrance = std::make_shared<Network::OnlineRoomMatch>();
    entrance->Entrance = true;
    entrance->UserId = 55;
    Deliver(FromPeer(4, entrance));
    RunFrames(3);
    EXPECT_EQ(OnlineMatchingNet::OnlineRoomMatchPacket().UserId, 55U);

    // The match comes up later: the barrier packet that came first is its first.
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    managers->AddComponent<RealtimeNet>();
    managers->AddComponent<InGameNet>();
    RunFrames(2);
    EXPECT_TRUE(InGameNet::IsReceived(Network::PacketType::SYNCHRONIZE_SCENE));
}

TEST_F(RealtimeManagerTest, ThePeersDepartureInTheLobbyEndsIt) {
    Join();
    bool gone = false;
    m_Realtime->SetLobbyDisconnected([&gone] { gone = true; });
    auto disconnect = std::make_shared<Network::Disconnect>();
    disconnect->Code = Network::RealtimeCode::NORMAL;
    Deliver(Packet(7, 254, 1, false, (254U << 24) + 9, disconnect));
    RunFrames(2);
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace Korvex
