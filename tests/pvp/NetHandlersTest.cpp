/*
 * Sends the peer's packets into a match of two full teams and checks which of them change the
 * order manager, the score book, the umpire's reservations and the game settings. A packet enters
 * through the hub's OnReceive and is weighed against the side it names, the ids it carries, the
 * phase of play or an earlier request before it takes effect. Received match views are kept until
 * they are applied, and swings and hits are replayed in step with the pitch. The umpire's
 * reservations are static and last until they are ended, so the order of calls within a test
 * matters.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetBatter.h"
#include "src/pvp/NetGameState.h"
#include "src/pvp/NetUmpire.h"
#include "src/pvp/RealtimeNet.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

/// A match of two teams with the hub, the umpire's and order managers, as the peer's packets find them.
class NetHandlersTest : public TeamTest {
protected:
    // The match is set up first because the two sides are read from its data at the end. The tests
    // name the sides as m_Peer and m_Mine, and the initial values of those fields are overwritten
    // here.
    NetHandlersTest() {
        SetupMatch(MakeDeck(1), MakeDeck(100));
        const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
        managers->AddComponent<InGameManager>();
        managers->AddComponent<InGameScoreManager>();
        managers->AddComponent<InGameEventManager>();
        m_Game = managers->AddComponent<NormalGameManager>();
        managers->AddComponent<RealtimeNet>();
        m_Hub = managers->AddComponent<InGameNet>();
        m_Orders = SceneObject::Create("Orders")->AddComponent<InGameOrderManager>();
        RunFrames(1);
        m_Peer = m_Data->GetOpponentTeamInfo()->HomeOrAway();
        m_Mine = m_Data->GetMyTeamInfo()->HomeOrAway();
    }

    Ref<NormalGameManager> m_Game;
    Ref<InGameNet> m_Hub;
    Ref<InGameOrderManager> m_Orders;
    HomeAway m_Peer = HomeAway::HOME;
    HomeAway m_Mine = HomeAway::AWAY;
};

TEST_F(NetHandlersTest, ASubstitutionCountsOnlyForThePeersOwnSideAndPlayersWithBothLists) {
    // The kind is taken as a plain integer so that values outside the enum, such as 4 and -1, can
    // be put into a packet. The lists are optional because a packet may come without one.
    const auto change = [](std::optional<std::vector<uint64_t>> in, std::optional<std::vector<uint64_t>> out, int type,
                           HomeAway side) {
        Network::PlayerChange packet;
        packet.InIds = std::move(in);
        packet.OutIds = std::move(out);
        packet.ChangeType = static_cast<OrderChangeType>(type);
        packet.TeamSide = side;
        return packet;
    };
    // The peer's deck has the ids from 100 on, its bench from 109; this client's from 1.
    const std::vector<uint64_t> one{100};
    const std::vector<uint64_t> bench{110};
    // Each row spoils one thing in an otherwise valid change, which brings in 110 for 100 with
    // kind 0 on the peer's side. A row that fails therefore points at a single check.
    const struct {
        const char* name;
        Network::PlayerChange packet;
    } dropped[] = {
        {"no incoming list", change(std::nullopt, one, 0, m_Peer)},
        {"an empty outgoing list", change(bench, std::vector<uint64_t>(), 0, m_Peer)},
        {"an unknown kind", change(bench, one, 4, m_Peer)},
        {"a negative kind", change(bench, one, -1, m_Peer)},
        {"this client's side", change(bench, one, 0, m_Mine)},
        {"an incoming player of this client's", change(std::vector<uint64_t>{10}, one, 0, m_Peer)},
        {"an outgoing player of this client's", change(bench, std::vector<uint64_t>{1}, 0, m_Peer)},
        {"an incoming player of nobody's", change(std::vector<uint64_t>{999}, one, 0, m_Peer)},
    };
    for (const auto& row : dropped) {
        m_Hub->OnReceive(Network::PacketType::PLAYERCHANGE, row.packet);
        // The request is not cleared between the rows, so one that slipped through would make the
        // rows after it fail as well. The first failing name is the one to look at.
        EXPECT_FALSE(m_Orders->IsRequestPlayerChange()) << row.name;
    }
    // The request holds a single incoming player, so of 110 and 111 the first is taken. Kind 2 is
    // read back as Pitcher.
    m_Hub->OnReceive(Network::PacketType::PLAYERCHANGE, change(std::vector<uint64_t>{110, 111}, one, 2, m_Peer));
    ASSERT_TRUE(m_Orders->IsRequestPlayerChange());
    EXPECT_EQ(m_Orders->RequestPlayerChangeData().inPlayer, 110U) << "the first of each list";
    EXPECT_EQ(m_Orders->RequestPlayerChangeData().type, OrderChangeType::Pitcher);
}

TEST_F(NetHandlersTest, AVerdictForThePeerTakesItsScoresCountAndTheRunnersThisClientKnows) {
    // The away side bats with its nine; the peer's view puts its first batter on first and a stranger on second.
    const Ref<InGameCharacterManager> characters =
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    characters->CreateBuilder(true);
    // Runners are looked up by player id among the characters that exist here. Without these
    // batters, id 1 would be as unknown as 999 and first base would stay empty too.
    AddNineBatters(*characters, m_Data->GetAwayTeamInfo());
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    book->SetInningParamters(0, false);
    // The book starts at 3 to 2 against the peer's 5 to 1, so one score has to rise and the other
    // has to fall. An adjustment that could only add runs would fail on the away side.
    book->AddScore(3, HomeAway::HOME);
    book->AddScore(2, HomeAway::AWAY);
    // None of these figures is 2, so the 2 strikes and 2 outs read below can only have come from
    // the peer's view.
    book->SetBallCountParameters(1, 1, 0);
    Network::MatchStatus peer;
    peer.HomeScore = 5;
    peer.AwayScore = 1;
    peer.Strike = 2;
    peer.Ball = 0;
    peer.Out = 2;
    peer.FirstId = 1;
    // An id that no character here has must not stop the adjustment: its base is skipped, while
    // the scores, the count and the runner on first are still taken over.
    peer.SecondId = 999;
    m_Hub->OnReceive(Network::PacketType::MATCH_STATUS, peer);
    // The adjustment works on the view kept by the packet before it, so the two calls cannot
    // change places.
    InGameNet::GameState()->AdjustToReceivedMatchStatus();
    EXPECT_EQ(book->HomeScore(), 5) << "two runs ahead rises by two";
    EXPECT_EQ(book->AwayScore(), 1) << "one run behind falls by one";
    EXPECT_EQ(book->Strike(), 2);
    EXPECT_EQ(book->Ball(), 0);
    EXPECT_EQ(book->Out(), 2);
    const Ref<RunnerControllerSkelton> first = characters->GetRunnerOccupyBase(BaseType::First);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->PlayerId(), 1U);
    EXPECT_FALSE(characters->GetRunnerOccupyBase(BaseType::Second)) << "nobody here has that id";
    // The book keeps its own record of the bases beside the characters on the field, and the two
    // have to agree after an adjustment.
    const DiamondCountData bases = book->DiamondCount();
    EXPECT_TRUE(bases.first);
    EXPECT_FALSE(bases.second) << "the book leaves the skipped runner's base empty, as the field does";
    EXPECT_FALSE(bases.third);
}

TEST_F(NetHandlersTest, ACallOfTimeActsOnlyForThePeersSide) {
    Network::CallTime call;
    call.Stop = true;
    // The refused side comes first because a granted reservation stays set. In the other order the
    // check for no reservation could not tell the two packets apart.
    call.HomeOrAway = m_Mine;
    m_Hub->OnReceive(Network::PacketType::CALLTIME, call);
    EXPECT_FALSE(NetUmpire::IsActionReserve(NetUmpire::ActionReserveType::CALL_TIME));
    call.HomeOrAway = m_Peer;
    m_Hub->OnReceive(Network::PacketType::CALLTIME, call);
    EXPECT_TRUE(NetUmpire::IsActionReserve(NetUmpire::ActionReserveType::CALL_TIME));
}

TEST_F(NetHandlersTest, OnlyTheTimeOutCanBeReserved) {
    // The fielding client is the master; a request for an action past the one that exists changes nothing.
    Network::ActionReserve reserve;
    // MAX is the value just past the last real action, so it has to be turned away before it is
    // used as one.
    reserve.ActionType = NetUmpire::ActionReserveType::MAX;
    NetUmpire::ReceiveActionReserve(reserve, true, false);
    Network::ActionReserveResult result;
    result.ActionType = NetUmpire::ActionReserveType::MAX;
    // The result says yes, so the unknown action is the one reason left for nothing to be
    // reserved.
    result.Ok = true;
    NetUmpire::ReceiveActionReserveResult(result, false, false);
    EXPECT_FALSE(NetUmpire::IsActionReserve(NetUmpire::ActionReserveType::CALL_TIME));

    // The same request with a valid action, in the same role, is now granted. This shows that the
    // action type was what stopped the first one.
    reserve.ActionType = NetUmpire::ActionReserveType::CALL_TIME;
    NetUmpire::ReceiveActionReserve(reserve, true, false);
    EXPECT_TRUE(NetUmpire::IsActionReserve(NetUmpire::ActionReserveType::CALL_TIME)) << "the master grants it";
    // The reservation granted above has to end first, or the last check would still find it. With
    // the window then closed, the same request is refused.
    NetUmpire::EndReserveAction(NetUmpire::ActionReserveType::CALL_TIME);
    NetUmpire::SetIsUnableTime(true);
    NetUmpire::ReceiveActionReserve(reserve, true, false);
    EXPECT_FALSE(NetUmpire::IsActionReserve(NetUmpire::ActionReserveType::CALL_TIME)) << "the pitch has begun";
}

TEST_F(NetHandlersTest, AGiveUpAcceptanceCountsOnlyAfterTheOwnRequest) {
    Network::GiveUp accept;
    accept.IsAccept = true;
    // The same packet is sent twice, and the SendGiveUp between the two is the only difference. An
    // acceptance that answers no request must not end the game.
    m_Hub->OnReceive(Network::PacketType::GIVE_UP, accept);
    EXPECT_FALSE(m_Game->IsGiveupGame()) << "nobody asked to concede";
    InGameNet::GameState()->SendGiveUp();
    AllowError("no match graph");  // no director stands here to take the game to its end
    m_Hub->OnReceive(Network::PacketType::GIVE_UP, accept);
    EXPECT_TRUE(m_Game->IsGiveupGame());
    // This client asked to concede, so the game counts as given up but not as won that way.
    EXPECT_FALSE(m_Game->IsGiveupWin());
}

TEST_F(NetHandlersTest, TheBarrierCacheKeepsOnlyTheBarrierStates) {
    NetGameState& state = *InGameNet::GameState();
    // The state arrives as a plain integer, so the ids include 5000 and -3, which must be neither
    // stored nor cause a failure when the status is asked for. 1 and 4 are turned away in the same
    // manner.
    for (const int id : {1, 4, 5000, -3}) {
        Network::SynchronizeScene packet;
        packet.StateId = id;
        packet.MyStatus = static_cast<int32_t>(NetGameState::SynchronizeStatus::Wait);
        m_Hub->OnReceive(Network::PacketType::SYNCHRONIZE_SCENE, packet);
        EXPECT_EQ(state.GetStatus(static_cast<InGameState>(id)), NetGameState::SynchronizeStatus::None) << id;
    }
    // A real barrier state takes the same way through the hub and is kept. The None of the loop is
    // therefore not the result of losing all packets.
    Network::SynchronizeScene barrier;
    barrier.StateId = static_cast<int32_t>(InGameState::WaitForParticipant);
    barrier.MyStatus = static_cast<int32_t>(NetGameState::SynchronizeStatus::Go);
    m_Hub->OnReceive(Network::PacketType::SYNCHRONIZE_SCENE, barrier);
    EXPECT_EQ(state.GetStatus(InGameState::WaitForParticipant), NetGameState::SynchronizeStatus::Go);
}

TEST_F(NetHandlersTest, AFieldStateSkipsMissingEntriesAndValuesThatAreNotFinite) {
    // No fielder or runner stands here: nothing is moved and nothing fails, whatever the lists hold. The peer bats.
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The lists cover the shapes a packet can bring: one with a value that is not a number,
    // missing ones, an empty one and one with four entries.
    NetBatter::ApplyFieldState(std::vector<Vector3>{{nan, 0, 0}}, std::nullopt, std::vector<Vector3>(), std::nullopt,
                               std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}});
    Network::Hit hit;
    hit.Force = {nan, 1, 1};
    m_Hub->OnReceive(Network::PacketType::HIT, hit);
    // A hit is not replayed in the frame it arrives, so frames have to run before its NaN force
    // can reach the code that applies it. The packet still counts as received.
    RunFrames(2);
    EXPECT_TRUE(InGameNet::IsReceived(Network::PacketType::HIT));
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

TEST_F(NetHandlersTest, ASwingActsAtOnceOnceThePitchHasPassedAndAHitNeverInItsOwnFrame) {
    InGameManager::SetPhase(InGamePhaseType::Pitching);  // the peer bats
    // PowerfulMode is copied from the packet when a swing or hit is acted on, so it serves as the
    // visible trace of the moment of the replay.
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    Network::Swing swing;
    swing.powerfulMode = true;
    swing.PitchProgress = 1.5F;
    m_Hub->OnReceive(Network::PacketType::SWING, swing);
    EXPECT_TRUE(settings->PowerfulMode) << "the pitch is past its end: the swing is due";

    Network::Hit hit;
    // The swing left the mode on, so a hit with the mode off shows when it acts: the setting stays
    // true after the arrival and turns false one frame later, although the progress of 2 is
    // already past the pitch's end.
    hit.powerfulMode = false;
    hit.PitchProgress = 2;
    m_Hub->OnReceive(Network::PacketType::HIT, hit);
    EXPECT_TRUE(settings->PowerfulMode) << "not in the frame it arrived";
    RunFrames(1);
    EXPECT_FALSE(settings->PowerfulMode);

    // The end of the play stops a replay that is still due.
    hit.powerfulMode = true;
    // The setting is false at this point, so it would turn true if this hit were replayed.
    // ClearStatus comes before a frame has run, and two frames afterwards give a replay more time
    // than the one above needed.
    m_Hub->OnReceive(Network::PacketType::HIT, hit);
    InGameNet::ClearStatus();
    RunFrames(2);
    EXPECT_FALSE(settings->PowerfulMode);
    EXPECT_FALSE(InGameNet::IsReceived(Network::PacketType::HIT));
}

TEST_F(NetHandlersTest, APacketOfThePartOfThePitchThatThisClientPlaysIsDropped) {
    // While this client bats, the peer's swing, hit or steal is none of the match, and its pitch is; while it pitches,
    // the other way round.
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    Network::Swing swing;
    swing.powerfulMode = true;
    // With this progress the swing is due at once, so an unchanged setting means that it was
    // dropped and not merely delayed.
    swing.PitchProgress = 1.5F;
    Network::Steal steal;
    Network::PrePitch prePitch;
    // The phase names this client's part. While it bats, the peer's pitch is taken; the peer's
    // swing and steal are dropped without leaving a received mark.
    InGameManager::SetPhase(InGamePhaseType::Batting);
    m_Hub->OnReceive(Network::PacketType::SWING, swing);
    m_Hub->OnReceive(Network::PacketType::STEAL, steal);
    m_Hub->OnReceive(Network::PacketType::PREPITCH, prePitch);
    EXPECT_FALSE(settings->PowerfulMode);
    EXPECT_FALSE(InGameNet::IsReceived(Network::PacketType::SWING));
    EXPECT_FALSE(InGameNet::IsReceived(Network::PacketType::STEAL));
    EXPECT_TRUE(InGameNet::IsReceived(Network::PacketType::PREPITCH));
    // The marks have to go before the roles change, or PREPITCH would still read as received from
    // the first half and the check below would fail.
    InGameNet::ClearStatus();
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    m_Hub->OnReceive(Network::PacketType::PREPITCH, prePitch);
    m_Hub->OnReceive(Network::PacketType::SWING, swing);
    EXPECT_FALSE(InGameNet::IsReceived(Network::PacketType::PREPITCH));
    EXPECT_TRUE(InGameNet::IsReceived(Network::PacketType::SWING));
    EXPECT_TRUE(settings->PowerfulMode);
}

}  // namespace
}  // namespace Korvex::Testing
