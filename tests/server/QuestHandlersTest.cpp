#include <algorithm>
#include <filesystem>

#include "engine/assets/PackedContent.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

constexpr uint32_t kPinballStage = 9001;
constexpr uint32_t kMeetStage = 9002;
/// An event's bunt stage, whose first clear gives money and one of item 102.
constexpr uint32_t kBuntEventStage = 9201;
constexpr int kBuntRewardItem = 102;

class QuestHandlersTest : public Testing::ServerTest {
protected:
    QuestHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
        // The tests count a play's seconds to the one: only they move the clock.
        RestartOnStillClock();
    }

    std::string Start(const LocalServer::Login& login, uint32_t stage) {
        const QuestStartResponse reply = Send(QuestStartRequest{.stageId = stage}, login);
        EXPECT_EQ(reply.Error, Network::ErrorCode::NO_ERROR);
        return reply.userQuest ? reply.userQuest->questToken : std::string();
    }
    /// The end of a play that has lasted a minute, as long as ten tries take.
    QuestEndResponse End(const LocalServer::Login& login, QuestEndRequest request) {
        Server().MoveClock(60);
        return Send(request, login);
    }
};

TEST_F(QuestHandlersTest, AnEndKeepsClearsGoalsAndTheBestAndGivesTheFirstClearOnce) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const QuestStageDataResponse stage = Send(QuestStageDataRequest{.stageId = kPinballStage}, login);
    ASSERT_TRUE(stage.stage && stage.stage->mission);
    EXPECT_EQ(stage.stage->mission->modeType, QuestModeType::Pinball);
    EXPECT_FALSE(stage.stage->pinball.empty());
    const QuestTargetDeckResponse decks = Send(QuestTargetDeckRequest{.stageId = kPinballStage}, login);
    ASSERT_EQ(decks.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_FALSE(decks.myDeck.empty());
    EXPECT_FALSE(decks.targetDeck.empty());
    ASSERT_TRUE(decks.targetUser);

    const std::shared_ptr<UserModel> before = Send(UserRequest{}, login).user;
    ASSERT_TRUE(before);
    const std::string token = Start(login, kPinballStage);
    ASSERT_FALSE(token.empty());
    const QuestEndResponse first =
        End(login, {.stageId = kPinballStage, .cl = 1, .sb1 = 1, .score = 2500, .scoreRank = 3, .questToken = token});
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.userClearedQuest && first.user);
    EXPECT_EQ(first.userClearedQuest->clearCount, 1);
    EXPECT_EQ(first.userClearedQuest->subMission1ClearFlag, 1);
    EXPECT_EQ(first.userClearedQuest->subMission2ClearFlag, 0);
    EXPECT_EQ(first.userClearedQuest->score, 2500);
    // The first clear's money and gold reached the balances that the server keeps, as the answer says.
    ASSERT_EQ(first.firstClearIncentives.size(), 2u);
    int64_t money = before->money;
    int64_t gold = before->gold;
    for (const UserIncentiveModel& reward : first.firstClearIncentives) {
        EXPECT_GT(reward.itemNum, 0);
        (reward.itemType == PresentType::MONEY ? money : gold) += reward.itemNum;
        EXPECT_TRUE(reward.itemType == PresentType::MONEY || reward.itemType == PresentType::GOLD);
    }
    const std::shared_ptr<UserModel> rewarded = Send(UserRequest{}, login).user;
    EXPECT_EQ(rewarded->money, money);
    EXPECT_EQ(rewarded->gold, gold);
    EXPECT_EQ(first.user->money, money);

    // The same token ends nothing a second time.
    EXPECT_NE(End(login, {.stageId = kPinballStage, .cl = 1, .score = 100, .questToken = token}).Error,
              Network::ErrorCode::NO_ERROR);

    // A second clear counts, keeps the goal and the best score, and gives no first-clear reward.
    const QuestEndResponse second = End(login, {.stageId = kPinballStage,
                                                .cl = 1,
                                                .sb2 = 1,
                                                .score = 900,
                                                .scoreRank = 1,
                                                .questToken = Start(login, kPinballStage)});
    ASSERT_EQ(second.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(second.userClearedQuest->clearCount, 2);
    EXPECT_EQ(second.userClearedQuest->subMission1ClearFlag, 1);
    EXPECT_EQ(second.userClearedQuest->subMission2ClearFlag, 1);
    EXPECT_EQ(second.userClearedQuest->score, 2500);
    EXPECT_EQ(second.userClearedQuest->scoreRank, 3);
    EXPECT_TRUE(second.firstClearIncentives.empty());
    EXPECT_EQ(second.user->money, money);
    const std::shared_ptr<UserModel> after = Send(UserRequest{}, login).user;
    EXPECT_EQ(after->money, money);
    EXPECT_EQ(after->gold, gold);

    // A failed play keeps the clear count.
    const QuestEndResponse failed =
        End(login, {.stageId = kPinballStage, .cl = 0, .score = 0, .questToken = Start(login, kPinballStage)});
    EXPECT_EQ(failed.userClearedQuest->clearCount, 2);
}

