/*
 * Starts the FollowSwingMoved view from a batting camera tilted slightly up and follows the
 * FollowSwing camera frame by frame. Each case restarts the engine, sets how many frames the move
 * lasts, and then checks that pitch and yaw stay between start and end on the way. After the last
 * frame the angles, position and field of view must all have covered the same share of the way.
 */
#include "src/match/presentation/camera/tracers/TargetTracer.h"
#include "tests/match/presentation/camera/CameraFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using FollowSwingTest = ::Testing::EngineTest;
using Access = InGameCameraControllerTestAccess;
using View = InGameCameraController::CameraViewType;

TEST_F(FollowSwingTest, TheMovedViewTurnsTheShortWayFromACameraTiltedSlightlyUp) {
    // Without a ball in flight the turn ends looking straight down the line, at pitch and yaw 0.
    struct Case {
        float frames;
        int steps;
        float endRatio;
    };
    // The share covered comes from whole frames: a move of 10.5 frames gets 10 of them and stops
    // at 10 / 10.5, about 0.952, while one of 0.15 frames never moves and keeps the batting
    // camera's pose.
    for (const Case& test : {Case{10, 10, 1}, Case{10.5F, 10, 10 / 10.5F}, Case{0.15F, 0, 0}}) {
        SCOPED_TRACE(test.frames);
        RestartEngine();
        const Ref<InGameCameraController> cameras = Access::Make();
        Access::SetFollowSwingMovedFrames(*cameras, test.frames);
        SceneObject& batting = cameras->BattingMainCamera()->Object();
        batting.SetLocalPosition({0.13F, 1.01F, -2.38F});
        batting.SetLocalEulerAngles({-1.3F, -9, 0});
        ASSERT_NEAR(batting.LocalEulerAngles().x, 358.7F, 1e-3F) << "the engine reads the tilt back this way";
        const Ref<Engine::Camera> follow =
            cameras->BattingMainCamera()->Object().Parent()->Find("FollowSwing")->GetComponent<Engine::Camera>();
        cameras->SetFollowSwing(View::FollowSwingMoved);
        // Twelve frames outlast the longest move, so the checks after the loop read a camera at
        // rest.
        for (int frame = 1; frame <= 12; ++frame) {
            RunFrames(1);
            const Vector3 angles = follow->Object().LocalEulerAngles();
            // The engine reads -1.3 degrees back as 358.7, so the angle is wrapped before
            // comparing. A turn the long way round would pass far outside these bounds.
            const float pitch = TargetTracer::WrapAngle(angles.x);
            EXPECT_GE(pitch, -1.31F) << "frame " << frame;
            EXPECT_LE(pitch, 0.01F) << "frame " << frame;
            const float yaw = TargetTracer::WrapAngle(angles.y);
            EXPECT_GE(yaw, -9.01F) << "frame " << frame;
            EXPECT_LE(yaw, 0.01F) << "frame " << frame;
        }
        const float ratio = test.endRatio;
        // At the ratio of 0.952 about 0.048 of the turn is left: pitch near -0.06 and yaw near
        // -0.43.
        EXPECT_NEAR(TargetTracer::WrapAngle(follow->Object().LocalEulerAngles().x), -1.3F * (1 - ratio), 1e-3F);
        EXPECT_NEAR(TargetTracer::WrapAngle(follow->Object().LocalEulerAngles().y), -9 * (1 - ratio), 1e-3F);
        const Vector3 end{0, 0.5F, -2.38F};
        const Vector3 start{0.13F, 1.01F, -2.38F};
        EXPECT_NEAR(follow->Object().LocalPosition().x, start.x + (end.x - start.x) * ratio, 1e-4F);
        EXPECT_NEAR(follow->Object().LocalPosition().y, start.y + (end.y - start.y) * ratio, 1e-4F);
        const float startFov = cameras->BattingMainCamera()->FieldOfView();
        EXPECT_NEAR(follow->FieldOfView(), startFov + (80 - startFov) * ratio, 1e-3F);
    }
}

}  // namespace
}  // namespace Korvex
