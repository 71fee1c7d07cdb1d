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
        End(login, {.stageId = kPinballStage, .cl = 1, .sb1 = 1, .score = 2300, .scoreRank = 3, .questToken = token});
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.userClearedQuest && first.user);
    EXPECT_EQ(first.userClearedQuest->clearCount, 1);
    EXPECT_EQ(first.userClearedQuest->subMission1ClearFlag, 1);
    EXPECT_EQ(first.userClearedQuest->subMission2ClearFlag, 0);
    EXPECT_EQ(first.userClearedQuest->score, 2300);
    // The first clear's money and gold, and the money of every clear, reached the balances that the server keeps, as
    // the answer says.
    ASSERT_EQ(first.firstClearIncentives.size(), 2u);
    int64_t money = before->money;
    int64_t gold = before->gold;
    const auto clearMoney = [](const QuestEndResponse& reply) {
        int64_t given = 0;
        for (const UserIncentiveModel& reward : reply.stIncentives) {
            if (reward.itemType == PresentType::MONEY) given += reward.itemNum;
        }
        return given;
    };
    money += clearMoney(first);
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
    EXPECT_NE(End(login, {.stageId = kPinballStage, .cl = 1, .score = 1000, .questToken = token}).Error,
              Network::ErrorCode::NO_ERROR);

    // A second clear counts, keeps the goal and the best score, and gives no first-clear reward, only the clear's.
    const QuestEndResponse second = End(
        login,
        {.stageId = kPinballStage, .cl = 1, .score = 1000, .scoreRank = 1, .questToken = Start(login, kPinballStage)});
    ASSERT_EQ(second.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(second.userClearedQuest->clearCount, 2);
    EXPECT_EQ(second.userClearedQuest->subMission1ClearFlag, 1);
    EXPECT_EQ(second.userClearedQuest->subMission2ClearFlag, 0);
    EXPECT_EQ(second.userClearedQuest->score, 2300);
    EXPECT_EQ(second.userClearedQuest->scoreRank, 3);
    EXPECT_TRUE(second.firstClearIncentives.empty());
    EXPECT_GT(clearMoney(second), 0);
    money += clearMoney(second);
    EXPECT_EQ(second.user->money, money);
    const std::shared_ptr<UserModel> after = Send(UserRequest{}, login).user;
    EXPECT_EQ(after->money, money);
    EXPECT_EQ(after->gold, gold);

    // A failed play keeps the clear count.
    const QuestEndResponse failed =
        End(login, {.stageId = kPinballStage, .cl = 0, .score = 0, .questToken = Start(login, kPinballStage)});
    EXPECT_EQ(failed.userClearedQuest->clearCount, 2);
}