TEST_F(QuestHandlersTest, AFirstClearThatGivesAnItemAnswersWithTheItemsItChanged) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const auto end = [&] {
        return End(login,
                   {.stageId = kBuntEventStage, .cl = 1, .score = 100, .questToken = Start(login, kBuntEventStage)});
    };
    const QuestEndResponse first = end();
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    // The stage's first clear gives money and one of the item; the answer holds the item as it now stands, and no
    // other item.
    ASSERT_EQ(first.userItems.size(), 1u);
    EXPECT_EQ(first.userItems[0].id, kBuntRewardItem);
    const UserResponse download = Send(UserRequest{}, login);
    const auto held = std::ranges::find(download.userItems, kBuntRewardItem, &UserItemModel::id);
    ASSERT_NE(held, download.userItems.end());
    EXPECT_EQ(first.userItems[0].value, held->value);
    // A later clear gives nothing, and changes no item.
    const QuestEndResponse second = end();
    ASSERT_EQ(second.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_TRUE(second.userItems.empty());
}

TEST_F(QuestHandlersTest, AScoreTheTriesCannotReachOrAForeignTokenIsRefusedAndStoresNothing) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // Ten pinball tries at the best panel of 1000 give at most 10000.
    EXPECT_NE(End(login, {.stageId = kPinballStage, .cl = 1, .score = 10001, .questToken = Start(login, kPinballStage)})
                  .Error,
              Network::ErrorCode::NO_ERROR);
    // Ten meet tries, each a success of a growing combo: 300 * 10 + 100 * 45.
    const std::string meet = Start(login, kMeetStage);
    EXPECT_NE(End(login, {.stageId = kMeetStage, .cl = 1, .score = 7501, .questToken = meet}).Error,
              Network::ErrorCode::NO_ERROR);
    // The token of one stage does not end another.
    const std::string pinball = Start(login, kPinballStage);
    EXPECT_NE(End(login, {.stageId = kMeetStage, .cl = 1, .score = 100, .questToken = pinball}).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_NE(End(login, {.stageId = kMeetStage, .cl = 1, .score = 100, .questToken = "forged"}).Error,
              Network::ErrorCode::NO_ERROR);
    const QuestEndResponse best =
        End(login, {.stageId = kMeetStage, .cl = 1, .score = 7500, .questToken = Start(login, kMeetStage)});
    ASSERT_EQ(best.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(best.userClearedQuest->clearCount, 1) << "the refused ends stored nothing";
    EXPECT_EQ(Send(QuestStartRequest{.stageId = 1}, login).Error == Network::ErrorCode::NO_ERROR, false);
}

TEST_F(QuestHandlersTest, AnEndSoonerThanTheTriesOfItsScoreTakeOrPastTheStagesLimitsIsRefusedAndChangesNothing) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const std::string token = Start(login, kMeetStage);
    const QuestStageDataResponse stage = Send(QuestStageDataRequest{.stageId = kMeetStage}, login);
    ASSERT_TRUE(stage.stage);
    ASSERT_LT(stage.stage->subMission.size(), 3U);
    // The top score, every sub-mission, a moment after the start: the ten tries that it needs take 20 s at least.
    const QuestEndRequest top{.stageId = kMeetStage,
                              .cl = 1,
                              .sb1 = 1,
                              .sb2 = 1,
                              .sb3 = 1,
                              .score = 7500,
                              .scoreRank = 4,
                              .questToken = token};
    const QuestEndRequest topWithItsGoals{.stageId = kMeetStage,
                                          .cl = 1,
                                          .sb1 = 1,
                                          .sb2 = stage.stage->subMission.size() > 1 ? uint8_t{1} : uint8_t{0},
                                          .score = 7500,
                                          .scoreRank = 4,
                                          .questToken = token};
    struct Case {
        const char* what;
        int64_t after;
        QuestEndRequest request;
    };
    QuestEndRequest rankPast = topWithItsGoals;
    rankPast.score = 300;
    const Case refused[] = {
        {"at once", 0, topWithItsGoals},
        {"sooner than ten tries", 10, topWithItsGoals},
        {"a sub-mission the stage lacks", 60, top},
        {"a rank past the score's", 0, rankPast},
    };
    for (const Case& c : refused) {
        Server().MoveClock(c.after);
        EXPECT_EQ(Send(c.request, login).Error, Network::ErrorCode::INVALID_FORMAT) << c.what;
    }
    EXPECT_TRUE(ServerLogged("sooner than 10 tries take"));
    EXPECT_EQ(Server().QuestHighScore(Send(UserRequest{}, login).user->id, kMeetStage), std::nullopt)
        << "the refused ends stored nothing";
    // One hit is one try: two seconds in, it may end; and the play's token, kept through the refusals, ends it.
    const QuestEndResponse played = Send(topWithItsGoals, login);
    ASSERT_EQ(played.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(played.userClearedQuest->score, 7500);
    const std::string quick = Start(login, kMeetStage);
    Server().MoveClock(2);
    EXPECT_EQ(
        Send(QuestEndRequest{.stageId = kMeetStage, .score = 300, .scoreRank = 0, .questToken = quick}, login).Error,
        Network::ErrorCode::NO_ERROR);
}

TEST_F(QuestHandlersTest, AClearSoonerThanTheTriesOfItsGoalTakeIsRefusedWhateverItsScore) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // Each try of a game counts one success at most, a home run of the derby at most its longest counted distance,
    // and one pitch of the struck-out game may break every panel: the goal's tries, at 2 s a try.
    struct Case {
        const char* what;
        uint32_t stage;
        int64_t leastSeconds;
    };
    const Case cases[] = {
        {"six hits of ten", kMeetStage, 12},
        {"500 m at 160 m a home run", 9003, 8},
        {"nine panels, all of them at one pitch", 9004, 2},
        {"four bunts of the event", kBuntEventStage, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t money = Send(UserRequest{}, login).user->money;
        const std::string token = Start(login, c.stage);
        const QuestEndRequest clear{.stageId = c.stage, .cl = 1, .score = 0, .questToken = token};
        Server().MoveClock(c.leastSeconds - 1);
        EXPECT_EQ(Send(clear, login).Error, Network::ErrorCode::INVALID_FORMAT);
        EXPECT_EQ(Send(UserRequest{}, login).user->money, money) << "the refused clear gave nothing";
        Server().MoveClock(1);
        const QuestEndResponse played = Send(clear, login);
        ASSERT_EQ(played.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(played.userClearedQuest->clearCount, 1);
        EXPECT_FALSE(played.firstClearIncentives.empty());
    }
    // A play that does not clear may end as soon as its score allows.
    const std::string failed = Start(login, kMeetStage);
    Server().MoveClock(2);
    EXPECT_EQ(Send(QuestEndRequest{.stageId = kMeetStage, .score = 0, .questToken = failed}, login).Error,
              Network::ErrorCode::NO_ERROR);
}

}  // namespace
}  // namespace Korvex::Server
