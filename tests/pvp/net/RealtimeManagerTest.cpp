#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/PendingWork.h"
#include "engine/scene/Time.h"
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
        ASSERT_TRUE(OpenAndAnswer(0, 1));
        RunFrames(1);
        ASSERT_TRUE(m_Realtime->EnableSend());
    }

    /// As the relay would: opens the socket, waits for the `index`-th frame sent and answers it with `count`.
    bool OpenAndAnswer(size_t index, uint32_t count) {
        if (!m_Socket->IsOpen()) m_Socket->Open();
        for (int tries = 0; tries < 2000 && m_Socket->Sent().size() <= index; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (m_Socket->Sent().size() <= index) return false;
        Engine::Bytes bytes;
        uint32_t sequence = 0;
        std::string error;
        if (!m_Cipher->Decrypt(m_Socket->Sent()[index], bytes, sequence, error)) return false;
        auto ack = std::make_shared<Network::Ack>();
        ack->Sequence = sequence;
        ack->Count = count;
        Deliver(Packet(7, 254, 1, false, (254U << 24) + static_cast<uint32_t>(index) + 1, ack));
        return true;
    }

    /// Runs frames while another thread answers, until `isDone` or `limit` seconds of game time: the game time taken.
    template <class Answer>
    double GameTimeUntil(const std::function<bool()>& isDone, double limit, Answer answer) {
        const double started = Engine::Time::Unscaled();
        std::thread answering(std::move(answer));
        while (!isDone() && Engine::Time::Unscaled() - started < limit) RunFrames(1);
        answering.join();
        return Engine::Time::Unscaled() - started;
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

TEST_F(RealtimeManagerTest, OnTheVirtualClockAJoinAndTheRelaysAnswersTakeNoGameTimeHoweverLongTheyTake) {
    // The relay takes its time over the opening and the join, as on a busy machine: the lobby's limit of game time
    // for them must not run out meanwhile.
    ASSERT_TRUE(m_Realtime->Connect("wss://relay/", 7, 1, kSession, kKey, kHmac));
    const double joining = GameTimeUntil([this] { return m_Realtime->EnableSend(); }, 10,
                                         [this] {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                             EXPECT_TRUE(OpenAndAnswer(0, 1));
                                         });
    EXPECT_TRUE(m_Realtime->EnableSend());
    EXPECT_LT(joining, 0.1);

    // A promise packet waits for the relay's answer, which tells that the peer is not in the room.
    bool answered = false;
    m_Realtime->Send(Network::Chat(), 2, true, [&answered](const Network::Ack&) { answered = true; });
    const double answering = GameTimeUntil([&answered] { return answered; }, 4,
                                           [this] {
                                               std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                               EXPECT_TRUE(OpenAndAnswer(1, 0));
                                           });
    EXPECT_TRUE(answered);
    EXPECT_LT(answering, 0.1);

    // A peer that has not shown himself is not waited for: his silence runs out game time at once.
    m_Realtime->AwaitPeer();
    EXPECT_THAT(Engine::PendingWork::OutstandingLabels(), testing::IsEmpty());
}

TEST_F(RealtimeManagerTest, APeerWhoIsThereIsAwaitedNoFasterThanWallTimeUntilHeLeaves) {
    Join();
    auto chat = std::make_shared<Network::Chat>();
    Deliver(FromPeer(3, chat));
    RunFrames(2);
    m_Realtime->AwaitPeer();
    EXPECT_THAT(Engine::PendingWork::OutstandingLabels(), testing::ElementsAre("relay peer frame wss://relay/"));
    // His next frame comes after 200 ms of wall time: the frames that await it hold game time to wall time.
    const double game = Engine::Time::Unscaled();
    const auto started = std::chrono::steady_clock::now();
    std::thread answering([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Deliver(FromPeer(4, std::make_shared<Network::Chat>()));
    });
    while (m_Realtime->ReceiveCount() < 3 && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        m_Realtime->AwaitPeer();
        RunFrames(1);
    }
    answering.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(wall, 0.2);
    EXPECT_LE(Engine::Time::Unscaled() - game, wall + 2.0 / 60);

    // Once the relay tells that he has gone, nothing is awaited.
    auto disconnect = std::make_shared<Network::Disconnect>();
    disconnect->Code = Network::RealtimeCode::NORMAL;
    m_Realtime->SetLobbyDisconnected([] {});
    Deliver(Packet(7, 254, 1, false, (254U << 24) + 9, disconnect));
    RunFrames(1);
    m_Realtime->AwaitPeer();
    EXPECT_THAT(Engine::PendingWork::OutstandingLabels(), testing::IsEmpty());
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
