/*
 * Feeds peer packets into the match's network state and reads back what it kept. Packets enter
 * either directly through NetGameState's receive calls or through the hub's OnReceive, which also
 * records that the packet type has arrived. The effects are then read from NetGameState, from the
 * hub's received marks and from the digest manager. Barrier statuses, match views and the last
 * batting record have separate clearing calls, so the tests also check what outlives a clearing.
 * The state is reached through static accessors, so the fixture has to build the managers before a
 * test body runs.
 */
#include <string>
#include <utility>
#include <vector>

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

// The packet carries the state and the status as plain 32-bit integers, so both enums are cast
// here and the tests can stay with the typed names.
Network::SynchronizeScene Packet(InGameState id, Status status) {
    Network::SynchronizeScene packet;
    packet.StateId = static_cast<int32_t>(id);
    packet.MyStatus = static_cast<int32_t>(status);
    return packet;
}

class NetGameStateTest : public ::Testing::EngineTest {
protected:
    // The frame runs after all the components exist and before a test body starts, because the
    // tests dereference InGameNet::GameState() without a null check.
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

// The priority rises from None over Wait to Go. A received status replaces the stored one only
// when it ranks higher: Wait then Go gives Go, while Go then Wait stays Go.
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
        // A lower status never replaces a higher one, so the rows must not share a record. Without
        // this call the Go of the second row would remain, and the third row, Wait then Wait,
        // would read Go.
        net.ClearWaitingAll();
        // The stored status is set by a packet as well. For the rows that start at None this first
        // packet leaves the cleared record as it is.
        net.ReceiveSynchronize(Packet(InGameState::Syncronize, item.stored));
        net.ReceiveSynchronize(Packet(InGameState::Syncronize, item.received));
        EXPECT_EQ(net.GetStatus(InGameState::Syncronize), item.kept) << name;
    }
}

TEST_F(NetGameStateTest, AStatusForALaterStateWaitsInTheCacheUntilThatStateIsLeft) {
    NetGameState& net = *InGameNet::GameState();
    net.ReceiveSynchronize(Packet(InGameState::Syncronize, Status::Wait));
    // The status is kept under its own state, so this Go neither raises the Wait of Syncronize nor
    // shows up under BatterNext, for which nothing has come.
    net.ReceiveSynchronize(Packet(InGameState::Result, Status::Go));
    EXPECT_EQ(net.GetStatus(InGameState::Syncronize), Status::Wait);
    EXPECT_EQ(net.GetStatus(InGameState::BatterNext), Status::None);
    // Clearing one state drops that record alone: Syncronize falls back to None while Result keeps
    // the Go that arrived early.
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
    // A waiting notice sets the request mark and leaves the acceptance mark unset. The acceptance
    // needs a packet of its own, sent below with the same object.
    packet.Status = Kind::NotifyWaiting;
    packet.Seed = 0;
    net.ReceiveParticipant(packet);
    EXPECT_TRUE(m_Digest->IsRequestedForAcceptToParticipate());
    EXPECT_FALSE(m_Digest->IsAcceptedToParticipate());
    packet.Status = Kind::AcceptToParticipate;
    net.ReceiveParticipant(packet);
    EXPECT_TRUE(m_Digest->IsAcceptedToParticipate());
    // Both marks live in the digest manager and not in NetGameState, so this one call on the
    // digest resets them together.
    m_Digest->ClearRealtimePvpData();
    EXPECT_FALSE(m_Digest->IsRequestedForAcceptToParticipate());
    EXPECT_FALSE(m_Digest->IsAcceptedToParticipate());
}

