/*
 * Flies a ball straight out from home and checks how the home-run tracer's camera behaves by the
 * ball's distance from the origin. Under 40 m it holds the pose it took at BeginTrace, up to 70 m
 * it follows from above the ball, and beyond that it stands still. The whole flight is repeated
 * for five random seeds.
 */
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "src/match/presentation/camera/tracers/TargetTracerForHomerun.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using HomerunTracerTest = ::Testing::EngineTest;

TEST_F(HomerunTracerTest, TheBallIsFollowedFromTheLookUpPoseThenFromAboveItUntilItIsFarOut) {
    Time::SetTargetFrameRate(60);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        RestartEngine();
        Time::SetTargetFrameRate(60);
        // Seeding before the tracer exists makes each pass repeatable, and five seeds keep the
        // result from resting on one lucky draw.
        Engine::Random::Seed(seed);
        const Ref<SceneObject> ball = SceneObject::Create("Ball");
        const Ref<SceneObject> object = SceneObject::Create("Running");
        object->AddComponent<Engine::Body>()->SetKinematic(true);
        object->AddComponent<Engine::Camera>();
        const Ref<TargetTracerForHomerun> tracer = object->AddComponent<TargetTracerForHomerun>();
        RunFrames(1);
        ball->SetPosition({0, 1, 1});
        tracer->BeginTrace(ball);
        const Vector3 lookUp = object->EulerAngles();
        EXPECT_EQ(object->Position(), Vector3(0, 0.1F, -4));
        Vector3 frozen;
        for (int frame = 0; frame < 180; ++frame) {
            // At height 10 the ball is still under 40 m out when z is 38.5 (frame 74) and under 70
            // m when z is 69 (frame 135). From frame 140 on it is past 72 m, which leaves 40
            // frames to show that the camera has stopped.
            ball->SetPosition({0, 10, 1 + 0.5F * static_cast<float>(frame + 1)});  // 30 m/s straight out
            RunFrames(1);
            const float out = ball->Position().Length();
            if (out < 40) {
                EXPECT_FALSE(tracer->IsFollowCamera());
                EXPECT_EQ(object->EulerAngles(), lookUp);
            } else if (out < 70) {
                EXPECT_TRUE(tracer->IsFollowCamera());
                EXPECT_GE(object->Position().y, ball->Position().y - 1e-3F) << "the camera rides above the ball";
            } else if (out < 72) {
                frozen = object->Position();  // the last move shows once its step is over
            } else {
                EXPECT_EQ(object->Position(), frozen) << "far out the camera stays where the ball left it";
            }
        }
    }
}

}  // namespace
}  // namespace Korvex
