/*
 * Steps the fielding practice's fly state by hand after a play has ended and bounds how long it
 * waits before it finishes.
 */
#include <memory>

#include "src/core/time/TimeManager.h"
#include "src/modes/quest/training/TrainingGameScene.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using FieldingPracticeTest = ::Testing::EngineTest;

TEST_F(FieldingPracticeTest, AfterThePlayTheNextBallWaitsForMoreThanThreeSeconds) {
    SceneObject::Create("Time")->AddComponent<TimeManager>();
    TrainingDefenseStateFly fly(nullptr);
    fly.OnBegin();
    EXPECT_FALSE(fly.IsRequestNext());
    // No ball in the air: the play has ended.
    RunFrames(1);
    fly.OnUpdate();
    EXPECT_TRUE(fly.IsRequestNext());
    int frames = 1;
    // The cap turns a state that never finishes into a failed assertion instead of an endless
    // loop.
    while (!fly.IsFinished() && frames < 1000) {
        RunFrames(1);
        fly.OnUpdate();
        ++frames;
    }
    ASSERT_TRUE(fly.IsFinished());
    const float waited = fly.RequestTimer();
    EXPECT_GT(waited, TrainingDefenseStateFly::WaitTime);
    // The timer moves in whole frames, so it may pass the limit by one frame's step, plus
    // rounding.
    EXPECT_LE(waited, TrainingDefenseStateFly::WaitTime + TimeManager::DeltaTime3D() + 1e-4F);
}

}  // namespace
}  // namespace Korvex