TEST_F(NetGameStateTest, TheHubRemembersWhatArrivedUntilThePlayEnds) {
    using Network::PacketType;
    EXPECT_FALSE(InGameNet::IsReceived(PacketType::SYNCHRONIZE_SCENE));
    // This packet goes through the hub because a single arrival has to leave two traces: the
    // received mark of its type and the barrier status in NetGameState. The two are cleared
    // separately.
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
    // The callback would set the flag, so the flag staying false shows that the acknowledgement
    // was not called during Send.
    InGameNet::Net()->Send(Packet(InGameState::Syncronize, Status::Wait), NetFilter::Type::None, true,
                           [&acknowledged] { acknowledged = true; });
    EXPECT_FALSE(acknowledged);
    // Asked directly, the relay refuses and says why.
    ExpectError("[Realtime:g]No connection");
    // A refused send returns 0 and gets no callback here. The expected error is announced before
    // the call because the call itself logs it.
    EXPECT_EQ(m_Realtime->Send(Packet(InGameState::Syncronize, Status::Wait), InGameNet::ToId(), true, nullptr), 0U);
}

// Strike, Ball and Version keep their defaults, so a test that needs them sets them afterwards. An
// id of 0 stands for an empty base.
Network::MatchStatus View(int home, int away, int out, uint64_t first, uint64_t second, uint64_t third) {
    Network::MatchStatus status;
    status.HomeScore = home;
    status.AwayScore = away;
    status.Out = out;
    status.FirstId = first;
    status.SecondId = second;
    status.ThirdId = third;
    return status;
}

TEST_F(NetGameStateTest, StatusesAgreeOnScoresOutsAndRunnersButNotOnTheCountOrVersion) {
    const Network::MatchStatus mine = View(2, 1, 1, 11, 0, 0);
    // Starts as a copy, so that the three fields changed below are the whole difference between
    // the two views.
    Network::MatchStatus count = mine;
    count.Strike = 2;
    count.Ball = 3;
    count.Version = "other";
    EXPECT_TRUE(mine.IsEqualTo(count));
    EXPECT_EQ(mine.GetDiffString(count), "None");
    const Network::MatchStatus runner = View(2, 1, 1, 12, 0, 0);
    EXPECT_FALSE(mine.IsEqualTo(runner));
    // Differing fields are listed one to a line, this view's value first and the argument's
    // second, so runner 11 against 12 gives "First 11:12". The version heads the list only when a
    // compared field differs: the view above has another version and still yields "None".
    EXPECT_EQ(mine.GetDiffString(runner), "Version\n\n\nFirst 11:12\n");
    // Several differences come in a fixed order, scores before outs. AwayScore is 1 in both views
    // and is therefore left out.
    EXPECT_EQ(View(3, 1, 2, 0, 0, 0).GetDiffString(View(1, 1, 1, 0, 0, 0)), "Version\n\n\nHomeScore 3:1\nOut 2:1\n");
}

