/*
 * Checks the camera controller's timed sequences and view changes, then drives single tracers
 * without a controller. The controller tests use the shared fixture's cameras and compare which
 * camera draws before and after a change. The tracer tests put the component on a bare object,
 * begin a trace and read back its pose number, field of view or rotation.
 */
#include "engine/math/Random.h"
#include "src/match/presentation/camera/tracers/TargetTracerForHomerun.h"
#include "src/match/presentation/camera/tracers/TargetTracerSide.h"
#include "tests/match/presentation/camera/CameraFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using CameraControllerTest = ::Testing::EngineTest;
using Access = InGameCameraControllerTestAccess;
using View = InGameCameraController::CameraViewType;

TEST_F(CameraControllerTest, ASequenceStepWaitsFromThePreviousStepNotFromTheStart) {
    const Ref<InGameCameraController> cameras = Access::Make();
    std::vector<double> switched;
    for (int i = 0; i < 2; ++i) {
        InGameCameraController::CameraSequence step;
        // Each step waits for one second of its own, so the switches come about 1 s and 2 s in. If
        // both waited from the start, the second would follow almost at once and the gap would be
        // near 0 instead of 1.
        step.SetSwitchCondition([](float elapsed) { return elapsed >= 1; });
        step.Next = [&] { switched.push_back(Time::Scaled()); };
        cameras->AddSequence(std::move(step));
    }
    RunSeconds(2.5F);
    ASSERT_EQ(switched.size(), 2U);
    EXPECT_NEAR(switched[1] - switched[0], 1.0, 0.04);
    EXPECT_EQ(cameras->SequenceCount(), 0);
}

TEST_F(CameraControllerTest, RecordOnlyViewsKeepTheCameraAndTheDrawingCameraRestartsWithoutAFade) {
    const Ref<InGameCameraController> cameras = Access::Make();
    cameras->ChangeCameraViewType(View::PitcherMain, 0);
    const Ref<Engine::Camera> pitching = cameras->CurrentCamera();
    for (const View view : {View::FollowWeakBallFromSide, View::FlyBallPan, View::BackScreen, View::Steel}) {
        cameras->ChangeCameraViewType(view, 0);
        EXPECT_EQ(cameras->Current(), view);
        EXPECT_EQ(cameras->CurrentCamera(), pitching);
        EXPECT_TRUE(pitching->IsEnabled());
    }
    // The fade is asked for on purpose. The sub view draws with the camera that is already on, so
    // the change has to drop the request.
    cameras->SetCrossFade(true);
    cameras->ChangeCameraViewType(View::PitcherSub, 0);
    EXPECT_FALSE(cameras->CrossFade()) << "a cut to the camera that already draws has nothing to fade";
    EXPECT_FALSE(cameras->IsCurrentFly());
    cameras->ChangeCameraViewType(View::MoviePart, 0);
    EXPECT_TRUE(cameras->IsCurrentFly());
}

TEST_F(CameraControllerTest, TheDistanceZoomsNarrowFromTheBaseDistanceOverTheMinimumDistance) {
    struct Case {
        const char* tracer;
        float distance;
        float baseFov, minFov, baseDistance, minDistance;
        float fov;
    };
    // The view narrows evenly once the distance passes the base distance, and minDistance is the
    // length of that stretch, not its end. At 85 the base camera is 35 of 70 m past 50, so it
    // loses half of 30 - 8 and gives 19. At 40 it stays at 30, and at 150 it is held at 8.
    const Case cases[] = {
        {"base camera", 40, 30, 8, 50, 70, 30}, {"base camera", 85, 30, 8, 50, 70, 19},
        {"base camera", 150, 30, 8, 50, 70, 8}, {"near side", 25, 40, 10, 30, 20, 40},
        {"near side", 40, 40, 10, 30, 20, 25},  {"long shot", 90, 30, 6, 60, 60, 18},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(
            TargetTracer::DistanceZoom(test.distance, test.baseFov, test.minFov, test.baseDistance, test.minDistance),
            test.fov, 1e-4F)
            << test.tracer << " at " << test.distance;
    }
}

TEST_F(CameraControllerTest, TheHomeInCameraNeverRepeatsItsPoseAndNeverOpensWithTheFirst) {
    const Ref<SceneObject> object = SceneObject::Create("Homein");
    const Ref<Engine::Camera> camera = object->AddComponent<Engine::Camera>();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(seed);
        // A new tracer for each seed, because only its first trace has no earlier pose to avoid.
        // That first pick must never be 0, and twenty seeds try it with different random numbers.
        const Ref<TargetTracerHomein> tracer = SceneObject::Create("Fresh")->AddComponent<TargetTracerHomein>();
        tracer->BeginTrace();
        EXPECT_NE(tracer->BeforePatern(), 0) << "seed " << seed;
        int last = tracer->BeforePatern();
        for (int i = 0; i < 10; ++i) {
            tracer->BeginTrace();
            EXPECT_NE(tracer->BeforePatern(), last);
            last = tracer->BeforePatern();
        }
    }
    const Ref<TargetTracerHomein> tracer = object->AddComponent<TargetTracerHomein>();
    tracer->BeginTrace();
    EXPECT_EQ(camera->FieldOfView(), 15);
}

TEST_F(CameraControllerTest, TheBoardResultNarrowsToItsLastFieldOfViewAtItsChangeTime) {
    const Ref<SceneObject> object = SceneObject::Create("Bench");
    object->AddComponent<Engine::Body>()->SetKinematic(true);
    const Ref<Engine::Camera> camera = object->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(30);
    const Ref<TargetTracerSide> tracer = object->AddComponent<TargetTracerSide>();
    RunFrames(1);
    // The camera stands at the origin, so the direction to the board is the point itself, which
    // the rotation check below relies on.
    tracer->BeginTraceBoardResult(nullptr, {0, 0, 60});
    RunFrames(59);  // the start applies the first step at once: a second of steps
    // Slightly past the midpoint between 30 and 7.5, which is 18.75: the zoom is about half done
    // when the turn is already complete.
    EXPECT_NEAR(camera->FieldOfView(), 18.66F, 0.05F);
    EXPECT_NEAR(Quaternion::Angle(object->Rotation(), Quaternion::LookRotation({0, 0, 60})), 0, 0.1F)
        << "the camera has turned fully at half the change time";
    // With the step applied at the start and the 59 frames above, this passes the end of the
    // change, where the field of view must be exactly its last value.
    RunFrames(61);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 7.5F);
}

}  // namespace
}  // namespace Korvex
