/*
 * Instantiates the career calendar's scoreboard, header and batting result row from their prefabs,
 * drives them through their public calls and reads back what the child objects show. Make hands a
 * test its own copy, TextAt reads a label by path, and RunSeconds moves time on so an animation
 * can be checked at its start, midway and at its end. Expectations name child paths and sprites,
 * so renaming either one breaks them. The pitcher rules are static functions and are tested on
 * plain records, without a prefab.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/screens/UICareerCalenderHeader.h"
#include "src/outgame/career/screens/UICareerCalenderScoreboard.h"
#include "src/outgame/career/screens/UIFinalBattingResultItem.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class CalendarPartsTest : public Testing::EngineTest {
protected:
    // Instantiates the loaded prefab so that a test changes a copy and not the shared resource.
    // The search covers inactive children too, so a widget that starts switched off is still
    // found.
    template <class T>
    static Ref<T> Make(const char* path) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
        // A prefab that fails to load comes back as null, which the caller's ASSERT_TRUE turns
        // into a test failure before anything is dereferenced.
        if (!source) return nullptr;
        const Ref<SceneObject> copy = Instantiate(source);
        return copy->GetComponentInChildren<T>(Inactive::Include);
    }
    // The path is relative to the owner's object and must lead to a child that carries a Label,
    // since neither lookup is checked here.
    static std::string TextAt(const Ref<Component>& owner, const char* path) {
        return owner->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
};

TEST_F(CalendarPartsTest, TheLineScoreFillsItsCellsAndMarksAWalkOff) {
    const Ref<UICareerCalenderScoreboard> board =
        Make<UICareerCalenderScoreboard>("Prefabs/Test/Career/CareerScoreboard");
    ASSERT_TRUE(board);
    board->Clear();
    // The turn index counts half innings from 0: even ones go to the visitor row, odd ones to the
    // home row, and the column is the index divided by two. Turn 3 is therefore Home/I1, and 17 is
    // Home/I8, the last one the row takes.
    board->PlayTurn(0, 3, false);
    board->PlayTurn(3, 0, false);
    board->PlayTurn(17, 2, true);
    board->PlayTurn(18, 5, false);  // beyond the row: nothing
    board->PlayTurn(-1, 5, false);
    EXPECT_EQ(TextAt(board, "Frame/Visitor/I0"), "3");
    EXPECT_EQ(TextAt(board, "Frame/Home/I1"), "0");
    EXPECT_EQ(TextAt(board, "Frame/Home/I8"), "2X");
    // Turn 1 was never played, so its cell stays empty, unlike Home/I1, where a played turn
    // without runs shows "0".
    EXPECT_EQ(board->Object().Find("Frame/Home/I0")->GetComponent<Engine::Label>()->Text(), "");
    // A played cell starts at double size and is back to normal within 0.2 seconds. Turns played
    // after it in the same frame do not cut this short.
    EXPECT_EQ(board->Object().Find("Frame/Visitor/I0")->LocalScale().x, 2.0F);
    RunSeconds(0.2F);
    EXPECT_EQ(board->Object().Find("Frame/Visitor/I0")->LocalScale().x, 1.0F);
    // Playing a turn again replaces its text. A walk-off flag with no runs gives a bare "X", not
    // "0X".
    board->PlayTurn(17, 0, true);
    EXPECT_EQ(TextAt(board, "Frame/Home/I8"), "X");

    board->PlayRHE(HomeAway::HOME, 4, 9, 1);
    board->PlayRHE(HomeAway::AWAY, 2, 5, 0);
    EXPECT_EQ(TextAt(board, "Frame/Home/R"), "4");
    EXPECT_EQ(TextAt(board, "Frame/Home/H"), "9");
    EXPECT_EQ(TextAt(board, "Frame/Home/E"), "1");
    EXPECT_EQ(TextAt(board, "Frame/Visitor/H"), "5");
    board->Clear();
    // Clear treats the two kinds of cell differently: totals go back to "0", inning cells to empty
    // text.
    EXPECT_EQ(TextAt(board, "Frame/Home/R"), "0");
    EXPECT_EQ(TextAt(board, "Frame/Home/I8"), "");
}

TEST_F(CalendarPartsTest, FlashingAnotherCellRestoresTheFirst) {
    const Ref<UICareerCalenderScoreboard> board =
        Make<UICareerCalenderScoreboard>("Prefabs/Test/Career/CareerScoreboard");
    ASSERT_TRUE(board);
    const Ref<Engine::Label> first = board->Object().Find("Frame/Visitor/I2")->GetComponent<Engine::Label>();
    const Ref<Engine::Label> second = board->Object().Find("Frame/Home/I2")->GetComponent<Engine::Label>();
    // Turn 4 is column 2 of the visitor row and turn 5 column 2 of the home row, so the two
    // flashes land on different labels.
    board->FlashTurn(4, 9, 9, 0);
    EXPECT_EQ(first->Text(), "0");
    EXPECT_EQ(Color32(first->GetColor()), UICareerCalenderScoreboard::COLOR_MY_TURN);
    RunSeconds(0.2F);
    EXPECT_LT(first->Alpha(), 0.5F);
    RunSeconds(0.2F);
    EXPECT_GT(first->Alpha(), 0.3F);  // it comes back: a yoyo

    // The first cell is somewhere in mid-fade here. Starting the next flash must put back both its
    // full alpha and its default colour, or it would stay half transparent in the highlight
    // colour.
    board->FlashTurn(5, 0, 0, 0);
    EXPECT_EQ(first->Alpha(), 1.0F);
    EXPECT_EQ(Color32(first->GetColor()), UICareerCalenderScoreboard::COLOR_DEFAULT);
    EXPECT_EQ(Color32(second->GetColor()), UICareerCalenderScoreboard::COLOR_MY_TURN);
    RunSeconds(0.1F);
    // With no further cell to flash, OnEndTurn has to do the same restoring for the last one.
    board->OnEndTurn();
    EXPECT_EQ(second->Alpha(), 1.0F);
    EXPECT_EQ(Color32(second->GetColor()), UICareerCalenderScoreboard::COLOR_DEFAULT);
}

TEST_F(CalendarPartsTest, TheResultStampIsTheWinAllWinDrawOrLoseOfThePlayersSide) {
    const Ref<UICareerCalenderScoreboard> board =
        Make<UICareerCalenderScoreboard>("Prefabs/Test/Career/CareerScoreboard");
    ASSERT_TRUE(board);
    // Joins the names of all active stamps, so one left on from an earlier result shows up as
    // well: "WinDraw", for example, would match no expected value.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Win", "AllWin", "Draw", "Lose"}) {
            if (board->Object().Find(std::string("Results/") + name)->ActiveSelf()) names += name;
        }
        return names;
    };
    using enum HomeAway;
    // The same board plays all four cases, so each result must also hide the stamp before it. The
    // last case passes allWin as true for a lost game and still expects "Lose", as the flag counts
    // only when the player's side wins. Spelling out the first tuple fixes the element type for
    // the braced ones.
    for (const auto& [mine, winner, allWin, stamp] : {
             std::tuple{HOME, HOME, false, "Win"},
             {AWAY, AWAY, true, "AllWin"},
             {AWAY, Neither, false, "Draw"},
             {AWAY, HOME, true, "Lose"},
         }) {
        board->PlayResult(mine, winner, allWin);
        EXPECT_EQ(shown(), stamp);
    }
}

TEST_F(CalendarPartsTest, TheHeaderShowsTheGameNumberOrTheTrainingMarkAndTheCondition) {
    const Ref<UICareerCalenderHeader> header = Make<UICareerCalenderHeader>("Prefabs/UI/UICareerCalenderHeader");
    ASSERT_TRUE(header);
    header->Setup();
    const Ref<SceneObject> battle = header->Object().Find("Root/Day/Battle");
    const Ref<SceneObject> training = header->Object().Find("Root/Day/Training");

    header->UpdateDay({.id = 1, .type = Career::ScheduleType::Training});
    EXPECT_FALSE(battle->ActiveSelf());
    EXPECT_TRUE(training->ActiveSelf());
    header->UpdateDay({.id = 5, .type = Career::ScheduleType::PennantGame});
    EXPECT_TRUE(battle->ActiveSelf());
    EXPECT_FALSE(training->ActiveSelf());
    // The number shown is one less than the schedule id: id 5 gives "4".
    EXPECT_EQ(header->Object().Find("Root/Day/Battle/Number")->GetComponent<PsdLayerSpriteFont>()->text, "4");

    const Ref<Engine::Sprite> icon = header->Object().Find("Root/Condition/Icon")->GetComponent<Engine::Sprite>();
    const Ref<Engine::Sprite> caption = header->Object().Find("Root/Condition/Text")->GetComponent<Engine::Sprite>();
    header->UpdateMyCondition(Career::Condition::Great, true);
    EXPECT_EQ(icon->SpriteName(), "condition_5");
    EXPECT_EQ(caption->SpriteName(), "condition_text_5");
    // With false as the second argument both sprites are emptied, even though the condition passed
    // is still Great.
    header->UpdateMyCondition(Career::Condition::Great, false);
    EXPECT_EQ(icon->SpriteName(), "");
    EXPECT_EQ(caption->SpriteName(), "");

    bool slid = false;
    // The header must report itself shown at once, while the callback may come at any point in the
    // next second. It captures slid by reference, so time has to run before the test returns.
    header->UpdateDayWithAnimation({.id = 3, .type = Career::ScheduleType::DigestGame}, [&] { slid = true; });
    EXPECT_TRUE(header->IsShow());
    RunSeconds(1);
    EXPECT_TRUE(slid);
}

// Builds a batter's record from the few fields the rows compare. The ops value is taken as given,
// not worked out from the others, and teamWins must not be negative, because the cast would turn
// it into a huge count.
CharaResultModel Batting(int atBats, int hits, int homeRuns, int rbi, float ops, int teamWins) {
    CharaResultModel result;
    result.atBats = atBats;
    result.hits = hits;
    result.homeRuns = homeRuns;
    result.rbi = rbi;
    result.ops = ops;
    result.teamResult.assign(static_cast<size_t>(teamWins), BattleResult::Win);
    return result;
}

TEST_F(CalendarPartsTest, StatisticsRowsCompareWithTheRecordBeforeTheGame) {
    const Ref<UIFinalBattingResultItem> row = Make<UIFinalBattingResultItem>("Prefabs/UI/UIFinalBattingResultItem");
    ASSERT_TRUE(row);
    const Ref<Engine::Sprite> title = row->Object().Find("Title")->GetComponent<Engine::Sprite>();
    const Ref<Engine::Sprite> mark = row->Object().Find("Mark")->GetComponent<Engine::Sprite>();
    const Ref<Engine::Label> value = row->Object().Find("Value")->GetComponent<Engine::Label>();
    const CharaResultModel before = Batting(10, 3, 1, 2, 0.8F, 1);
    const CharaResultModel after = Batting(14, 5, 1, 4, 0.85F, 1);

    EXPECT_FALSE(row->IsActive());
    // The average goes from 3/10 = .300 to 5/14, about .357, so the row gets the up mark and the
    // highlight colour. This call is also what makes the row active.
    row->SetData(Career::BatterStatsType::Avg, after, before, false);
    EXPECT_TRUE(row->IsActive());
    EXPECT_TRUE(row->Object().ActiveSelf());
    EXPECT_EQ(title->SpriteName(), "outgame_ch_frame_result_1_1");
    EXPECT_EQ(mark->SpriteName(), "outgame_ch_icon_up_1_s");
    // The outer parentheses keep the commas in the braces from being read as further macro
    // arguments.
    EXPECT_EQ(Color32(value->GetColor()), (Color32{255, 102, 153, 255}));
    EXPECT_EQ(value->Text(), after.GetBatterStatstypeString(Career::BatterStatsType::Avg));

    // Home runs are 1 in both records, and an equal value clears the mark and turns the text
    // white.
    row->SetData(Career::BatterStatsType::Hr, after, before, false);
    EXPECT_EQ(mark->SpriteName(), "");
    EXPECT_EQ(Color32(value->GetColor()), (Color32{255, 255, 255, 255}));

    // The season's first game: no mark, and the colour stays.
    row->SetData(Career::BatterStatsType::Rbi, after, before, true);
    // Runs batted in rose from 2 to 4, so it is the first-game flag alone that keeps the mark
    // empty.
    EXPECT_EQ(mark->SpriteName(), "");
    EXPECT_EQ(title->SpriteName(), "outgame_ch_frame_result_1_3");

    EXPECT_EQ(mark->Alpha(), 0.0F);
    row->Show();
    RunSeconds(0.9F);
    // The mark waits: still fully transparent after 0.9 seconds, fully opaque and at height 0 by
    // 1.4.
    EXPECT_EQ(mark->Alpha(), 0.0F);
    RunSeconds(0.5F);
    EXPECT_EQ(mark->Alpha(), 1.0F);
    EXPECT_EQ(mark->Object().LocalPosition().y, 0.0F);
}

TEST_F(CalendarPartsTest, APitchersLowerRunAverageCountsAsBetterAndHisCaptionsFollowHisRole) {
    CharaResultModel before;
    before.era = 3.5F;
    before.whip = 1.25F;
    before.strikeout = 10;
    CharaResultModel after = before;
    after.era = 3.25F;
    after.whip = 1.5F;
    using enum Career::PitcherStatsType;
    using Item = UIFinalBattingResultItem;
    // Differences are scaled by 1000 and signed so that positive means better: ERA falling from
    // 3.5 to 3.25 gives 250, WHIP rising from 1.25 to 1.5 gives -250. These values are exact in
    // binary, so the integer comparison has no rounding to allow for.
    EXPECT_EQ(Item::GetCompareValue(Era, after, before, Career::CareerPosition::Starter), 250);
    EXPECT_EQ(Item::GetCompareValue(WHIP, after, before, Career::CareerPosition::Starter), -250);
    EXPECT_EQ(Item::GetCompareValue(Inning, after, before, Career::CareerPosition::Starter), 0);
    EXPECT_EQ(Item::GetSpriteString(Era, after, before, Career::CareerPosition::Starter), "outgame_ch_icon_up_1_s");
    EXPECT_EQ(Item::GetSpriteString(WHIP, after, before, Career::CareerPosition::Starter), "outgame_ch_icon_down_1_s");
    // Equal strikeouts give no sprite here, whereas the overload that takes a point value answers
    // 0 with the first up icon.
    EXPECT_EQ(Item::GetSpriteString(Strike, after, before, Career::CareerPosition::Starter), "");

    EXPECT_EQ(Item::PitcherTitle(Team, 100), "outgame_ch_frame_result_1_6");
    // The Win caption gets its last digit from the role: 1 for a starter, 2 for a reliever, 3 for
    // the closer.
    EXPECT_EQ(Item::PitcherTitle(Win, static_cast<int>(Baseball::Position::STARTER_3)),
              "outgame_ch_frame_result_2_1_1");
    EXPECT_EQ(Item::PitcherTitle(Win, static_cast<int>(Baseball::Position::RELIEVER_2)),
              "outgame_ch_frame_result_2_1_2");
    EXPECT_EQ(Item::PitcherTitle(Win, static_cast<int>(Baseball::Position::CLOSER)), "outgame_ch_frame_result_2_1_3");
    EXPECT_EQ(Item::PitcherTitle(Era, 100), "outgame_ch_frame_result_2_2");

    // The steps are uneven on the two sides. Going up, the third icon starts at 40; going down, it
    // is already reached at -8, with -7 still on the second.
    for (const auto& [point, sprite] : {std::pair{40, "outgame_ch_icon_up_3_s"},
                                        {39, "outgame_ch_icon_up_2_s"},
                                        {20, "outgame_ch_icon_up_2_s"},
                                        {0, "outgame_ch_icon_up_1_s"},
                                        {-1, "outgame_ch_icon_down_1_s"},
                                        {-5, "outgame_ch_icon_down_1_s"},
                                        {-7, "outgame_ch_icon_down_2_s"},
                                        {-8, "outgame_ch_icon_down_3_s"}}) {
        EXPECT_EQ(Item::GetSpriteString(point), sprite) << point;
    }
}

}  // namespace
}  // namespace Korvex