TEST_F(NetGameStateTest, TheVerdictTextTellsTheOutsAndTheRunnersOfTheKeptView) {
    // Game over and three outs replace the whole sentence, even with the bases loaded. Otherwise
    // the outs come first, with a word of their own for zero, then the runners: none, full bases,
    // or the numbers of the occupied bases, so ids 5, 0, 7 name first and third.
    const struct {
        Network::MatchStatus status;
        bool gameOver;
        std::string text;
    } cases[] = {
        {View(0, 0, 1, 0, 0, 0), false, "[ff2e2e]1アウト[ffffff]、[00d8ff]ランナーなし\n[ffffff]の状況から再開します"},
        {View(0, 0, 0, 5, 6, 7), false,
         "[ff2e2e]ノーアウト[ffffff]、[00d8ff]ランナー満塁\n[ffffff]の状況から再開します"},
        {View(0, 0, 2, 5, 0, 7), false,
         "[ff2e2e]2アウト[ffffff]、[00d8ff]ランナー1、3塁\n[ffffff]の状況から再開します"},
        {View(0, 0, 0, 0, 6, 7), false,
         "[ff2e2e]ノーアウト[ffffff]、[00d8ff]ランナー2、3塁\n[ffffff]の状況から再開します"},
        {View(0, 0, 1, 5, 6, 0), false,
         "[ff2e2e]1アウト[ffffff]、[00d8ff]ランナー1、2塁\n[ffffff]の状況から再開します"},
        {View(0, 0, 3, 5, 6, 7), false, "3アウトとします"},
        {View(0, 0, 2, 5, 6, 7), true, "試合終了とします"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(NetGameState::ResultDiscussionText(item.status, item.gameOver), item.text) << item.text;
    }
}

TEST_F(NetGameStateTest, AReceivedStatusIsComparedWithTheOneSentUntilCleared) {
    using Network::PacketType;
    NetGameState& net = *InGameNet::GameState();
    EXPECT_FALSE(net.IsReceivedMatchStatus());
    // With nothing received there is no agreement to report, yet the difference text is "None".
    // That text alone therefore does not prove that the two views match.
    EXPECT_FALSE(net.IsMatchMatchStatus());
    EXPECT_EQ(net.DiffMatchStatusString(), "None");
    // Sending also keeps this client's view, which is what a received one is compared with.
    net.SendMatchStatus();  // no score book, no runners: all zero
    m_Hub->OnReceive(PacketType::MATCH_STATUS, View(0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(net.IsReceivedMatchStatus());
    EXPECT_TRUE(net.IsMatchMatchStatus());
    // One home run against the zero that was sent is enough to end the agreement.
    m_Hub->OnReceive(PacketType::MATCH_STATUS, View(1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(net.IsMatchMatchStatus()) << "a later status replaces the earlier one";
    net.ClearMatchStatus();
    EXPECT_FALSE(net.IsReceivedMatchStatus());
}

TEST_F(NetGameStateTest, AWatcherOfViewsHearsEachSentAndEachComeOnceItIsKept) {
    NetGameState& net = *InGameNet::GameState();
    std::vector<std::pair<bool, bool>> heard;  // mine, and whether the other's view was kept by then
    // The watcher notes at the moment of the call whether a peer view is already stored. The pair
    // {false, true} below therefore proves that an arriving view is kept before the watcher hears
    // of it.
    NetGameState::WatchViewsForTest([&](bool mine) { heard.emplace_back(mine, net.IsReceivedMatchStatus()); });
    net.SendMatchStatus();
    m_Hub->OnReceive(Network::PacketType::MATCH_STATUS, View(0, 0, 0, 0, 0, 0));
    // The watcher is static and holds references to this test's locals, so it has to be removed
    // before they go out of scope. The send that follows must add no third entry.
    NetGameState::WatchViewsForTest({});
    net.SendMatchStatus();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(NetGameStateTest, TheLastBattingRecordOfThePeerLastsUntilCleared) {
    NetGameState& net = *InGameNet::GameState();
    EXPECT_FALSE(net.GetReceivedLastBattingRecord());
    Network::LastBattingRecord peer;
    peer.record.Id = 7;
    // The steal data is optional and has to be given a value before its field can be set.
    peer.stealData = StealData{};
    peer.stealData->BattingId = 7;
    // This flag travels beside the steal data and ends up in the digest manager, whereas the
    // record and the steal data are read from NetGameState.
    peer.IsSendStealData = true;
    m_Hub->OnReceive(Network::PacketType::LAST_BATTING_RECORD, peer);
    ASSERT_TRUE(net.GetReceivedLastBattingRecord());
    EXPECT_EQ(net.GetReceivedLastBattingRecord()->Id, 7);
    ASSERT_TRUE(net.GetReceivedStealData());
    EXPECT_EQ(net.GetReceivedStealData()->BattingId, 7);
    EXPECT_TRUE(m_Digest->IsSendStealData()) << "the steal flag comes with the record";
    // One call drops the record and the steal data that came with it.
    net.ClearLastBattingRecord();
    EXPECT_FALSE(net.IsReceivedLastBattingRecord());
    EXPECT_FALSE(net.GetReceivedStealData());
}

}  // namespace
}  // namespace Korvex