TEST_F(QuestHandlersTest, EveryClearGivesTheStagesExperienceAndMoneyInItsAnswerAndACopyGivesNothingMore) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // The event's struck-out stage: each clear gives 30 experience and 800 money, its first 10 jewels besides.
    constexpr uint32_t kStruckEventStage = 9111;
    const std::shared_ptr<UserModel> before = Send(UserRequest{}, login).user;
    ASSERT_TRUE(before);
    const QuestEndRequest clear{.stageId = kStruckEventStage,
                                .cl = 1,
                                .sb1 = 1,
                                .sb2 = 1,
                                .score = 3600,
                                .scoreRank = 4,
                                .questToken = Start(login, kStruckEventStage)};
    const QuestEndResponse first = End(login, clear);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.user);
    ASSERT_EQ(first.stIncentives.size(), 2u);
    EXPECT_EQ(first.stIncentives[0].itemType, PresentType::EXPERIENCE);
    EXPECT_EQ(first.stIncentives[0].itemNum, 30);
    EXPECT_EQ(first.stIncentives[1].itemType, PresentType::MONEY);
    EXPECT_EQ(first.stIncentives[1].itemNum, 800);
    ASSERT_EQ(first.firstClearIncentives.size(), 1u);
    EXPECT_EQ(first.firstClearIncentives[0].itemType, PresentType::GOLD);
    // What the result screen counts: the answer's user against the one before the stage.
    EXPECT_EQ(first.user->experience - before->experience, 30);
    EXPECT_EQ(first.user->money - before->money, 800);
    EXPECT_EQ(first.user->gold - before->gold, 10);
    const auto held = [&] { return Send(UserRequest{}, login).user; };
    EXPECT_EQ(held()->experience, first.user->experience);
    EXPECT_EQ(held()->money, first.user->money);

    // The same end sent again after a lost answer is answered as the first, and gives nothing more.
    const QuestEndResponse copy = Send(clear, login);
    ASSERT_EQ(copy.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(copy.user);
    EXPECT_EQ(copy.user->experience, first.user->experience);
    EXPECT_EQ(copy.user->money, first.user->money);
    EXPECT_EQ(copy.stIncentives.size(), 2u);
    EXPECT_EQ(held()->experience, first.user->experience);
    EXPECT_EQ(held()->money, first.user->money);
    EXPECT_EQ(held()->gold, first.user->gold);

    // A later clear gives the stage's experience and money again, and no first-clear reward; a play that does not
    // clear gives nothing.
    const QuestEndResponse second = End(
        login, {.stageId = kStruckEventStage, .cl = 1, .score = 1200, .questToken = Start(login, kStruckEventStage)});
    ASSERT_EQ(second.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(second.user->experience - first.user->experience, 30);
    EXPECT_EQ(second.user->money - first.user->money, 800);
    EXPECT_TRUE(second.firstClearIncentives.empty());
    const QuestEndResponse failed = End(
        login, {.stageId = kStruckEventStage, .cl = 0, .score = 1000, .questToken = Start(login, kStruckEventStage)});
    ASSERT_EQ(failed.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_TRUE(failed.stIncentives.empty());
    EXPECT_EQ(failed.user->experience, second.user->experience);
    EXPECT_EQ(failed.user->money, second.user->money);
}

TEST_F(QuestHandlersTest, AFirstClearThatGivesAnItemAnswersWithTheItemsItChanged) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const auto end = [&] {
        return End(login,
                   {.stageId = kBuntEventStage, .cl = 1, .score = 1200, .questToken = Start(login, kBuntEventStage)});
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

TEST_F(QuestHandlersTest, AScoreThatNoPlayOfTheStageEndsWithIsRefusedAndStoresNothing) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // The least and the most that a clear of each game's stage scores, and the most of a play that does not clear.
    // Every game but the sniper's ends as soon as its norma is reached, so that its tries beyond it score nothing.
    struct Case {
        const char* what;
        uint32_t stage;
        int64_t leastClear;
        int64_t mostClear;
        int64_t mostFailed;
    };
    const Case cases[] = {
        // Five panels, the 300 and 500 of one chain, the 300 and 1000 of another, and the 200 that comes back; or
        // that 200 five times.
        {"pinball, norma 5", kPinballStage, 1000, 2300, 2100},
        // Six hits in a row, 300 to 800; or six hits in five runs, the four failures that the ten tries spare
        // between them.
        {"meet, norma 6 of 10", kMeetStage, 1900, 3300, 2500},
        // 499 m short of the norma and a last home run of 160 m, ten home runs in a row; or 500 m of plays that are
        // no home run.
        {"powerful, 500 m in 10", 9003, 5000, 12090, 10490},
        // A pitch breaks at most the four panels that meet at one corner: the nine in a run of four pitches (four,
        // two, two and one) with nine tries left; or the nine in six runs, the last at the twelfth pitch with its one
        // try left.
        {"struck-out, 9 panels", 9004, 2250, 6300, 3000},
        // Every pitch a hit at the targets of 300, 500 and 800 in turn; or four of the 300 and one more beside one.
        {"sniper, norma 5 of 10", 9005, 1750, 7350, 2950},
        {"perfect pitch, norma 6", 9006, 600, 600, 500},
        {"weak point, norma 6", 9007, 600, 600, 500},
        {"bunt, norma 6 of 10", 9008, 1900, 3300, 2500},
        // Six panels of the nine, each in a run of its own, and the play goes on to its last try; or all nine in
        // four pitches.
        {"struck-out, 6 panels of 9", 9111, 1200, 6300, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto end = [&](uint8_t cl, int64_t score) {
            return End(login, {.stageId = c.stage,
                               .cl = cl,
                               .score = static_cast<uint32_t>(score),
                               .questToken = Start(login, c.stage)})
                .Error;
        };
        EXPECT_EQ(end(1, c.mostClear + 1), Network::ErrorCode::INVALID_FORMAT);
        EXPECT_EQ(end(1, c.leastClear - 1), Network::ErrorCode::INVALID_FORMAT);
        EXPECT_EQ(end(0, c.mostFailed + 1), Network::ErrorCode::INVALID_FORMAT);
        EXPECT_EQ(Server().QuestHighScore(Send(UserRequest{}, login).user->id, c.stage), std::nullopt)
            << "the refused ends stored nothing";
        EXPECT_EQ(end(0, c.mostFailed), Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(end(1, c.leastClear), Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(end(1, c.mostClear), Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(Server().QuestHighScore(Send(UserRequest{}, login).user->id, c.stage), c.mostClear);
    }
    // Ends that were once paid: a clear of pinball at the best panel every try, of meet at ten hits in a
    // row, of perfect pitch at ten pitches, of the struck-out board for nothing or with all nine panels at one pitch.
    const std::pair<uint32_t, uint32_t> claims[] = {
        {kPinballStage, 5000}, {kMeetStage, 7500}, {9006, 1000}, {9004, 0}, {9004, 7200}};
    for (const auto& [stage, score] : claims) {
        EXPECT_EQ(End(login, {.stageId = stage, .cl = 1, .score = score, .questToken = Start(login, stage)}).Error,
                  Network::ErrorCode::INVALID_FORMAT)
            << stage << " " << score;
    }
    EXPECT_TRUE(ServerLogged("that no clear of the stage ends with"));
}

TEST_F(QuestHandlersTest, PlaysArePaidOneAfterAnotherAndEachCountsFromItsOwnStart) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // Every stage of the first stadium started at once, and each ended a minute on as cleared at its least score:
    // the first end paid ends every other play, which pays nothing.
    const std::pair<uint32_t, uint32_t> clears[] = {{kPinballStage, 1000}, {kMeetStage, 1900}, {9003, 5000},
                                                    {9004, 2250},          {9005, 1750},       {9006, 600},
                                                    {9007, 600},           {9008, 1900}};
    std::vector<std::string> tokens;
    for (const auto& [stage, score] : clears) tokens.push_back(Start(login, stage));
    Server().MoveClock(60);
    const int64_t money = Send(UserRequest{}, login).user->money;
    for (size_t i = 0; i < std::size(clears); ++i) {
        const auto [stage, score] = clears[i];
        const QuestEndResponse end =
            Send(QuestEndRequest{.stageId = stage, .cl = 1, .score = score, .questToken = tokens[i]}, login);
        EXPECT_EQ(end.Error, i == 0 ? Network::ErrorCode::NO_ERROR : Network::ErrorCode::ERROR) << stage;
    }
    const uint32_t user = Send(UserRequest{}, login).user->id;
    EXPECT_EQ(Server().QuestHighScore(user, kPinballStage), 1000);
    EXPECT_EQ(Server().QuestHighScore(user, 9008), std::nullopt) << "a play ended by the one paid before it";
    EXPECT_GT(Send(UserRequest{}, login).user->money, money);

    // A play counts its least time from its own start, not from that of a play started before it: six hits of the
    // meet stage take 24 s however long the pinball play before it had stood.
    Start(login, kPinballStage);
    Server().MoveClock(60);
    const QuestEndRequest meet{
        .stageId = kMeetStage, .cl = 1, .score = 3300, .scoreRank = 3, .questToken = Start(login, kMeetStage)};
    Server().MoveClock(23);
    EXPECT_EQ(Send(meet, login).Error, Network::ErrorCode::INVALID_FORMAT);
    Server().MoveClock(1);
    EXPECT_EQ(Send(meet, login).Error, Network::ErrorCode::NO_ERROR);
}

TEST_F(QuestHandlersTest, ALateCopyOfAnEarlierStartLeavesThePlayUnderWayAlone) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const std::string pinball = Start(login, kPinballStage);
    const std::string meet = Start(login, kMeetStage);
    // The first start, sent again and arriving after the second: the same play's token, and the meet play goes on.
    EXPECT_EQ(Start(login, kPinballStage), pinball);
    EXPECT_EQ(Start(login, kMeetStage), meet) << "a copy of the start of the play under way";
    Server().MoveClock(24);
    const QuestEndResponse cleared =
        Send(QuestEndRequest{.stageId = kMeetStage, .cl = 1, .score = 3300, .scoreRank = 3, .questToken = meet}, login);
    ASSERT_EQ(cleared.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(cleared.userClearedQuest->clearCount, 1);
    // A play paid ends every other that was started before it: the pinball play is over with it.
    EXPECT_EQ(
        Send(QuestEndRequest{.stageId = kPinballStage, .cl = 1, .score = 1000, .questToken = pinball}, login).Error,
        Network::ErrorCode::ERROR);
    // A start after the end is a new play of the stage.
    EXPECT_NE(Start(login, kPinballStage), pinball);
}

TEST_F(QuestHandlersTest, AForeignTokenIsRefused) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // The token of one stage does not end another.
    const std::string pinball = Start(login, kPinballStage);
    EXPECT_NE(End(login, {.stageId = kMeetStage, .cl = 1, .score = 3300, .questToken = pinball}).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_NE(End(login, {.stageId = kMeetStage, .cl = 1, .score = 3300, .questToken = "forged"}).Error,
              Network::ErrorCode::NO_ERROR);
    const QuestEndResponse best =
        End(login, {.stageId = kMeetStage, .cl = 1, .score = 3300, .questToken = Start(login, kMeetStage)});
    ASSERT_EQ(best.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(best.userClearedQuest->clearCount, 1) << "the refused ends stored nothing";
    EXPECT_EQ(Send(QuestStartRequest{.stageId = 1}, login).Error == Network::ErrorCode::NO_ERROR, false);
}

TEST_F(QuestHandlersTest, AGoalOfARankIsReachedOnlyByAScoreOfThatRank) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // Pinball's goals are rank A (2000) and rank S (3000); its best clear scores 2300.
    const auto end = [&](uint8_t sb1, uint8_t sb2, uint32_t score) {
        return End(login, {.stageId = kPinballStage,
                           .cl = 1,
                           .sb1 = sb1,
                           .sb2 = sb2,
                           .score = score,
                           .scoreRank = 3,
                           .questToken = Start(login, kPinballStage)});
    };
    EXPECT_EQ(end(1, 1, 2300).Error, Network::ErrorCode::INVALID_FORMAT) << "rank S with a score of rank A";
    EXPECT_EQ(end(1, 0, 1999).Error, Network::ErrorCode::INVALID_FORMAT) << "rank A with a score of rank B";
    EXPECT_TRUE(ServerLogged("reaches a sub-mission of rank 4 with a score of rank 3"));
    const QuestEndResponse reached = end(1, 0, 2000);
    ASSERT_EQ(reached.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(reached.userClearedQuest->subMission1ClearFlag, 1);
    EXPECT_EQ(reached.userClearedQuest->subMission2ClearFlag, 0);
    // A goal reached before may be reported again by a play of a lower score, and stays reached.
    const QuestEndResponse again = End(
        login, {.stageId = kPinballStage, .cl = 1, .sb1 = 1, .score = 1000, .questToken = Start(login, kPinballStage)});
    ASSERT_EQ(again.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(again.userClearedQuest->subMission1ClearFlag, 1);
}

TEST_F(QuestHandlersTest, AGoalOfHomeRunsTakesABallInPlayForEach) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // The derby's third goal is five home runs: five balls in play, 20 s, though the score's four tries take 16 s.
    const QuestEndRequest clear{
        .stageId = 9003, .cl = 1, .sb3 = 1, .score = 6500, .scoreRank = 2, .questToken = Start(login, 9003)};
    Server().MoveClock(19);
    EXPECT_EQ(Send(clear, login).Error, Network::ErrorCode::INVALID_FORMAT);
    EXPECT_TRUE(ServerLogged("reaches a sub-mission of 5 home runs 19 s after its start"));
    Server().MoveClock(1);
    const QuestEndResponse played = Send(clear, login);
    ASSERT_EQ(played.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(played.userClearedQuest->subMission3ClearFlag, 1);
}

TEST_F(QuestHandlersTest, AnEndSoonerThanTheTriesOfItsScoreTakeOrPastTheStagesLimitsIsRefusedAndChangesNothing) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const std::string token = Start(login, kMeetStage);
    const QuestStageDataResponse stage = Send(QuestStageDataRequest{.stageId = kMeetStage}, login);
    ASSERT_TRUE(stage.stage);
    ASSERT_LT(stage.stage->subMission.size(), 3U);
    // The top score, with its goal of rank A, a moment after the start: the six hits that it needs take 24 s at
    // least, 4 s a ball put in play.
    const QuestEndRequest top{
        .stageId = kMeetStage, .cl = 1, .sb1 = 1, .score = 3300, .scoreRank = 3, .questToken = token};
    struct Case {
        const char* what;
        int64_t after;
        QuestEndRequest request;
    };
    QuestEndRequest lacking = top;
    lacking.sb3 = 1;
    QuestEndRequest rankPast = top;
    rankPast.scoreRank = 4;
    const Case refused[] = {
        {"at once", 0, top},
        {"sooner than six tries", 23, top},
        {"a sub-mission the stage lacks", 60, lacking},
        {"a rank past the score's", 0, rankPast},
    };
    for (const Case& c : refused) {
        Server().MoveClock(c.after);
        EXPECT_EQ(Send(c.request, login).Error, Network::ErrorCode::INVALID_FORMAT) << c.what;
    }
    EXPECT_TRUE(ServerLogged("sooner than the 6 tries of its score take (24.0 s)"));
    EXPECT_EQ(Server().QuestHighScore(Send(UserRequest{}, login).user->id, kMeetStage), std::nullopt)
        << "the refused ends stored nothing";
    // The play's token, kept through the refusals, ends it.
    const QuestEndResponse played = Send(top, login);
    ASSERT_EQ(played.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(played.userClearedQuest->score, 3300);
    // One hit is one try: four seconds in, a play that does not clear may end with it.
    const std::string quick = Start(login, kMeetStage);
    Server().MoveClock(4);
    EXPECT_EQ(
        Send(QuestEndRequest{.stageId = kMeetStage, .score = 300, .scoreRank = 0, .questToken = quick}, login).Error,
        Network::ErrorCode::NO_ERROR);
}

TEST_F(QuestHandlersTest, AClearSoonerThanTheTriesOfItsGoalTakeIsRefused) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    // Each try of a game counts one success at most, a home run of the derby at most its longest counted distance,
    // and one pitch of the struck-out game four panels: the goal's tries at the seconds of a ball of the game, 4 s a
    // ball put in play, 3.5 s a pitch of the struck-out and sniper games.
    struct Case {
        const char* what;
        uint32_t stage;
        uint32_t score;
        int64_t leastSeconds;
    };
    const Case cases[] = {
        {"six hits in a row", kMeetStage, 3300, 24},
        {"500 m at 160 m a play", 9003, 5000, 16},
        {"nine panels in four pitches", 9004, 6300, 14},
        // The least score of a clear asks for the twelve pitches that spread the panels out.
        {"nine panels in six runs", 9004, 2250, 42},
        {"four bunts of the event in a row", kBuntEventStage, 1800, 16},
        // The sniper's mission lasts all of its ten tries, however soon its norma is reached.
        {"five targets of the sniper", 9005, 7350, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t money = Send(UserRequest{}, login).user->money;
        const std::string token = Start(login, c.stage);
        const QuestEndRequest clear{.stageId = c.stage, .cl = 1, .score = c.score, .questToken = token};
        Server().MoveClock(c.leastSeconds - 1);
        EXPECT_EQ(Send(clear, login).Error, Network::ErrorCode::INVALID_FORMAT);
        EXPECT_EQ(Send(UserRequest{}, login).user->money, money) << "the refused clear gave nothing";
        Server().MoveClock(1);
        const QuestEndResponse played = Send(clear, login);
        ASSERT_EQ(played.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_GE(played.userClearedQuest->clearCount, 1);
    }
    // A play that does not clear may end as soon as its score allows: a pitch taken, 3 s.
    const std::string failed = Start(login, kMeetStage);
    Server().MoveClock(3);
    EXPECT_EQ(Send(QuestEndRequest{.stageId = kMeetStage, .score = 0, .questToken = failed}, login).Error,
              Network::ErrorCode::NO_ERROR);
}

}  // namespace
}  // namespace Korvex::Server
