/*
 * Checks that an agent walks its waypoints in order, reports the end through the callback given to
 * Play, and stands still while paused.
 */
#include "engine/scene/SceneObject.h"
#include "src/match/ball/path/PathAgent.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using PathAgentTest = Testing::EngineTest;

TEST_F(PathAgentTest, AnAgentWalksItsWaypointsAndSaysWhenItIsDone) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("walker");
    const Ref<PathAgent> agent = object->AddComponent<PathAgent>();
    agent->Init(6, Vector3::Forward, false, false);
    bool done = false;
    agent->Play([&done] { done = true; });

    // The first of several waypoints is the start.
    agent->StartPath({Vector3::Zero, Vector3(0, 0, 3), Vector3(3, 0, 3)});
    EXPECT_EQ(agent->WaypointIndex(), 1);
    EXPECT_EQ(agent->state(), PathAgent::State::Walking);
    EXPECT_TRUE(RunUntil([&] { return done; }, 5));
    EXPECT_EQ(agent->state(), PathAgent::State::End);
    EXPECT_EQ(object->Position(), Vector3(3, 0, 3));

    // A single waypoint is walked to.
    done = false;
    // The flag is cleared because the callback is given to Play only once and must fire again for
    // this second path.
    agent->StartPath({Vector3(3, 0, 6)});
    EXPECT_EQ(agent->WaypointIndex(), 0);
    // One frame passes first, so the pause stops a walk that is already under way.
    RunFrames(1);
    agent->Pause(true);
    const Vector3 paused = object->Position();
    RunFrames(10);
    EXPECT_EQ(object->Position(), paused);
    agent->Pause(false);
    EXPECT_TRUE(RunUntil([&] { return done; }, 5));
    EXPECT_EQ(object->Position(), Vector3(3, 0, 6));
}

}  // namespace
}  // namespace Korvex
