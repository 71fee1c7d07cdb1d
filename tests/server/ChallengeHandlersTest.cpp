/*
 * Drives the server's challenge calls with request and reply messages and checks how daily
 * challenges count plays, stop at their target and pay out. The fixture puts the test master file
 * in place before a test logs in, and its helpers wrap the list call, the reward call and one full
 * quest play. One test clears quests and moves the server's clock across a day; the other takes
 * rewards on an account that starts with wins already reached. Progress lives in the server, so
 * the order of calls matters, and each reply is a snapshot that later calls leave as it was.
 */
#include <filesystem>

#include "engine/assets/PackedContent.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/quest/ChallengeMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Status = UserChallengeModel::Status;

// The challenges of the master data.
constexpr uint32_t kDailyQuests = 1002;
constexpr uint32_t kFirstWin = 2001;
constexpr uint32_t kFiveWins = 2002;
constexpr uint32_t kThreeQuests = 2003;
constexpr uint32_t kMeetStage = 9002;

class ChallengeHandlersTest : public Testing::ServerTest {
protected:
    // The master file has to be there before a test prepares its account. copy_file without
    // options throws if the target exists, so each test needs a content directory that does not
    // hold the file yet.
    ChallengeHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    ChallengeMasterResponse Master(const LocalServer::Login& login) { return Send(ChallengeMasterRequest(), login); }
    ChallengeAcceptIncentiveResponse Accept(const LocalServer::Login& login, uint64_t id) {
        return Send(ChallengeAcceptIncentiveRequest{.userChallengeId = id}, login);
    }
    // Plays one quest from start to end; the end request carries the token of the start reply, so
    // the two calls belong together. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void ClearQuest(const LocalServer::Login& login) {
        const QuestStartResponse start = Send(QuestStartRequest{.stageId = kMeetStage}, login);
        ASSERT_TRUE(start.userQuest);
        Server().MoveClock(60);  // the play's tries
        ASSERT_EQ(Send(
                      QuestEndRequest{
                          .stageId = kMeetStage, .cl = 1, .score = 3300, .questToken = start.userQuest->questToken},
                      login)
                      .Error,
                  Network::ErrorCode::NO_ERROR);
    }
};

// The pointer leads into the list, so the reply that holds it must outlive it. The first match
// wins when a challenge stands there twice, and a found entry may still have a null uc.
const UserChallengeDataModel* Find(const std::vector<UserChallengeDataModel>& list, uint32_t challengeId) {
    for (const UserChallengeDataModel& entry : list) {
        if (entry.c && entry.c->id == challengeId) return &entry;
    }
    return nullptr;
}

TEST_F(ChallengeHandlersTest, TheDaysChallengesCountEveryPlayOfTheDayUpToTheirTarget) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // The day's first call gives the challenges: a quest cleared before the list is first looked at counts.
    ClearQuest(login);
    const ChallengeMasterResponse first = Master(login);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(first.dailyUserChallenges.size(), 6u);
    EXPECT_TRUE(first.clearedUserChallenges.empty());
    EXPECT_EQ(first.totalClearedChallengeCount, 0u);
    const UserChallengeDataModel* daily = Find(first.dailyUserChallenges, kDailyQuests);
    ASSERT_TRUE(daily && daily->uc);
    EXPECT_EQ(daily->uc->status, Status::Challenging);
    EXPECT_EQ(daily->uc->currentValue, 1u);
    EXPECT_GT(daily->uc->endAt, daily->uc->startAt) << "a daily challenge ends with the server's day";
    ASSERT_EQ(daily->uc->clearIncentives.size(), 1u);
    EXPECT_EQ(daily->uc->clearIncentives[0].itemType, PresentType::GOLD);

    ClearQuest(login);
    const ChallengeMasterResponse second = Master(login);
    const UserChallengeDataModel* some = Find(second.dailyUserChallenges, kThreeQuests);
    ASSERT_TRUE(some && some->uc);
    EXPECT_EQ(some->uc->status, Status::Challenging);
    EXPECT_EQ(some->uc->currentValue, 2u);
    // The id belongs to the user's own record of the challenge; an equal id shows that the second
    // play counted on the same record.
    EXPECT_EQ(some->uc->id, Find(first.dailyUserChallenges, kThreeQuests)->uc->id) << "the same challenge";

    // These make four clears today. Both challenges were still open at one and two clears, and now
    // their values must stand at the target even if the plays went beyond it.
    ClearQuest(login);
    ClearQuest(login);
    const ChallengeMasterResponse reached = Master(login);
    for (const uint32_t id : {kDailyQuests, kThreeQuests}) {
        const UserChallengeDataModel* entry = Find(reached.dailyUserChallenges, id);
        ASSERT_TRUE(entry && entry->uc);
        EXPECT_EQ(entry->uc->status, Status::Cleared) << id;
        EXPECT_EQ(entry->uc->currentValue, entry->c->targetValue) << "never past the target";
    }

    // The next day's first call gives that day's daily challenges, counting from then.
    Server().MoveClock(24 * 60 * 60);
    ClearQuest(login);
    const ChallengeMasterResponse nextDay = Master(login);
    const uint64_t yesterday = Find(reached.dailyUserChallenges, kDailyQuests)->uc->id;
    const UserChallengeDataModel* today = nullptr;
    // Two entries can carry kDailyQuests here, so Find could return yesterday's. The record id
    // tells them apart.
    for (const UserChallengeDataModel& entry : nextDay.dailyUserChallenges) {
        if (entry.c && entry.c->id == kDailyQuests && entry.uc && entry.uc->id != yesterday) today = &entry;
    }
    ASSERT_TRUE(today) << "the new day's own, beside yesterday's reached one whose reward waits";
    EXPECT_EQ(today->uc->status, Status::Challenging);
    // One clear came after the clock moved, so the count is 1 and not 5: yesterday's four are not
    // carried over.
    EXPECT_EQ(today->uc->currentValue, 1u);
}

