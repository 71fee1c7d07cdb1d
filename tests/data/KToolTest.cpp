/*
 * Pins the KTool helpers: the pitch chart built from a pitcher's balls and the loaded pitch table,
 * the conversions between roles and defence positions, small number and path functions, and a wait
 * in real time. The chart depends on the GlobalDataManager's pitch data, so the test reads it
 * before and after setting that.
 */
#include <memory>
#include <vector>

#include "src/data/baseball/KTool.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex::KTool {
namespace {

using KToolTest = ::Testing::EngineTest;

TEST_F(KToolTest, PitchesFillTheChartFirstComeMirroredForOtherHands) {
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    // A ball's breaking number counts these rows from 1: 2 is the first slider, 3 the curve and 4
    // the second slider.
    std::vector<BreakingModel> rows(4);
    const PitchCategory categories[] = {PitchCategory::Straight, PitchCategory::Slider, PitchCategory::Curve,
                                        PitchCategory::Slider};
    for (size_t i = 0; i < rows.size(); ++i) rows[i].category = categories[i];
    const std::vector<BreakingBall> balls = {
        {.breaking = 2, .level = 3}, {.breaking = 3, .level = 4}, {.breaking = 4, .level = 5}};
    EXPECT_EQ(GetBraking(balls, Baseball::Hand::RIGHT)[1].breaking, 0);  // no pitch table yet: the defaults

    data->SetPitchData(std::make_shared<PitchInfo>(rows, std::vector<BreakingPathModel>{}));
    const auto right = GetBraking(balls, Baseball::Hand::RIGHT);
    // The straight is not among the balls, yet it takes the first place with level 1.
    EXPECT_EQ(right[0].breaking, 1);
    EXPECT_EQ(right[0].level, 1);
    // Both sliders want place 1, and the earlier ball keeps it: level 3 stays and level 5 is
    // dropped.
    EXPECT_EQ(right[1].level, 3);  // the first slider, not the second
    EXPECT_EQ(right[2].level, 4);
    for (const size_t empty : {3U, 4U, 5U}) EXPECT_EQ(right[empty].breaking, 0) << empty;
    const auto left = GetBraking(balls, Baseball::Hand::BOTH);
    // For the other side place i becomes 6 - i, so the slider goes from 1 to 5 and the curve from
    // 2 to 4.
    EXPECT_EQ(left[5].level, 3);
    EXPECT_EQ(left[4].level, 4);
}

TEST_F(KToolTest, RolesIndicesWrapsAndPaths) {
    EXPECT_EQ(ConvertRoleToDI(RoleType::Pitcher), DefenseIndex::Pitcher);
    // A role without a place in the field falls back to the pitcher; in the other direction an
    // unknown index gives Unassigned.
    EXPECT_EQ(ConvertRoleToDI(RoleType::Batter), DefenseIndex::Pitcher);
    EXPECT_EQ(ConvertRoleToDI(RoleType::Right), DefenseIndex::Right);
    EXPECT_EQ(ConvertDIToRole(DefenseIndex::Catcher), RoleType::Catcher);
    EXPECT_EQ(ConvertDIToRole(static_cast<DefenseIndex>(9)), RoleType::Unassigned);
    EXPECT_EQ(Repeat(3, -1), 2);
    EXPECT_EQ(Repeat(3, 4), 1);
    // A negative value gets the length added once: -1 + 3 = 2, but -5 + 3 = -2. With length 0 the
    // value comes back unchanged.
    EXPECT_EQ(Repeat(3, -5), -2);
    EXPECT_EQ(Repeat(0, 7), 7);
    // One slash is put in between without looking at those already there; an empty first part gets
    // none.
    EXPECT_EQ(CombineSceneObjectPath("a/", "/b"), "a//b");
    EXPECT_EQ(CombineSceneObjectPath("a", "b"), "a/b");
    EXPECT_EQ(CombineSceneObjectPath("", "b"), "b");
    EXPECT_EQ(GetBallRotation(PitchBallRotationDirectionType::Right, Baseball::Hand::LEFT),
              PitchBallRotationDirectionType::Left);
    // BOTH keeps the rotation as it is here, although it mirrors the chart above.
    EXPECT_EQ(GetBallRotation(PitchBallRotationDirectionType::Right, Baseball::Hand::BOTH),
              PitchBallRotationDirectionType::Right);
    EXPECT_TRUE(Hit(0));
    EXPECT_EQ(Roll(1), 0);
}

TEST_F(KToolTest, ARealTimeWaitIgnoresTheTimeScale) {
    const Ref<Component> owner = SceneObject::Create("Owner")->AddComponent<Component>();
    bool done = false;
    // The flag comes in as a parameter because the coroutine outlives the lambda object that
    // started it.
    owner->StartRoutine([](bool* flag) -> Routine {
        co_await RoutineUtilities::WaitForRealTime(0.5F);
        *flag = true;
    }(&done));
    // At scale 0 game time stands still, so a wait on scaled time would not end within the frames
    // run below.
    Time::SetScale(0);
    RunSeconds(0.4F);
    EXPECT_FALSE(done);
    RunSeconds(0.2F);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Korvex::KTool
