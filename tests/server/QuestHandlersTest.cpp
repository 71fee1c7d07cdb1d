#include <filesystem>

#include "engine/assets/PackedContent.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

constexpr uint32_t kPinballStage = 9001;
constexpr uint32_t kMeetStage = 9002;

class QuestHandlersTest : public Testing::ServerTest {
protected:
    QuestHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    std::string Start(const LocalServer::Login& login, uint32_t stage) {
        const QuestStartResponse reply = Send(QuestStartRequest{.stageId = stage}, login);
        EXPECT_EQ(reply.Error, Network::ErrorCode::NO_ERROR);
        return reply.userQuest ? reply.userQuest->questToken : std::string();
    }
    QuestEndResponse End(const LocalServer::Login& login, QuestEndRequest request) { return Send(request, login); }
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
    ASSERT_EQ(first.firstClearIncentives.size(), 2u);
    const int64_t money = first.user->money;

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

    // A failed play keeps the clear count.
    const QuestEndResponse failed =
        End(login, {.stageId = kPinballStage, .cl = 0, .score = 0, .questToken = Start(login, kPinballStage)});
    EXPECT_EQ(failed.userClearedQuest->clearCount, 2);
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

}  // namespace
}  // namespace Korvex::Server
