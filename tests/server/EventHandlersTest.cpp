/*
 * Runs the event quest requests against a local server: the stadium list of a world, the stage
 * list of chosen stadiums, and the start and end of a stage. The fixture puts the test master data
 * in place, and its helpers send a request for a login and return the decoded reply. Tests move
 * the server's clock to reach a later term or to let a play last a while. Clear states are read
 * back through fresh lists after the plays, so what is checked is what the server kept.
 */
#include <ctime>
#include <filesystem>

#include "engine/assets/PackedContent.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

// The events of the master data: 301 comes back every 14 days until 2040, 302 ends in 2099, 303 closed in 2020.
constexpr uint32_t kSummer = 301;
constexpr uint32_t kMaster = 302;
constexpr uint32_t kClosed = 303;
constexpr uint32_t kFirstSummerStage = 9101;

// GoogleTest builds a new fixture for each test, so the master file is copied before the test body
// runs. copy_file without options throws if the target already exists, so the content directory
// must not hold that file yet.
class EventHandlersTest : public Testing::ServerTest {
protected:
    EventHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    // The reply's error is left unchecked here, because some callers expect the request to be
    // refused.
    QuestStageListResponse Stages(const LocalServer::Login& login, std::vector<uint32_t> ids) {
        QuestStageListRequest request;
        request.stadiumIds = std::move(ids);
        return Send(request, login);
    }
    /// The stadium list of a world, read as the event list reads it.
    EventQuestStadiumListResponse Events(const LocalServer::Login& login, uint8_t world) {
        EventQuestStadiumListResponse reply{};
        // The message is tested before it is unpacked, so a failed call is never dereferenced. The
        // check is an EXPECT because ASSERT cannot be used in a function that returns a value;
        // after a failure the caller gets the value-initialised reply.
        const auto message = Call(QuestStadiumListRequest::EntryPoint.partialUrl,
                                  Network::Message::Pack(QuestStadiumListRequest{.worldId = world}), login);
        EXPECT_TRUE(message && Network::Message::Unpack(*message, reply));
        return reply;
    }
};

// Keeps the order of the reply, which lets the tests check the sorting as well as the contents.
std::vector<uint32_t> StadiumIds(const EventQuestStadiumListResponse& reply) {
    std::vector<uint32_t> ids;
    for (const EventQuestStadiumModel& stadium : reply.GetStadiums()) ids.push_back(stadium.id);
    return ids;
}

TEST_F(EventHandlersTest, TheListHoldsTheRunningEventsTheFirstToEndFirst) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const EventQuestStadiumListResponse events = Events(login, 3);
    ASSERT_EQ(events.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_EQ(events.area.size(), 1u);
    // The closed event 303 is absent, and 301 leads because its current term ends long before
    // 2099.
    EXPECT_EQ(StadiumIds(events), (std::vector<uint32_t>{kSummer, kMaster}));
    for (const EventQuestStadiumModel& stadium : events.GetStadiums()) {
        // A fatal check, since the next line dereferences the pointer.
        ASSERT_TRUE(stadium.stadium);
        EXPECT_EQ(stadium.stadium->worldId, 3u);
        EXPECT_EQ(stadium.clearState, EventQuestStadiumModel::Clear::New);
    }
    EXPECT_TRUE(events.AnyNewEvent());
    EXPECT_TRUE(Events(login, 1).area.empty()) << "only the events' world";

    // A closed event's stages are not listed.
    EXPECT_NE(Stages(login, {kSummer, kClosed}).Error, Network::ErrorCode::NO_ERROR);
    EXPECT_NE(Stages(login, {999}).Error, Network::ErrorCode::NO_ERROR);
}

// A returning event is sent with the term under way, so that its banner counts days a player can believe; the next
// term starts as that one ends. The event with no end keeps its own.
TEST_F(EventHandlersTest, AReturningEventShowsTheTermUnderWay) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // Returns a copy of the model, so the first term can still be compared after its reply is
    // gone. The order of the list is checked again on both calls.
    const auto term = [&] {
        const EventQuestStadiumListResponse events = Events(login, 3);
        EXPECT_EQ(StadiumIds(events), (std::vector<uint32_t>{kSummer, kMaster}));
        return *events.GetStadiums().at(0).stadium;
    };
    const EventQuestStadiumMasterModel first = term();
    const Engine::DateTime now = Engine::DateTime::FromUnixSeconds(std::time(nullptr));
    EXPECT_LE(first.startAt, now);
    // The clock is read after the reply, so a term could end between the two. With an end at
    // 12:00:00 and a reading of 12:00:01, the minute's slack compares against 11:59:01 and still
    // passes.
    EXPECT_GT(first.endAt, now.AddMinutes(-1));
    EXPECT_EQ(first.endAt - first.startAt, Engine::TimeSpan::FromDays(14));
    EXPECT_TRUE(first.IsValidEndAt());

    // Exactly one term, 1,209,600 seconds, so the clock lands at the same point of the following
    // term.
    Server().MoveClock(14 * 24 * 60 * 60);
    const EventQuestStadiumMasterModel next = term();
    EXPECT_EQ(next.startAt, first.endAt);
    EXPECT_EQ(next.endAt, first.endAt + Engine::TimeSpan::FromDays(14));
    EXPECT_FALSE(Events(login, 3).GetStadiums().at(1).stadium->IsValidEndAt()) << "the event with no end";
}

