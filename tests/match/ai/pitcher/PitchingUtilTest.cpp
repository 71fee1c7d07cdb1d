/*
 * Pins down how pitching choices are read from data rows and random draws. The situation is turned
 * into a row id, the weights in that row give the rate of a pitch category or the course, and
 * separate rules grade stamina and timing and map a point to one of nine courses. The draw is
 * passed in as a plain number, so each result is exact and repeatable.
 */
#include "src/data/records/MatchMasterRecords.h"
#include "src/match/ai/pitcher/PitchingUtil.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;

using PitchingUtilTest = EngineTest;

TEST_F(PitchingUtilTest, RowIdsFollowTheSituation) {
    // Each pitcher type has a block of 16 rows, in which all flags true is the first and all false
    // the last. Curve's 65 is 4 * 16 + 1, and Unknown lands in the same block as Orthodox, rows 1
    // to 16.
    EXPECT_EQ(PitchingUtil::GetCategoryDataId(PitcherType::Curve, true, true, true, true), 65);
    EXPECT_EQ(PitchingUtil::GetCategoryDataId(PitcherType::Orthodox, false, false, false, false), 16);
    EXPECT_EQ(PitchingUtil::GetCategoryDataId(PitcherType::Unknown, true, true, true, true), 1);
    // Course rows weigh scoring position and two outs the other way round.
    EXPECT_EQ(PitchingUtil::GetCourseDataId(false, false, true, true, PitchingUtil::PitchCategoryDS::Slider),
              48 + 24 + 12 + 6 + 6);
    // The other end of the course table: these flags add nothing and Straight is the first of six
    // categories, while the call above reaches 96.
    EXPECT_EQ(PitchingUtil::GetCourseDataId(true, true, false, false, PitchingUtil::PitchCategoryDS::Straight), 1);
    EXPECT_EQ(PitchingUtil::ConvertToDSID(PitchCategory::Unknwon), PitchingUtil::PitchCategoryDS::Straight);
}

TEST_F(PitchingUtilTest, CategoryWeightsAndTheLevelRule) {
    AiDataModel data;
    // Orthodox, right-handed both, bases empty, fewer than two outs: row 16.
    data.categoryData.push_back({16, 40, 0, 0, 20, 0, 60});
    const auto rate = [&](PitchingTypeCpuLevel level, PitchCategory category) {
        return PitchingUtil::GetRateThrowCategory(level, data, category, PitcherType::Orthodox, false, false, false,
                                                  false, PitchingCpuThinkingType::Auto);
    };
    // Weights are percentages and are not normalised: 40 gives 0.4 and 60 gives 0.6, although this
    // row adds up to 120. The easier levels below give other rates from the same row.
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::Normal, PitchCategory::Straight), 0.4f);
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::Normal, PitchCategory::Slider), 0.6f);
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::Easy, PitchCategory::Straight), 0.95f);
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::Easy2, PitchCategory::Fork), 0.1f);
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::VeryEasy, PitchCategory::Slider), 0.0f);
    // No weight in the data stays none whatever the level.
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::BreakingBallOnly, PitchCategory::Curve), 0.0f);
    EXPECT_FLOAT_EQ(rate(PitchingTypeCpuLevel::BreakingBallOnly, PitchCategory::Fork), 1.0f);
}

TEST_F(PitchingUtilTest, CoursesWalkInOrderAndTheRestGoesToTheCentre) {
    AiDataModel data;
    // Right-handed both, straight, bases empty, fewer than two outs: row 48 + 24 + 1.
    CourseDataModel row{};
    row.id = 73;
    row.rightHigh = 10;
    row.right = 20;
    row.leftLow = 30;  // the nine weights sum to 0.6
    data.courseData.push_back(row);
    const auto pick = [&](float u) {
        return PitchingUtil::SelectCourse9ByRate(u, data, false, false, false, false, PitchCategory::Straight);
    };
    // The weights add up to the bounds 0.1, 0.3 and 0.6, and a draw equal to a bound still belongs
    // to the course below it. So 0.1 is RightHigh, 0.25 is Right, 0.55 is LeftLow, and 0.7 lies
    // past them all.
    EXPECT_EQ(pick(0.0f), Course9::RightHigh);
    EXPECT_EQ(pick(0.1f), Course9::RightHigh);
    EXPECT_EQ(pick(0.25f), Course9::Right);
    EXPECT_EQ(pick(0.55f), Course9::LeftLow);
    EXPECT_EQ(pick(0.7f), Course9::Center);
    // With no row for the situation the answer is the centre as well.
    EXPECT_EQ(
        PitchingUtil::SelectCourse9ByRate(0.3f, AiDataModel{}, false, false, false, false, PitchCategory::Straight),
        Course9::Center);
}

TEST_F(PitchingUtilTest, TimingByStaminaAndMissShare) {
    const struct {
        int stamina;
        PitchingUtil::StaminaRank rank;
    } ranks[] = {{81, PitchingUtil::StaminaRank::Full},
                 {80, PitchingUtil::StaminaRank::Much},
                 {41, PitchingUtil::StaminaRank::Half},
                 {20, PitchingUtil::StaminaRank::Empty},
                 {-5, PitchingUtil::StaminaRank::Empty}};
    // A rank includes its upper edge, so 80 is already Much where 81 is Full, and stamina below
    // zero counts as Empty.
    for (const auto& c : ranks) EXPECT_EQ(PitchingUtil::RankOfStamina(c.stamina), c.rank) << c.stamina;

    // Even with a miss share of 1, a draw of exactly 0 is Perfect; 0.01 is a Miss.
    EXPECT_EQ(PitchingUtil::SelectTimingResultByRate(0.0f, 1.0f, 100), PitchingTimingResult::Perfect);
    EXPECT_EQ(PitchingUtil::SelectTimingResultByRate(0.01f, 1.0f, 100), PitchingTimingResult::Miss);
    // Nice has no share, so a draw past Great falls through to Bad.
    EXPECT_EQ(PitchingUtil::SelectTimingResultByRate(0.5f, 0.0f, 100), PitchingTimingResult::Perfect);
    EXPECT_EQ(PitchingUtil::SelectTimingResultByRate(0.96f, 0.0f, 100), PitchingTimingResult::Great);
    EXPECT_EQ(PitchingUtil::SelectTimingResultByRate(0.98f, 0.0f, 100), PitchingTimingResult::Bad);
}

TEST_F(PitchingUtilTest, PointsFindTheirCourse) {
    EXPECT_EQ(PitchingUtil::FindCourse9({0.0f, 0.0f}), Course9::Center);
    EXPECT_EQ(PitchingUtil::FindCourse9({0.5f, -0.5f}), Course9::RightLow);
    EXPECT_EQ(PitchingUtil::FindCourse9({-0.9f, 0.9f}), Course9::LeftHigh);
    EXPECT_EQ(PitchingUtil::FindCourse9({0.0f, 0.5f}), Course9::High);
    // Each cell's own centre is found in it.
    for (int i = 0; i < 9; ++i) {
        // The table holds top-left corners and y grows upwards, so the middle lies half a cell to
        // the right and half a cell down. The table must keep the order of Course9, since the
        // index is cast to it.
        const Vector2 corner = PitchingUtil::Course9TopLeft[static_cast<size_t>(i)];
        const Vector2 middle(corner.x + PitchingUtil::Course9Size.x / 2, corner.y - PitchingUtil::Course9Size.y / 2);
        EXPECT_EQ(PitchingUtil::FindCourse9(middle), static_cast<Course9>(i)) << i;
    }
}

}  // namespace
}  // namespace Testing
