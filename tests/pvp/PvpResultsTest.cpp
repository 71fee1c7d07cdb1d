/*
 * Checks two stores filled after play: a bounded log of match records and a static cache of the
 * last match's answer from the server. The log takes its batting id from one of up to three
 * records and drops its oldest entries when full. The cache holds either a friend answer or a
 * league answer, and its readers fall back to neutral values where the answer at hand lacks a
 * field.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/data/records/UserRecords.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/online/InGamePvpLogManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using PvpResultsTest = Testing::EngineTest;

TEST_F(PvpResultsTest, TheTraceKeepsTheLastTenRecordsWithTheBattingIdOfTheStrongestRecord) {
    InGamePvpLogManager log;
    log.AddData(nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.Logs().empty()) << "an entry without records is not kept";

    auto change = std::make_shared<OrderChangeRecord>();
    change->BattingRecordId = 7;
    auto steal = std::make_shared<StealData>();
    steal->BattingId = 8;
    auto batting = std::make_shared<BattingData>();
    batting->BattingId = 9;
    // The batting record outranks the steal, and the steal outranks the order change. The three
    // entries therefore take the ids 7, 8 and 9, although the last two are given two records each.
    log.AddData(nullptr, nullptr, change);
    log.AddData(nullptr, steal, change);
    log.AddData(batting, steal, nullptr);
    ASSERT_EQ(log.Logs().size(), 3U);
    EXPECT_EQ(log.Logs()[0].battingId, 7);
    EXPECT_EQ(log.Logs()[1].battingId, 8);
    EXPECT_EQ(log.Logs()[2].battingId, 9);
    EXPECT_EQ(log.Logs()[2].runnerIds.size(), 3U);

    // Three entries and nine more make twelve for a limit of ten. Ids 7 and 8 fall out, so 9 is
    // the oldest left and 100 + 8 = 108 the newest.
    for (int i = 0; i < 9; ++i) {
        auto next = std::make_shared<BattingData>();
        next->BattingId = 100 + i;
        log.AddData(next, nullptr, nullptr);
    }
    ASSERT_EQ(log.Logs().size(), InGamePvpLogManager::TRACE_PVP_LOG_MAX);
    EXPECT_EQ(log.Logs().front().battingId, 9) << "the oldest two are dropped";
    EXPECT_EQ(log.Logs().back().battingId, 108);
}

TEST_F(PvpResultsTest, AfterAFriendMatchTheLeagueReadersGiveNothingAndTheSharedOnesTheFriendAnswer) {
    // The cache is static, so it is emptied before this test relies on what it holds.
    InGamePvpResultManager::ClearCacheData();
    auto friendResult = std::make_shared<BattleFriendResultResponse>();
    friendResult->addExperience = 12;
    friendResult->isFollowTargetUser = true;
    friendResult->followDialogTitle = "フォローしますか？";
    // The fourth text holds the special points. Here it gives 4, while the next entry has just
    // three texts and the one after has "x" there, so the sum stays 4.
    friendResult->coinDetail["COIN_WIN"] = {"勝利", "100", "0", "4"};
    friendResult->coinDetail["COIN_SHORT"] = {"完投", "50", "0"};
    friendResult->coinDetail["COIN_BAD"] = {"ホームラン", "50", "0", "x"};
    InGamePvpResultManager::SetResult(nullptr);
    InGamePvpResultManager::SetFriendResult(friendResult);

    EXPECT_EQ(InGamePvpResultManager::GetCoinCount(), 0);
    EXPECT_EQ(InGamePvpResultManager::GetManualRate(), 0.0f);
    EXPECT_EQ(InGamePvpResultManager::GetHighlightPoint(), 0);
    EXPECT_EQ(InGamePvpResultManager::GetLeagueIncentives(), nullptr);
    // The automatic share is what the manual rate leaves of 100 percent. Without a league answer
    // the rate is 0 and the share is 100; the rate of 0.25 below gives 75.
    EXPECT_EQ(InGamePvpResultManager::CalculateAutoPercentage(), 100.0f);
    EXPECT_EQ(InGamePvpResultManager::GetAddExperience(), 12);
    EXPECT_TRUE(InGamePvpResultManager::IsFollowTargetUser());
    EXPECT_EQ(InGamePvpResultManager::GetFollowMessage(), "フォローしますか？");
    EXPECT_EQ(InGamePvpResultManager::GetCoinDetailSpPoint(), 4) << "short entries and unreadable texts add nothing";

    auto league = std::make_shared<BattlePvpResultResponse>();
    league->manualRate = 0.25f;
    league->coinCount = 3;
    league->user = std::make_shared<UserModel>();
    league->user->money = 1500;
    // The money gained is the new total less this old value, 1500 - 1000 = 500, so the old value
    // has to be set before the count is read.
    InGamePvpResultManager::m_oldMoney = 1000;
    // The league answer takes the place of the friend answer: the follow title set above is no
    // longer given out.
    InGamePvpResultManager::SetResult(league);
    EXPECT_EQ(InGamePvpResultManager::GetFollowMessage(), "") << "a league answer has no follow title";
    EXPECT_EQ(InGamePvpResultManager::CalculateAutoPercentage(), 75.0f);
    EXPECT_EQ(InGamePvpResultManager::GetMoneyCount(), 500);
    EXPECT_EQ(InGamePvpResultManager::GetCoinCount(), 3);
    InGamePvpResultManager::ClearCacheData();
    EXPECT_EQ(InGamePvpResultManager::GetAddExperience(), 0);
    EXPECT_EQ(InGamePvpResultManager::m_oldMoney, 1000) << "the user's old values stay";
}

}  // namespace
}  // namespace Korvex
