/*
 * Checks runs that are planned as a chain of elements, each with its own motion, at 60 frames a
 * second. A planner call turns a target, a start, a velocity, a top speed and an acceleration into
 * a path, which then gives the point or the velocity for a frame. Frames count from 0, so the last
 * one is TotalFrame minus one. The later tests check braking and two kinds of element on their
 * own.
 */
#include "engine/scene/SceneObject.h"
#include "src/match/ball/path/Path.h"
#include "src/match/ball/spline/SplineBase.h"
#include "tests/support/EngineTest.h"

namespace Korvex::AI {
namespace {

using PathPlannerTest = Testing::EngineTest;

TEST_F(PathPlannerTest, ARunFromRestSpeedsUpThenCruisesToTheTarget) {
    const Vector3 target(0, 0, 20);
    const Path path = PathPlanner::MakePathRunToTarget(target, Vector3::Zero, Vector3::Zero, 8, 16);
    ASSERT_EQ(path.Count(), 2);
    // Half a second to reach 8 m/s covers about 2.07 m; the other 17.93 m take 135 frames at 8 m/s.
    EXPECT_EQ(path.TotalFrame(), 165);
    EXPECT_NEAR(path.GetPoint(29).z, 2.0667f, 1e-3f);
    EXPECT_EQ(path.GetVelocity(29), Vector3(0, 0, 8));
    EXPECT_LT(path.GetVelocity(10).z, 8);
    EXPECT_TRUE(path.GetPoint(164).Equals(target));
    // A frame past the end answers with the target.
    EXPECT_TRUE(path.GetPoint(1000).Equals(target));
    EXPECT_EQ(PathPlanner::SimulateFrameRunToTarget(20, 0, 8, 16), path.TotalFrame());
    // Each frame moves on from the one before.
    for (int f = 1; f < path.TotalFrame(); ++f) ASSERT_GT(path.GetPoint(f).z, path.GetPoint(f - 1).z) << f;

    const Path empty;
    EXPECT_EQ(empty.GetPoint(3), Vector3::Zero);
    EXPECT_EQ(empty.TotalFrame(), 0);
}

TEST_F(PathPlannerTest, ShortRunsAndRunsAtFullSpeedNeedNoSpeedingUp) {
    // Too close to reach full speed: one element at the mean of the current and the top speed.
    const Path close = PathPlanner::MakePathRunToTarget(Vector3(1, 0, 0), Vector3::Zero, Vector3::Zero, 8, 16);
    ASSERT_EQ(close.Count(), 1);
    EXPECT_EQ(close.GetVelocity(0), Vector3(4, 0, 0));
    EXPECT_EQ(PathPlanner::SimulateFrameRunToTarget(1, 0, 8, 16), close.TotalFrame());

    // Already at full speed, on the ground whatever the heights.
    const Path running = PathPlanner::MakePathRunToTarget(Vector3(0, 2, 30), Vector3(0, 1, 0), Vector3(0, 3, 8), 8, 16);
    ASSERT_EQ(running.Count(), 1);
    // 30 m at 8 m/s take 3.75 s, or 225 frames.
    EXPECT_EQ(running.TotalFrame(), 225);
    EXPECT_TRUE(running.TargetPoint().Equals(Vector3(0, 0, 30)));
    EXPECT_EQ(PathPlanner::SimulateFrameRunToTarget(30, 8, 8, 16), 225);
}

TEST_F(PathPlannerTest, ARunWithAStopBrakesIntoTheTarget) {
    const Vector3 target(20, 0, 0);
    const Path path = PathPlanner::MakePathRunToTargetWithStop(target, Vector3::Zero, Vector3::Zero, 8, 16);
    ASSERT_EQ(path.Count(), 3);
    EXPECT_TRUE(path.LastVelocity().Equals(Vector3::Zero));
    EXPECT_NEAR(path.TargetPoint().x, 20, 0.05f);
    // With about five frames of braking at 16 left, the speed is some 16 * 5 / 60 = 1.3 m/s.
    EXPECT_LT(path.GetVelocity(path.TotalFrame() - 5).x, 2);

    const Path close = PathPlanner::MakePathRunToTargetWithStop(Vector3(2, 0, 0), Vector3::Zero, Vector3::Zero, 8, 16);
    ASSERT_EQ(close.Count(), 1);
    EXPECT_EQ(close.GetVelocity(0), Vector3(4, 0, 0));  // (8 / 2 + (0 + 8) / 2) / 2
}

TEST_F(PathPlannerTest, BrakingNeedsAVelocityOnTheGround) {
    // The upward 5 m/s does not count, so nothing is left to brake and no path is returned.
    EXPECT_FALSE(PathPlanner::MakePathDecelerate(Vector3(1, 0, 1), Vector3(0, 5, 0), 16));
    const auto path = PathPlanner::MakePathDecelerate(Vector3(1, 2, 1), Vector3(6, 5, 0), 12);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->TotalFrame(), 30);
    EXPECT_EQ(path->GetPoint(0).y, 0);
    EXPECT_TRUE(path->LastVelocity().Equals(Vector3::Zero));

    const Path reach = PathPlanner::MakePathReachAndDec(Vector3(6, 0, 0), Vector3::Zero, 60, 12);
    EXPECT_EQ(reach.GetVelocity(0), Vector3(6, 0, 0));
    // The target is reached in frame 59, the last of 60, and braking from 6 m/s at 12 adds another
    // 30 frames.
    EXPECT_TRUE(reach.GetPoint(59).Equals(Vector3(6, 0, 0)));
    EXPECT_EQ(reach.TotalFrame(), 90);
}

TEST_F(PathPlannerTest, AStopAtElementSlowsEvenlyToItsPoint) {
    const PathElementStopAt stop(Vector3(3, 0, 0), Vector3::Zero, 1.0f);
    EXPECT_EQ(stop.TotalFrame(), 60);
    EXPECT_TRUE(stop.GetPoint(59).Equals(Vector3(3, 0, 0)));
    for (int f = 1; f < 59; ++f) {
        const Vector3 step = stop.GetPoint(f) - stop.GetPoint(f - 1);
        ASSERT_NEAR(step.x, stop.GetVelocity(f).x / 60, 1e-5f) << f;
    }
    // Sixty frames have 59 steps between them, so the time is 59 / 60 s. An even slowdown to rest
    // starts at twice the mean speed, here about 6.1 m/s.
    EXPECT_EQ(PathElementStopAt::SimulateInitialVelocity(1.0f, 3.0f), 2 * 3.0f / (59 * (1.0f / 60.0f)));
}

TEST_F(PathPlannerTest, ASplineElementKeepsItsLastStepSpeedAtTheEnd) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("spline");
    const Ref<SplineBase> spline = object->AddComponent<SplineBase>();
    for (const float z : {0.0f, 10.0f}) {
        const Ref<Engine::SceneObject> node = Engine::SceneObject::Create("node", object);
        node->SetPosition(Vector3(0, 0, z));
        node->AddComponent<SplineNode>();
    }
    // The nodes must be in place as children before the import, which picks them up.
    spline->ImportSplineNode();
    SplinePathElement element;
    element.SetSpline(spline);
    element.SetTotalFrame(60);
    EXPECT_TRUE(element.TargetPoint().Equals(Vector3(0, 0, 10)));
    EXPECT_NEAR(element.GetVelocity(30).z, 10, 1e-3f);
    EXPECT_NEAR(element.LastVelocity().z, 10, 1e-3f);
}

}  // namespace
}  // namespace Korvex::AI