TEST_F(ChallengeHandlersTest, AReachedRewardIsTakenOnceStraightAwayOrIntoThePresentBox) {
    const LocalServer::Login login = Server().PrepareAccount("challenger");
    const ChallengeMasterResponse master = Master(login);
    const UserChallengeDataModel* win = Find(master.dailyUserChallenges, kFirstWin);
    const UserChallengeDataModel* five = Find(master.dailyUserChallenges, kFiveWins);
    const UserChallengeDataModel* open = Find(master.dailyUserChallenges, kThreeQuests);
    ASSERT_TRUE(win && five && open);
    EXPECT_EQ(win->uc->status, Status::Cleared);
    EXPECT_NE(Accept(login, open->uc->id).Error, Network::ErrorCode::NO_ERROR) << "not reached";
    EXPECT_NE(Accept(login, 999999).Error, Network::ErrorCode::NO_ERROR) << "no such challenge";

    const ChallengeAcceptIncentiveResponse taken = Accept(login, win->uc->id);
    ASSERT_EQ(taken.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(taken.user);
    // The exact total matters, as the retry below must still show 110; a second payment would
    // raise it.
    EXPECT_EQ(taken.user->gold, 110);
    EXPECT_EQ(taken.grantType, ChallengeAcceptIncentiveResponse::GrantType::Normal);
    ASSERT_EQ(taken.updatedUserChallenge.size(), 1u);
    EXPECT_EQ(taken.updatedUserChallenge[0].uc->status, Status::Accepted);
    // A retry after a lost answer answers the same and gives nothing again.
    const ChallengeAcceptIncentiveResponse again = Accept(login, win->uc->id);
    ASSERT_EQ(again.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(again.user->gold, 110);

    const ChallengeAcceptIncentiveResponse boxed = Accept(login, five->uc->id);
    ASSERT_EQ(boxed.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(boxed.grantType, ChallengeAcceptIncentiveResponse::GrantType::Present);
    // A single present also shows that the first reward, asked for twice, left nothing in the box.
    EXPECT_EQ(Send(PresentListRequest(), login).userPresentNum, 1u);

    const ChallengeMasterResponse after = Master(login);
    // Three accepts succeeded, but the retry counts as the first, so the total is 2. The five wins
    // were taken last and so stand first.
    EXPECT_EQ(after.totalClearedChallengeCount, 2u);
    ASSERT_EQ(after.clearedUserChallenges.size(), 2u);
    EXPECT_EQ(after.clearedUserChallenges[0].c->id, kFiveWins) << "the latest first";
    EXPECT_FALSE(Find(after.dailyUserChallenges, kFirstWin));
    // An accepted challenge leaves the daily list for the cleared one, so only those not yet taken
    // remain.
    EXPECT_EQ(after.dailyUserChallenges.size(), 4u);
}

}  // namespace
}  // namespace Korvex::Server
