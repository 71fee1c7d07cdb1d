/*
 * Checks the server's answers on league titles, region records and the calls made at home start,
 * using prepared accounts whose names select the starting state. `UserRegionRequest` does more
 * than read: it hands over the titles won, with their gold, and only after it does
 * `GetAchievedTitleRequest` list them as achieved. The order of these two calls therefore decides
 * what a test may expect. `visibleInList` carries no ids and is matched by index with the title
 * table from the user download.
 */
#include <algorithm>
#include <array>

#include "engine/assets/PackedContent.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// The league's answers for prepared players.
class LeagueHandlersTest : public Testing::ServerTest {
protected:
    // Runs once the base fixture is built, whose content directory must exist by then and not hold
    // the file yet, as copy_file does not overwrite by default.
    LeagueHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    // Downloads the user again at each call, so an earlier result does not follow later changes.
    std::shared_ptr<UserModel> User(const LocalServer::Login& login) { return Send(UserRequest{}, login).user; }
};

TEST_F(LeagueHandlersTest, ANewTitleIsHandedOverOnceWithItsGold) {
    const LocalServer::Login login = Server().PrepareAccount("titlewon");
    const int goldBefore = User(login)->gold;
    EXPECT_EQ(User(login)->pvp->leagueMode, LeagueMode::REGION);

    const UserRegionResponse first = Send(UserRegionRequest{}, login);
    ASSERT_EQ(first.Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(first.titleRewardList.size(), 1U);
    EXPECT_EQ(first.titleRewardList[0].titleId, 11);  // every region of Hokkaido won once
    EXPECT_EQ(first.titleRewardList[0].jewelCount, 10);
    EXPECT_FALSE(first.leagueGroupFlowList.empty());
    const auto hokkaido = std::ranges::find(first.leagueRecords, RegionId{1}, &UserLeagueRecordModel::regionId);
    // Stops the test here if the region is missing, because the end iterator must not be followed
    // below.
    ASSERT_NE(hokkaido, first.leagueRecords.end());
    EXPECT_EQ(hokkaido->bestWinStreak, 1U);
    EXPECT_EQ(User(login)->gold, goldBefore + 10);

    // The same request again finds nothing left to hand over, so the gold stays at ten above the
    // start and does not rise to twenty.
    const UserRegionResponse second = Send(UserRegionRequest{}, login);
    EXPECT_TRUE(second.titleRewardList.empty());
    EXPECT_EQ(User(login)->gold, goldBefore + 10);
}

TEST_F(LeagueHandlersTest, TheAchievedTitlesCoverTheWholeTableAndEveryArea) {
    const LocalServer::Login login = Server().PrepareAccount("titlewon");
    const GetAchievedTitleResponse titles = Send(GetAchievedTitleRequest{}, login);
    ASSERT_EQ(titles.Error, ErrorCode::NO_ERROR);
    // The list is optional: it has to be present even while it is empty, and it is dereferenced
    // below.
    ASSERT_TRUE(titles.achievedRewardIds.has_value());
    const UserResponse download = Send(UserRequest{}, login);
    const std::vector<TitleMasterModel>& masters = download.titleMaster;
    // Equal sizes are what allows the loop below to use one index for both lists.
    ASSERT_EQ(titles.visibleInList.size(), masters.size());
    // Won but not handed over yet: listed as won only once home has taken it.
    EXPECT_TRUE(titles.achievedRewardIds->empty());
    // Sent for its effect alone: it hands over the title that the next answer then lists.
    Send(UserRegionRequest{}, login);
    const GetAchievedTitleResponse after = Send(GetAchievedTitleRequest{}, login);
    EXPECT_EQ(after.achievedRewardIds, std::vector<int>{11});

    for (size_t i = 0; i < masters.size(); ++i) {
        // One title of each group: the first, and in Hokkaido too, where it is the highest won; no other.
        const bool expected = masters[i].dominationWinCount == 1;
        EXPECT_EQ(after.visibleInList[i], expected) << masters[i].id;
    }
    // Several titles can belong to one area, so the areas are gathered in a set and each title's
    // area is looked up in it afterwards.
    std::set<int> areas;
    for (const TitleProgressModel& progress : after.progressList) {
        areas.insert(progress.targetAreaId);
        EXPECT_GT(progress.maxCount, 0);
        // Every region of Hokkaido has been won once in this account, so the count of first wins
        // has reached its maximum there.
        if (progress.targetAreaId == 1) EXPECT_EQ(progress.v1Count, progress.maxCount);
    }
    for (const TitleMasterModel& master : masters) EXPECT_TRUE(areas.contains(master.targetAreaId));
}

TEST_F(LeagueHandlersTest, EachGroupListsItsHighestTitleWon) {
    const LocalServer::Login login = Server().PrepareAccount("titletwice");
    // Hands over both titles at once. Without this call the list of achieved ids would not hold
    // them yet.
    Send(UserRegionRequest{}, login);
    const GetAchievedTitleResponse titles = Send(GetAchievedTitleRequest{}, login);
    ASSERT_EQ(titles.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(titles.achievedRewardIds, (std::vector<int>{11, 12}));
    const std::vector<TitleMasterModel>& masters = Send(UserRequest{}, login).titleMaster;
    ASSERT_EQ(titles.visibleInList.size(), masters.size());
    // In area 1 title 12 is expected to be visible and title 11 not, although 11 is the group's
    // first. In the other areas the title with a win count of 1 is expected.
    for (size_t i = 0; i < masters.size(); ++i) {
        // Hokkaido's second title in place of its first; the first of every other group.
        const bool expected = masters[i].targetAreaId == 1 ? masters[i].id == 12 : masters[i].dominationWinCount == 1;
        EXPECT_EQ(titles.visibleInList[i], expected) << masters[i].id;
    }
}

TEST_F(LeagueHandlersTest, TheProfilesRegionRecordsCountTheRegionsByTheirBestWinStreak) {
    struct Case {
        const char* key;
        std::array<int, 5> counts;  // regions whose best streak is one to five and more
    };
    // A region counts once, under its best streak, and not under the shorter ones too.
    // "regionleague" has three regions with bests of one, two and three. "fivestreak" has one
    // region in the last slot, where a cumulative count would give {1, 1, 1, 1, 1}.
    const Case cases[] = {
        {"rookie", {0, 0, 0, 0, 0}}, {"regionleague", {1, 1, 1, 0, 0}}, {"fivestreak", {0, 0, 0, 0, 1}}};
    for (const Case& c : cases) {
        const std::shared_ptr<UserModel> user = User(Server().PrepareAccount(c.key));
        // Both pointers are followed just below, so a missing record ends the test with the
        // account's name.
        ASSERT_TRUE(user && user->battleRecord) << c.key;
        const BattleRecordModel& battle = *user->battleRecord;
        // Compared as one array, so a failure prints all five counts together.
        EXPECT_EQ((std::array{battle.leagueVictoryCount1, battle.leagueVictoryCount2, battle.leagueVictoryCount3,
                              battle.leagueVictoryCount4, battle.leagueVictoryCount5}),
                  c.counts)
            << c.key;
    }
}

TEST_F(LeagueHandlersTest, EveryAccountGetsTheHomeStartAnswers) {
    // "rookie" has no region won, as its zero counts in the test above show, so the answers must
    // also come without any league history.
    for (const char* key : {"rookie", "veteran", "regionleague"}) {
        const LocalServer::Login login = Server().PrepareAccount(key);
        EXPECT_EQ(Send(UserRegionRequest{}, login).Error, ErrorCode::NO_ERROR) << key;
        EXPECT_EQ(Send(GetAchievedTitleRequest{}, login).Error, ErrorCode::NO_ERROR) << key;
        const BattleHelpResponse help = Send(BattleHelpRequest{}, login);
        EXPECT_EQ(help.Error, ErrorCode::NO_ERROR) << key;
        EXPECT_FALSE(help.LeagueIncentives.empty()) << key;
    }
}

}  // namespace
}  // namespace Korvex::Server
