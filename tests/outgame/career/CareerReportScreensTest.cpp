/*
 * Plays the screens of the career's end report and checks them at chosen moments: what a label
 * says, how far a part has slid, whether a stamp or rank is up, and when the done callback has
 * run. The tests pass the cards and results in directly and move time on by frames or seconds, so
 * an expected moment is the sum of the steps run since Play. Skip, or a press on the commentary,
 * cuts a wait short. The commentary tests reuse the fixture under a second name, which gives them
 * a suite of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/UICareerMonthCommentary.h"
#include "src/outgame/career/report/CareerMonth.h"
#include "src/outgame/career/report/UICareerMonthNext.h"
#include "src/outgame/career/report/UICareerMonthPlayerHeader.h"
#include "src/outgame/career/report/UICareerMonthRecord.h"
#include "src/outgame/career/report/UICareerMonthResult.h"
#include "src/outgame/career/report/UICareerMonthTotalRecord.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// The end report's screens from their templates, played as the report's states play them.
class CareerReportScreensTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
    }
    // Besides running Setup this shows the panel, so a test that needs a hidden one has to call
    // Hide first. A template that does not load gives null.
    template <class T>
    Ref<T> Make(const char* name) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(std::string("Prefabs/UI/") + name);
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        if (panel) {
            panel->Setup();
            panel->Show();
        }
        return panel;
    }
    static std::string Text(const Ref<KuiPanel>& panel, const char* path) {
        const Ref<SceneObject> found = panel->Object().Find(path);
        const Ref<Engine::Label> label = found ? found->GetComponent<Engine::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static float X(const Ref<KuiPanel>& panel, const char* path) {
        return panel->Object().Find(path)->LocalPosition().x;
    }
    static bool Active(const Ref<KuiPanel>& panel, const char* path) {
        return panel->Object().Find(path)->ActiveSelf();
    }
    // Soul and speed are derived from the level, so gains can be worked out: level 10 has soul
    // 100, level 14 has 140. Passing breakings makes the card a pitcher's; an empty list leaves a
    // batter.
    static CardPtr Card(int level, int meet, std::vector<int> breakings = {}) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->level = level;
        card->c = std::make_shared<CharaModel>();
        card->c->season = 1703;
        card->c->name = "山田";
        card->p = std::make_shared<UserCharaParamModel>();
        card->p->soul = level * 10;
        card->p->meet = meet;
        card->p->speed = 140 + level;
        for (size_t i = 0; i < breakings.size(); ++i) {
            // Pitch types count from 1 in list order, so {3, 2} means type 1 at level 3 and type 2
            // at level 2.
            card->p->breakings.push_back({.breaking = static_cast<uint8_t>(i + 1), .level = breakings[i]});
        }
        if (!breakings.empty()) card->p->pitchers.push_back({});
        return card;
    }
};

TEST_F(CareerReportScreensTest, TheRecordRowsSlideInOneAfterAnotherThenGetTheirStamps) {
    const Ref<UICareerMonthRecord> record = Make<UICareerMonthRecord>("UICareerMonthRecord");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ParamKeys()[0], "battingAverage");
    EXPECT_EQ(record->ParamKeys()[6], "coach");
    CharaResultModel result;
    result.atBats = 20;
    result.hits = 7;
    result.homeRuns = 2;
    result.teamResult = {BattleResult::Win, BattleResult::Lose, BattleResult::Win};
    bool done = false;
    record->Play(result, {{"homeRuns", 1}, {"battingAverage", 3}}, [&done] { done = true; });
    EXPECT_TRUE(record->IsPlaying());
    EXPECT_EQ(Text(record, "Root/Row1/Slide/Value"), "2");
    EXPECT_FLOAT_EQ(X(record, "Root/Row6/Slide"), 1000);

    RunSeconds(0.95F);  // the last row ends its slide at 0.92 s
    EXPECT_FLOAT_EQ(X(record, "Root/Row0/Slide"), 0);
    EXPECT_FLOAT_EQ(X(record, "Root/Row6/Slide"), 0);
    EXPECT_FALSE(Active(record, "Root/Row0/Slide/Stamp"));
    RunSeconds(0.5F);  // the first stamp comes at 1.34 s, the second at 1.76 s
    EXPECT_TRUE(Active(record, "Root/Row0/Slide/Stamp"));
    EXPECT_FALSE(Active(record, "Root/Row1/Slide/Stamp"));
    EXPECT_FALSE(done);
    // This reaches 3.95 s. With 0.42 s from stamp to stamp the seventh is due at 1.34 + 6 × 0.42 =
    // 3.86 s. Row 6 gets its stamp although no rank was passed for its key.
    RunSeconds(2.5F);
    EXPECT_TRUE(Active(record, "Root/Row6/Slide/Stamp"));
    EXPECT_TRUE(done);
    EXPECT_FALSE(record->IsPlaying());
    // Wins, losses and draws are counted from teamResult, and an outcome that did not occur is
    // still written, as 0.
    EXPECT_EQ(UICareerMonthRecord::GenerateRecordString(result), "2勝1敗0分");
}

// One counter serves three screens in turn, so an expected value is the total so far: 1 after the
// record, 2 after the total record, 3 after the header, which is not skipped but runs out by
// itself.
TEST_F(CareerReportScreensTest, ASkipCompletesTheTableAndEveryScreenAtOnce) {
    const Ref<UICareerMonthRecord> record = Make<UICareerMonthRecord>("UICareerMonthRecord");
    const Ref<UICareerMonthTotalRecord> total = Make<UICareerMonthTotalRecord>("UICareerMonthTotalRecord");
    const Ref<UICareerMonthPlayerHeader> header = Make<UICareerMonthPlayerHeader>("UICareerMonthPlayerHeader");
    ASSERT_TRUE(record && total && header);
    int done = 0;
    record->Play(CharaResultModel{}, {}, [&done] { ++done; });
    RunFrames(2);
    record->Skip();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(record->IsPlaying());
    EXPECT_FLOAT_EQ(X(record, "Root/Row6/Slide"), 0);
    EXPECT_TRUE(Active(record, "Root/Row6/Slide/Stamp"));
    // Four seconds is longer than a whole run without a skip, so a timer or slide left over from
    // before it would have called done a second time by now.
    RunSeconds(4);
    EXPECT_EQ(done, 1);

    // The total record's first wait: a skip shows the rank and the level after at once.
    total->PlayRecord(Card(10, 40), Card(13, 40), {{"total", 2}}, true, [&done] { ++done; });
    EXPECT_FLOAT_EQ(X(total, "Root/Slide"), UICareerMonthTotalRecord::InitPos);
    EXPECT_FLOAT_EQ(total->Object().Find("Root/Slide")->LocalPosition().y, UICareerMonthTotalRecord::RecordPos);
    EXPECT_EQ(Text(total, "Root/Slide/Before"), "lv.10");
    EXPECT_FALSE(Active(total, "Root/Slide/Rank"));
    total->Skip();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Active(total, "Root/Slide/Rank"));
    EXPECT_EQ(Text(total, "Root/Slide/Level/Value"), "13");
    EXPECT_FLOAT_EQ(X(total, "Root/Slide"), 0);

    header->Play(Card(3, 40), [&done] { ++done; });
    EXPECT_EQ(Text(header, "Root/Header/Season"), "SEASON.3");
    EXPECT_EQ(Text(header, "Root/Header/Year"), "2017");
    EXPECT_EQ(Text(header, "Root/Header/Name"), "山田");
    RunSeconds(0.3F);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(X(header, "Root/Header"), 0);
}

TEST_F(CareerReportScreensTest, TheTotalRecordTakesItsTimesFromTheTemplate) {
    const Ref<UICareerMonthTotalRecord> total = Make<UICareerMonthTotalRecord>("UICareerMonthTotalRecord");
    ASSERT_TRUE(total);
    bool done = false;
    total->PlayRecord(Card(10, 40), Card(10, 40), {}, false, [&done] { done = true; });
    RunSeconds(0.45F);  // 0.3 s, then a 0.2 s slide
    EXPECT_LT(X(total, "Root/Slide"), 0);
    // The clock stands at 1.05 s after this step and at 1.55 s after the next, each just past the
    // moment it checks, so slower times in the template make the test fail.
    RunSeconds(0.6F);  // the rank at 1.0 s
    EXPECT_TRUE(Active(total, "Root/Slide/Rank"));
    EXPECT_FALSE(done);
    RunSeconds(0.5F);  // the level at 1.5 s
    EXPECT_TRUE(done);

    // The result step slides in higher up and ends after its two pauses.
    done = false;
    // The same panel plays its second step, so done is cleared above and the time counts anew from
    // here: the end has to fall between 0.55 s and 0.65 s.
    total->PlayResult(nullptr, false, [&done] { done = true; });
    EXPECT_FLOAT_EQ(total->Object().Find("Root/Slide")->LocalPosition().y, UICareerMonthTotalRecord::ResultPos);
    RunSeconds(0.55F);
    EXPECT_FALSE(done);
    RunSeconds(0.1F);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Active(total, "Root/Slide/CareerEffect"));
    // The first entry with the key wins, so of total 4 and total 2 the answer is 4; a result of 0
    // means that no rank was found.
    EXPECT_EQ(UICareerMonthTotalRecord::FindRank("total", {{"hits", 1}, {"total", 4}, {"total", 2}}), 4);
    EXPECT_EQ(UICareerMonthTotalRecord::FindRank("total", {}), 0);
}

TEST_F(CareerReportScreensTest, TheGrowthPageShowsTheGainOrNoneForAKeptLevel) {
    const Ref<UICareerMonthResult> result = Make<UICareerMonthResult>("UICareerMonthResult");
    ASSERT_TRUE(result);
    bool done = false;
    result->Play(Card(10, 40), Card(14, 52), true, [&done] { done = true; });
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Meet/Before"), "40");
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Meet/After"), "52");
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Meet/Gain"), "(+12)");
    // The Level row carries the soul: 100 before and 140 after give (+40), where the levels 10 and
    // 14 themselves would give (+4).
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Level/Gain"), "(+40)");
    // The card's own soul, as his detail names it; a team's total is what the screens call 総合力.
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Level/Title"), "ソウル");
    EXPECT_TRUE(Active(result, "Root/Slide/Line"));
    EXPECT_FALSE(Active(result, "Root/Slide/Arrows"));  // a batter has no second page
    RunSeconds(0.3F);
    EXPECT_FALSE(done);
    result->Skip();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(result, "Root/Slide"), 0);

    // A kept level shows the values before on both sides.
    result->Play(Card(10, 40), Card(14, 52), false, {});
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Meet/After"), "40");
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Meet/Gain"), "(+0)");
    EXPECT_FALSE(Active(result, "Root/Slide/Line"));
}

TEST_F(CareerReportScreensTest, APitchersGrowthShowsHisSpeedAndABreakingRowForEachPitchButTheStraight) {
    const Ref<UICareerMonthResult> result = Make<UICareerMonthResult>("UICareerMonthResult");
    ASSERT_TRUE(result);
    // Pitch type 1 is the straight fastball; the before card lacks the third pitch.
    result->Play(Card(10, 40, {3, 2}), Card(12, 40, {3, 4, 5}), true, {});
    // For a pitcher the Meet row holds the speed, here 140 + 12 = 152, and not his meet value of
    // 40.
    EXPECT_EQ(Text(result, "Root/Slide/Pages/Content1/Meet/After"), "152km/h");
    const Ref<SceneObject> grid = result->Object().Find("Root/Slide/Pages/Content2/Grid");
    ASSERT_TRUE(grid);
    // Three pitches less the straight leave two rows: type 2 goes from 2 to 4, and type 3, absent
    // before, counts from 0 to 5. This is an ASSERT because the rows are read by index next.
    ASSERT_EQ(grid->ChildCount(), 2);
    const auto gain = [&grid](int row) {
        return grid->Child(row)->Find("Gain")->GetComponent<Engine::Label>()->Text();
    };
    EXPECT_EQ(gain(0), "(+2)");
    EXPECT_EQ(gain(1), "(+5)");
    EXPECT_TRUE(Active(result, "Root/Slide/Arrows"));
    // Takes the place of a swipe: the callback gets the page that has come to the centre. The
    // second page is the last, so the arrow to the right goes.
    result->HandleOnCenterCallback(result->Object().Find("Root/Slide/Pages/Content2"));
    EXPECT_TRUE(Active(result, "Root/Slide/Arrows/Left"));
    EXPECT_FALSE(Active(result, "Root/Slide/Arrows/Right"));
}

// Hide drops the action, so the second press finds nothing to call and is harmless. Whoever shows
// the button again has to set the action again, or a press does nothing.
TEST_F(CareerReportScreensTest, TheNextButtonForgetsItsActionWhenHidden) {
    const Ref<UICareerMonthNext> next = Make<UICareerMonthNext>("UICareerMonthNext");
    ASSERT_TRUE(next);
    int presses = 0;
    next->SetOnClickNext([&presses] { ++presses; });
    next->OnClick_Next();
    next->Hide();
    next->OnClick_Next();
    EXPECT_EQ(presses, 1);
}

// GetDay counts from 0, so three days have the indexes 0 to 2. Both 3 and -1 give null instead of
// reaching outside the list, and callers have to check for it.
TEST(CareerReportRanksTest, AMonthFindsOnlyTheDaysItHas) {
    EXPECT_EQ(CareerMonth().DayCount(), 0);
    EXPECT_EQ(CareerMonth().GetDay(0), nullptr);
    const CareerMonth month(std::vector<CareerDay>(3));
    EXPECT_EQ(month.DayCount(), 3);
    EXPECT_NE(month.GetDay(2), nullptr);
    EXPECT_EQ(month.GetDay(3), nullptr);
    EXPECT_EQ(month.GetDay(-1), nullptr);
}

TEST(CareerReportRanksTest, ThePitchersFirstRowIsRankedByHisRole) {
    using Career::CareerPosition;
    EXPECT_EQ(UICareerMonthRecord::RankKeys(CareerPosition::Reliever)[0], "hold");
    EXPECT_EQ(UICareerMonthRecord::RankKeys(CareerPosition::Closer)[0], "save");
    EXPECT_EQ(UICareerMonthRecord::RankKeys(CareerPosition::Starter)[0], "win");
    EXPECT_EQ(UICareerMonthRecord::RankKeys(CareerPosition::Starter)[3], "outCount");
    EXPECT_EQ(UICareerMonthRecord::RankKeys(CareerPosition::PinchHitter)[4], "ops");
    // A season part of 0 reads as season 1: 1700 gives SEASON.1, while the 1703 that Card uses
    // gives SEASON.3 in the header. The year is 2017 for both.
    EXPECT_EQ(UICareerMonthPlayerHeader::SeasonText(1700), "SEASON.1");
    EXPECT_EQ(UICareerMonthPlayerHeader::YearText(1700), "2017");
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using CareerCommentaryTest = CareerReportScreensTest;

TEST_F(CareerCommentaryTest, AnEmptyQueueEndsAtOnceAndShowsNothing) {
    const Ref<UICareerMonthCommentary> commentary = Make<UICareerMonthCommentary>("UICareerMonthCommentary");
    ASSERT_TRUE(commentary);
    // Make has already shown the panel; hiding it here lets the last check prove that Play did not
    // bring it up again.
    commentary->Hide();
    bool done = false;
    commentary->Play([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(commentary->IsShow());
}

// Three presses take two lines to their end: the first completes the typing, the second brings the
// next line, and the third, with the queue empty and the text complete, closes the window and
// calls done.
TEST_F(CareerCommentaryTest, APressFinishesTheLineBeingTypedAndTheNextGoesOn) {
    const Ref<UICareerMonthCommentary> commentary = Make<UICareerMonthCommentary>("UICareerMonthCommentary");
    ASSERT_TRUE(commentary);
    commentary->Add("最初のコメントです。とても長い一行をゆっくりと読み上げます。", SoundId::Announcer::None);
    commentary->Add("二つ目のコメント", SoundId::Announcer::None);
    int done = 0;
    commentary->Play([&done] { ++done; });
    EXPECT_TRUE(commentary->IsShow());
    EXPECT_EQ(commentary->CurrentState(), UICareerMonthCommentary::State::Talk);
    // Two frames have to end within the first line, hence its length. Were the text already
    // complete, the press below would go on to the second line instead of completing this one.
    RunFrames(2);
    EXPECT_FALSE(commentary->IsFinished());
    EXPECT_FALSE(Active(commentary, "Root/Window/Arrow"));

    commentary->Advance();  // only completes the first line
    EXPECT_TRUE(commentary->IsFinished());
    EXPECT_EQ(Text(commentary, "Root/Window/Text"), "最初のコメントです。とても長い一行をゆっくりと読み上げます。");
    RunFrames(1);
    EXPECT_EQ(commentary->CurrentState(), UICareerMonthCommentary::State::Idle);
    EXPECT_TRUE(Active(commentary, "Root/Window/Arrow"));
    EXPECT_EQ(commentary->QueuedLineCount(), 1U);

    commentary->Advance();  // the second line
    EXPECT_EQ(commentary->QueuedLineCount(), 0U);
    RunSeconds(1);
    EXPECT_EQ(Text(commentary, "Root/Window/Text"), "二つ目のコメント");
    // An empty queue and a complete text do not end the run: the last line stays up until a press
    // dismisses it.
    EXPECT_EQ(done, 0);
    commentary->Advance();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(commentary->IsShow());
}

TEST_F(CareerCommentaryTest, ATapOnTheWindowStepsAsTheSkipButtonDoesOnceTheFirstLineHasBegun) {
    const Ref<UICareerMonthCommentary> commentary = Make<UICareerMonthCommentary>("UICareerMonthCommentary");
    ASSERT_TRUE(commentary);
    commentary->Add("最初のコメントです。とても長い一行をゆっくりと読み上げます。", SoundId::Announcer::None);
    commentary->Add("二つ目のコメント", SoundId::Announcer::None);
    // A tap before Play must not use up a line, so both are still queued. Play then takes the
    // first, and the next tap merely completes it, leaving 1.
    commentary->OnPushWindow();  // nothing plays yet
    EXPECT_EQ(commentary->QueuedLineCount(), 2U);

    int done = 0;
    commentary->Play([&done] { ++done; });
    RunFrames(2);
    commentary->OnPushWindow();
    EXPECT_TRUE(commentary->IsFinished());
    EXPECT_EQ(commentary->QueuedLineCount(), 1U);
    RunFrames(1);
    commentary->OnPushWindow();
    EXPECT_EQ(commentary->QueuedLineCount(), 0U);
    RunSeconds(1);
    commentary->OnPushWindow();
    EXPECT_EQ(done, 1);
    commentary->OnPushWindow();  // after the run
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Korvex