TEST_F(EventHandlersTest, StagesComeByPositionWithTheirRewardsAndFollowTheClears) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const QuestStageListResponse first = Stages(login, {kSummer, kMaster});
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    // Two positions belong to 301 and one to 302, in the order the ids were asked for; the later
    // list for 301 alone has two.
    ASSERT_EQ(first.position.size(), 3u);
    EXPECT_EQ(first.position[0].stadiumId, static_cast<int>(kSummer));
    EXPECT_EQ(first.position[2].stadiumId, static_cast<int>(kMaster));
    ASSERT_EQ(first.position[0].stage.size(), 3u);
    EXPECT_FALSE(first.myDeck.empty());
    const QuestStageModel& stage = first.position[0].stage[0];
    EXPECT_EQ(stage.id, kFirstSummerStage);
    EXPECT_EQ(stage.clearState, QuestStageModel::Clear::New);
    ASSERT_EQ(stage.incentiveIds.size(), 1u);
    // A stage carries just the ids of its rewards; the rewards themselves are in the reply's
    // shared list and are looked up there.
    const UserIncentiveModel* reward = first.incentives.Find(stage.incentiveIds[0]);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->itemType, PresentType::MONEY);
    EXPECT_EQ(reward->itemNum, 5000);
    EXPECT_EQ(first.position[0].stage[2].incentiveIds.size(), 3u);

    // The start has to come first, because its reply holds the token that the end request must
    // send back.
    const QuestStartResponse start = Send(QuestStartRequest{.stageId = kFirstSummerStage}, login);
    ASSERT_TRUE(start.userQuest);
    Server().MoveClock(60);  // the play's tries
    const QuestEndResponse end = Send(
        QuestEndRequest{
            .stageId = kFirstSummerStage, .cl = 1, .score = 1200, .questToken = start.userQuest->questToken},
        login);
    ASSERT_EQ(end.Error, Network::ErrorCode::NO_ERROR);

    const QuestStageListResponse after = Stages(login, {kSummer});
    ASSERT_EQ(after.position.size(), 2u);
    // One stage of the three at this position is cleared, so the stage reads Clear, its neighbour
    // stays New, and the position and the event both read Progress with a count of 1.
    EXPECT_EQ(after.position[0].stage[0].clearState, QuestStageModel::Clear::Clear);
    EXPECT_EQ(after.position[0].stage[1].clearState, QuestStageModel::Clear::New);
    EXPECT_EQ(after.position[0].clearState, QuestPositionModel::Clear::Progress);
    const EventQuestStadiumListResponse events = Events(login, 3);
    ASSERT_EQ(events.GetStadiums().size(), 2u);
    EXPECT_EQ(events.GetStadiums()[0].clearState, EventQuestStadiumModel::Clear::Progress);
    EXPECT_EQ(events.GetStadiums()[0].clearStageCount, 1);

    // A stage started and given up, with no end, has been played: it is no longer new.
    const uint32_t second = after.position[0].stage[1].id;
    ASSERT_TRUE(Send(QuestStartRequest{.stageId = second}, login).userQuest);
    // It stays played once the start of another stage has ended its play.
    ASSERT_TRUE(Send(QuestStartRequest{.stageId = after.position[0].stage[2].id}, login).userQuest);
    // Listed after both starts: the second stage's play was replaced and the third's is still
    // open, yet neither counts as cleared or new.
    const QuestStageListResponse givenUp = Stages(login, {kSummer});
    EXPECT_EQ(givenUp.position[0].stage[1].clearState, QuestStageModel::Clear::Progress);
    EXPECT_EQ(givenUp.position[0].stage[2].clearState, QuestStageModel::Clear::Progress);
}

}  // namespace
}  // namespace Korvex::Server
