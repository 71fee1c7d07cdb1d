/*
 * Checks how the challenge cache sorts what the server sends into an active and a finished list,
 * and how an update moves entries from one to the other. The cache is built from a master response
 * and read back through its indexed getters. Two small helpers make an entry and collect the
 * active ids in order. The last test covers the rank strings and the achievement list's set and
 * clear.
 */
#include <memory>

#include "src/outgame/social/challenges/ChallengeManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Status = UserChallengeModel::Status;

// Both records are made new on every call, so two entries with the same id share nothing. The
// cache can match an update to what it holds by id, not by pointer.
UserChallengeDataModel Challenge(uint64_t id, Status status) {
    UserChallengeDataModel entry;
    entry.c = std::make_shared<ChallengeModel>();
    entry.uc = std::make_shared<UserChallengeModel>();
    entry.uc->id = id;
    entry.uc->status = status;
    return entry;
}

std::vector<uint64_t> ActiveIds(const ChallengeCacheData& cache) {
    std::vector<uint64_t> ids;
    for (int i = 0; i < cache.activeChallengeCount(); ++i) ids.push_back(cache.GetUserChallengeDataModel(i).uc->id);
    return ids;
}

TEST(ChallengeDataTest, RewardsToTakeComeFirstAndHiddenOnesNever) {
    ChallengeMasterResponse master;
    // The cleared 2 and 4 come first, then 1 and 3. Within both groups the server's order is kept,
    // and the hidden 5 is left out of the count too.
    master.dailyUserChallenges = {Challenge(1, Status::Challenging), Challenge(2, Status::Cleared),
                                  Challenge(3, Status::New), Challenge(4, Status::Cleared), Challenge(5, Status::Hide)};
    master.totalClearedChallengeCount = 7;
    const ChallengeCacheData cache(master);
    EXPECT_EQ(ActiveIds(cache), (std::vector<uint64_t>{2, 4, 1, 3}));
    EXPECT_TRUE(cache.challengeUpdateFlag());

    ChallengeMasterResponse hidden;
    hidden.dailyUserChallenges = {Challenge(1, Status::Hide)};
    EXPECT_EQ(ChallengeCacheData(hidden).activeChallengeCount(), 0);
}

TEST(ChallengeDataTest, ATakenRewardFinishesItsChallengeAndAnUpdateWithNoneOnlyRebuilds) {
    ChallengeMasterResponse master;
    master.dailyUserChallenges = {Challenge(1, Status::Cleared), Challenge(2, Status::Challenging)};
    master.clearedUserChallenges = {Challenge(9, Status::Accepted)};
    master.totalClearedChallengeCount = 1;
    ChallengeCacheData cache(master);
    // The argument is a place in the active order, not an id. Place 0 holds challenge 1, since its
    // reward is still to be taken.
    cache.SelectUserChallenge(0);
    EXPECT_EQ(cache.userChallengeId, 1U);
    cache.SetChallengeUpdateFlag(false);
    // Accepted and TimeOut both finish a challenge, so 1 and 2 leave the active list and 3 is all
    // that remains there. The finished list grows from one to three with the last of the update in
    // front: 2, then 1.
    cache.UpdateClearChallengeData(
        {Challenge(1, Status::Accepted), Challenge(3, Status::New), Challenge(2, Status::TimeOut)});
    EXPECT_EQ(cache.totalClearCount(), 3U);
    EXPECT_EQ(ActiveIds(cache), (std::vector<uint64_t>{3}));
    ASSERT_EQ(cache.clearChallengeCount(), 3);
    EXPECT_EQ(cache.GetClearUserChallengeDataModel(0).uc->id, 2U);
    EXPECT_EQ(cache.GetClearUserChallengeDataModel(1).uc->id, 1U);
    EXPECT_TRUE(cache.challengeUpdateFlag());
    // The flag is lowered by hand so that its return shows the empty update raised it. The total
    // stays at 3.
    cache.SetChallengeUpdateFlag(false);
    cache.UpdateClearChallengeData({});
    EXPECT_TRUE(cache.challengeUpdateFlag());
    EXPECT_EQ(cache.totalClearCount(), 3U);
}

TEST(ChallengeDataTest, RankIdentifiersAndTheAchievementsHandedOverOnceAVisit) {
    EXPECT_EQ(ChallengeManager::GetRankIdentifierString(ChallengeManager::TrophyRank::Total), "t");
    EXPECT_EQ(ChallengeManager::GetRankIdentifierString(ChallengeManager::TrophyRank::S), "s");
    EXPECT_FALSE(ChallengeManager::GetRankIdentifierString(ChallengeManager::TrophyRank::Max));
    // Max and a number that names no rank both give an empty result, so the result must be tested
    // before use.
    EXPECT_FALSE(ChallengeManager::GetRankIdentifierString(static_cast<ChallengeManager::TrophyRank>(9)));
    AchievementDataCache achievements;
    EXPECT_FALSE(achievements.HasAchievementNativeList());
    achievements.SetAchievementNativeList({{.id = 1, .key = "first_win"}});
    EXPECT_TRUE(achievements.HasAchievementNativeList());
    achievements.ClearAchievementData();
    EXPECT_FALSE(achievements.HasAchievementNativeList());
}

}  // namespace
}  // namespace Korvex
