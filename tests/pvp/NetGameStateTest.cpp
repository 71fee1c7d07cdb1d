#include <string>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetGameState.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/RealtimeNet.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Status = NetGameState::SynchronizeStatus;

Network::SynchronizeScene Packet(InGameState id, Status status) {
    Network::SynchronizeScene packet;
    packet.StateId = static_cast<int32_t>(id);
    packet.MyStatus = static_cast<int32_t>(status);
    return packet;
}

class NetGameStateTest : public ::Testing::EngineTest {
protected:
    NetGameStateTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Digest = object->AddComponent<InGameDigestManager>();
        object->AddComponent<RealtimeNet>();
        m_Hub = object->AddComponent<InGameNet>();
        m_Realtime = SceneObject::Create("System")->AddComponent<RealtimeManager>();
        RunFrames(1);
    }

    Ref<InGameDigestManager> m_Digest;
    Ref<InGameNet> m_Hub;
    Ref<RealtimeManager> m_Realtime;
};

TEST_F(NetGameStateTest, ABarrierStatusGivesWayOnlyToOneOfHigherPriority) {
    const struct {
        Status stored, received, kept;
    } cases[] = {
        {Status::None, Status::Wait, Status::Wait}, {Status::None, Status::Go, Status::Go},
        {Status::Wait, Status::Wait, Status::Wait}, {Status::Wait, Status::Go, Status::Go},
        {Status::Go, Status::Wait, Status::Go},     {Status::Go, Status::None, Status::Go},
        {Status::Wait, Status::None, Status::Wait}, {Status::None, Status::None, Status::None},
    };
    NetGameState& net = *InGameNet::GameState();
    for (const auto& item : cases) {
        const std::string name = std::string(EnumName(item.stored)) + " then " + std::string(EnumName(item.received));
        net.ClearWaitingAll();
        net.ReceiveSynchronize(Packet(InGameState::Syncronize, item.stored));
        net.ReceiveSynchronize(Packet(InGameState::Syncronize, item.received));
        EXPECT_EQ(net.GetStatus(InGameState::Syncronize), item.kept) << name;
    }
}

TEST_F(NetGameStateTest, AStatusForALaterStateWaitsInTheCacheUntilThatStateIsLeft) {
    NetGameState& net = *InGameNet::GameState();
    net.ReceiveSynchronize(Packet(InGameState::Syncronize, Status::Wait));
    net.ReceiveSynchronize(Packet(InGameState::Result, Status::Go));
    EXPECT_EQ(net.GetStatus(InGameState::Syncronize), Status::Wait);
    EXPECT_EQ(net.GetStatus(InGameState::BatterNext), Status::None);
    net.ClearWaiting(InGameState::Syncronize);
    EXPECT_EQ(net.GetStatus(InGameState::Syncronize), Status::None);
    EXPECT_EQ(net.GetStatus(InGameState::Result), Status::Go);
    // Losing the opponent drops every barrier.
    m_Hub->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
    EXPECT_EQ(net.GetStatus(InGameState::Result), Status::None);
}

TEST_F(NetGameStateTest, ParticipantStatusesSetTheRejoiningMarks) {
    using Kind = Network::RealtimeBattleParticipant::StatusKind;
    NetGameState& net = *InGameNet::GameState();
    Network::RealtimeBattleParticipant packet;
    packet.Status = Kind::NotifyWaiting;
    packet.Seed = 0;
    net.ReceiveParticipant(packet);
    EXPECT_TRUE(m_Digest->IsRequestedForAcceptToParticipate());
    EXPECT_FALSE(m_Digest->IsAcceptedToParticipate());
    packet.Status = Kind::AcceptToParticipate;
    net.ReceiveParticipant(packet);
    EXPECT_TRUE(m_Digest->IsAcceptedToParticipate());
    m_Digest->ClearRealtimePvpData();
    EXPECT_FALSE(m_Digest->IsRequestedForAcceptToParticipate());
    EXPECT_FALSE(m_Digest->IsAcceptedToParticipate());
}

TEST_F(NetGameStateTest, TheHubRemembersWhatArrivedUntilThePlayEnds) {
    using Network::PacketType;
    EXPECT_FALSE(InGameNet::IsReceived(PacketType::SYNCHRONIZE_SCENE));
    m_Hub->OnReceive(PacketType::SYNCHRONIZE_SCENE, Packet(InGameState::BatterNext, Status::Wait));
    EXPECT_TRUE(InGameNet::IsReceived(PacketType::SYNCHRONIZE_SCENE));
    EXPECT_FALSE(InGameNet::IsReceived(PacketType::PREPITCH));
    EXPECT_EQ(InGameNet::GameState()->GetStatus(InGameState::BatterNext), Status::Wait);
    InGameNet::ClearStatus();
    EXPECT_FALSE(InGameNet::IsReceived(PacketType::SYNCHRONIZE_SCENE));
    // The barrier's record outlives the play; only leaving its state drops it.
    EXPECT_EQ(InGameNet::GameState()->GetStatus(InGameState::BatterNext), Status::Wait);
}

TEST_F(NetGameStateTest, NothingIsSentWithoutAConnection) {
    // A match without a live peer never reaches the relay.
    bool acknowledged = false;
    InGameNet::Net()->Send(Packet(InGameState::Syncronize, Status::Wait), NetFilter::Type::None, true,
                           [&acknowledged] { acknowledged = true; });
    EXPECT_FALSE(acknowledged);
    // Asked directly, the relay refuses and says why.
    ExpectError("[Realtime:g]No connection");
    EXPECT_EQ(m_Realtime->Send(Packet(InGameState::Syncronize, Status::Wait), InGameNet::ToId(), true, nullptr), 0U);
}

}  // namespace
}  // namespace Korvex
