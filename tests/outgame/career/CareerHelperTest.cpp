/*
 * Checks the lookup functions of CareerHelper, which turn career values into points, captions,
 * sprite names, roles, sounds and effects. Most tests walk a table of inputs and expected outputs,
 * with extra rows for values outside the usual range, to pin down what the fallback is. Two go
 * further: the mood test compares a player's totals before and after a match, and the slot test
 * runs each batting result through CareerExtension::ToFuzzyResult, then checks the effects and
 * sounds chosen for both roles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "src/data/records/CardGrowthRecords.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/results/CareerExtension.h"

namespace Korvex {
namespace {

TEST(CareerHelperTest, AtBatsScoreForTheBatterAndAgainstThePitcherByTheirGroup) {
    using enum BattingResultType;
    // Each row gives a result, the batter's points, the pitcher's points and the caption. The two
    // scores have opposite signs but are not mirror images: a single gives 10 and -7. An error
    // changes the group, so FieldersChoice costs the batter 5 while FieldersChoiceAndError earns
    // him 3. MidstreamEnd and a triple play score as an ordinary out, -5 and 10.
    for (const auto& [record, batter, pitcher, caption] : {
             std::tuple{RightHit, 10, -7, "ヒット"},
             {PitcherDouble, 15, -10, "2ベースヒット"},
             {RightTriple, 20, -15, "3ベースヒット"},
             {InsideTheParkHomeRun, 35, -25, "ホームラン"},
             {DeadBall, 5, -3, "四死球"},
             {SacrificeBuntAndFieldersChoice, -5, 10, "凡打"},
             {SacrificeBunt, 7, -1, "犠打"},
             {SacrificeFly, 7, -3, "犠飛"},
             {SacrificeFlyAndError, 3, -5, "出塁"},
             {StruckOutSwinging, -7, 15, "空振り三振"},
             {CalledOutOnStrikes, -7, 15, "見逃し三振"},
             {RightFoulLiner, -5, 10, "凡打"},
             {ShortDoublePlay, -10, 20, "併殺打"},
             {RightError, 3, -5, "出塁"},
             {FieldersChoice, -5, 10, "凡打"},
             {FieldersChoiceAndError, 3, -5, "出塁"},
             {ShortSacrificeBunt, 7, -1, "犠打"},
             {RightSacrificeFly, 7, -3, "犠飛"},
             {MidstreamEnd, -5, 10, "凡打"},
             {RightTriplePlay, -5, 10, "凡打"},
         }) {
        EXPECT_EQ(CareerHelper::GetBatterRecordEval(record), batter) << static_cast<int>(record);
        EXPECT_EQ(CareerHelper::GetPitcherRecordEval(record), pitcher) << static_cast<int>(record);
        EXPECT_EQ(CareerHelper::GetRecordEvalString(record), caption) << static_cast<int>(record);
    }
}

TEST(CareerHelperTest, RunsInstructionsAndResultsHaveTheirPoints) {
    // The points do not grow evenly with the runs: 1 gives 5, 3 give 15, 4 give 25 and 5 give 30.
    // Captions exist only for part of the range, so 0 and 5 runs have an empty one even though 5
    // still scores.
    for (const auto& [rbi, points, batter, pitcher] : {std::tuple{0, 0, "", ""},
                                                       {1, 5, "1打点", "1失点"},
                                                       {3, 15, "3打点", "3失点"},
                                                       {4, 25, "4打点", "4失点"},
                                                       {5, 30, "", ""}}) {
        EXPECT_EQ(CareerHelper::GetBatterRbiEval(rbi), points);
        // Unlike the at-bat points, the pitcher's points for runs are the exact negative of the
        // batter's.
        EXPECT_EQ(CareerHelper::GetPitcherRbiEval(rbi), -points);
        EXPECT_EQ(CareerHelper::GetBatterRbiEvalString(rbi), batter);
        EXPECT_EQ(CareerHelper::GetPitcherRbiEvalString(rbi), pitcher);
    }
    EXPECT_EQ(CareerHelper::GetInstructionEval(Career::InstructionResult::None), 0);
    EXPECT_EQ(CareerHelper::GetInstructionEval(Career::InstructionResult::Bad), -5);
    EXPECT_EQ(CareerHelper::GetInstructionEval(Career::InstructionResult::Great), 10);
    EXPECT_EQ(CareerHelper::GetBattleResultEval(BattleResult::Draw), 3);
    EXPECT_EQ(CareerHelper::GetBattleResultEval(BattleResult::Lose), -5);
    EXPECT_EQ(CareerHelper::GetBattleResultText(BattleResult::Win), "勝利");
}

TEST(CareerHelperTest, ConditionsDifficultiesAndPositionsPickTheirSpritesTicketsAndRoles) {
    EXPECT_EQ(CareerHelper::ConditionIconString(Career::Condition::Worst), "condition_1");
    EXPECT_EQ(CareerHelper::ConditionIconString(Career::Condition::Best), "condition_5");
    // A condition outside the enum, here 9, falls back to the third text sprite.
    EXPECT_EQ(CareerHelper::ConditionTextSpriteString(static_cast<Career::Condition>(9)), "condition_text_3");
    // VeryEasy has no entry of its own in several lookups, and the fallbacks differ: item id 0,
    // the name "unknown", but the sprite of the easy mode.
    EXPECT_EQ(CareerHelper::DifficurtyToItemId(Career::Difficulty::VeryEasy), 0);
    EXPECT_EQ(CareerHelper::DifficurtyToItemId(Career::Difficulty::Hard), 103);
    EXPECT_EQ(CareerHelper::GetDifficultyName(Career::Difficulty::VeryEasy), "unknown");
    EXPECT_EQ(CareerHelper::GetDifficultySpriteName(Career::Difficulty::VeryEasy), "outgame_ch_text_mode_easy");
    EXPECT_EQ(CareerHelper::GetManualGameNum(Career::Difficulty::VeryEasy), 2);
    EXPECT_EQ(CareerHelper::GetManualGameNum(Career::Difficulty::Easy), 1);
    using Baseball::Position;
    EXPECT_EQ(CareerHelper::GetCareerPosition(Position::BENCH_FIELDER_3), Career::CareerPosition::PinchHitter);
    EXPECT_EQ(CareerHelper::GetCareerPosition(Position::DH), Career::CareerPosition::Batter);
    // These positions are cast from their numbers: 121 belongs to the closers and 112 to the
    // relievers.
    EXPECT_EQ(CareerHelper::GetCareerPosition(static_cast<Position>(121)), Career::CareerPosition::Closer);
    EXPECT_EQ(CareerHelper::GetCareerPosition(static_cast<Position>(112)), Career::CareerPosition::Reliever);
    EXPECT_EQ(CareerHelper::GetColorByBattingResult(BattingResultType::LeftHomeRun),
              (std::array<uint8_t, 4>{255, 11, 117, 255}));
    EXPECT_EQ(CareerHelper::GetColorByBattingResult(BattingResultType::CenterSacrificeFly),
              (std::array<uint8_t, 4>{78, 147, 70, 255}));
    EXPECT_EQ(CareerHelper::GetPitcherScoreText(Baseball::Pitcher::STARTER, false), "");
}

TEST(CareerHelperTest, RecordRowSpritesNameTheSideTheRowAndAPitchersRole) {
    using Baseball::Position;
    const auto starter = static_cast<Position>(103);
    // The first number in the name is the frame set and the second the row. A batter uses set 1
    // and a pitcher set 2, except that a pitcher's rows 6 and 7 also come from set 1.
    EXPECT_EQ(CareerHelper::GetRecordSpriteString(1, false, starter), "outgame_ch_frame_result_1_1");
    EXPECT_EQ(CareerHelper::GetRecordSpriteString(6, true, starter), "outgame_ch_frame_result_1_6");
    EXPECT_EQ(CareerHelper::GetRecordSpriteString(7, true, starter), "outgame_ch_frame_result_1_7");
    EXPECT_EQ(CareerHelper::GetRecordSpriteString(3, true, starter), "outgame_ch_frame_result_2_3");
    // Only the pitcher's first row carries a third number, his role. Positions 100 to 105 give 1,
    // 110 to 115 give 2, and 120 and 121 give 3, so both ends of each range are tested.
    for (const auto& [position, role] : {std::pair{100, 1}, {105, 1}, {110, 2}, {115, 2}, {120, 3}, {121, 3}}) {
        EXPECT_EQ(CareerHelper::GetRecordSpriteString(1, true, static_cast<Position>(position)),
                  "outgame_ch_frame_result_2_1_" + std::to_string(role))
            << position;
    }
}

TEST(CareerHelperTest, TheMoodFollowsTheTeamsWinsAndThePlayersOwnProgress) {
    using Motion = CareerHelper::ResultMotion;
    CharaResultModel old;
    old.teamResult = {BattleResult::Win};
    old.atBats = 4;
    old.hits = 1;
    // Makes the totals after one more match: a copy of old with the new team result appended, then
    // changed by the caller. Old itself must stay as it is, because the mood comes from the
    // difference between the two.
    const auto after = [&old](bool teamWon, auto change) {
        CharaResultModel next = old;
        next.teamResult.push_back(teamWon ? BattleResult::Win : BattleResult::Lose);
        change(next);
        return next;
    };
    const auto batter = [&old](const CharaResultModel& next) {
        return CareerHelper::MotionByCharaResult(next, old, false, Career::CareerPosition::Batter);
    };
    // The team's latest result chooses between the Win and Lose moods, and the player's own
    // progress decides whether it is the better or the worse of the two. One more run batted in is
    // progress; at-bats rising from 4 to 8 without a hit are not.
    EXPECT_EQ(batter(after(true, [](CharaResultModel& r) { r.rbi = 1; })), Motion::WinWin);
    EXPECT_EQ(batter(after(true, [](CharaResultModel& r) { r.atBats = 8; })), Motion::Win);
    EXPECT_EQ(batter(after(false, [](CharaResultModel& r) { r.hits = 2; })), Motion::Lose);
    EXPECT_EQ(batter(after(false,
                           [](CharaResultModel& r) {
                               // The hits stay at 1 while the at-bats rise from 4 to 9, yet the
                               // new home run alone still counts as progress and lifts LoseLose to
                               // Lose.
                               r.homeRuns = 1;
                               r.atBats = 9;
                           })),
              Motion::Lose);
    EXPECT_EQ(batter(after(false, [](CharaResultModel&) {})), Motion::LoseLose);

    // A closer's own progress is his saves: a win does not count.
    const CharaResultModel saved = after(false, [](CharaResultModel& r) { r.save = 1; });
    const CharaResultModel won = after(false, [](CharaResultModel& r) { r.win = 1; });
    EXPECT_EQ(CareerHelper::MotionByCharaResult(saved, old, true, Career::CareerPosition::Closer), Motion::Lose);
    EXPECT_EQ(CareerHelper::MotionByCharaResult(won, old, true, Career::CareerPosition::Closer), Motion::LoseLose);
    // The very same totals that left the closer at LoseLose give a starter Lose, because for him a
    // win is progress.
    EXPECT_EQ(CareerHelper::MotionByCharaResult(won, old, true, Career::CareerPosition::Starter), Motion::Lose);
}

TEST(CareerHelperTest, EachResultTheSlotCanStopOnHasItsSidesEffectAndTheSoundOfItsCategory) {
    using F = Career::ResultTypeFuzzy;
    using E = CareerEffect::EffectType;
    // A row for the type is not enough: it must also name an asset, or there would be nothing to
    // load.
    const auto hasAsset = [](E type) {
        return std::ranges::any_of(CareerEffect::s_SlotEffect, [type](const CareerEffect::SlotEffect& row) {
            return row.type == type && !row.assetName.empty();
        });
    };
    // Collects the kinds that the conversion can really produce, by running every batting result
    // with 0 to 4 runs. The runs are needed because they select among the home run kinds.
    std::set<F> shown;
    for (const BattingResultType record : Engine::EnumValues<BattingResultType>()) {
        for (int rbi = 0; rbi <= 4; ++rbi) shown.insert(Career::CareerExtension::ToFuzzyResult(record, rbi));
    }
    // Guards the loop below, which would pass without checking anything if the set were empty or
    // nearly so.
    ASSERT_GT(shown.size(), 15U);
    for (const F result : shown) {
        const E batter = CareerHelper::GetEffectTypeBySlot(result, false);
        const E pitcher = CareerHelper::GetEffectTypeBySlot(result, true);
        if (result == F::None) {
            EXPECT_EQ(batter, E::None);
            EXPECT_EQ(pitcher, E::None);
            continue;
        }
        // The slot screen shows the effect from the career's effect bundle: a result without one shows nothing.
        EXPECT_TRUE(hasAsset(batter)) << EnumName(result) << " " << EnumName(batter);
        EXPECT_TRUE(hasAsset(pitcher)) << EnumName(result) << " " << EnumName(pitcher);
        // The two roles need different effects, since the same result is good news for one and bad
        // news for the other.
        EXPECT_NE(batter, pitcher) << EnumName(result);
        const bool goodForBatter =
            Career::CareerExtension::IsBatterGreat(result) || Career::CareerExtension::IsBatterGood(result);
        // Comparing two truth values checks both directions: a good result must play Success and a
        // miss must not. For the pitcher the expectation is reversed.
        EXPECT_EQ(CareerHelper::GetSlotResultSE(result, false) == SoundId::Quest::Success, goodForBatter)
            << EnumName(result);
        EXPECT_EQ(CareerHelper::GetSlotResultSE(result, true) == SoundId::Quest::Success, !goodForBatter)
            << EnumName(result);
    }
}

TEST(CareerHelperTest, PitcherScoresFollowTheRole) {
    // The four numbers are candidates, and the role picks one of them: a reliever gets the third,
    // 7, and a closer the fourth, 9. The value 0 is not treated as a role and gives an empty text.
    EXPECT_EQ(CareerHelper::GetPitcherScore(Baseball::Pitcher::RELIEVER, 1, 2, 7, 9), "7");
    EXPECT_EQ(CareerHelper::GetPitcherScore(Baseball::Pitcher::CLOSER, 1, 2, 7, 9), "9");
    EXPECT_EQ(CareerHelper::GetPitcherScore(static_cast<Baseball::Pitcher>(0), 1, 2, 7, 9), "");
    EXPECT_EQ(CareerHelper::GetDifficultyText(Career::Difficulty::VeryEasy), "");
}

}  // namespace
}  // namespace Korvex
