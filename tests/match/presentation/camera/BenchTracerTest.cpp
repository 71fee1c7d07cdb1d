#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using BenchTracerTest = ::Testing::EngineTest;
using State = TargetTracerBaseCamera::State;

constexpr float kDiameter = 0.073F;
const Vector3 kBenchPosition{30, 15, 0};
constexpr int kFramesBeforeTheBench = 30;

/// A field, a ball and the bench camera beside the first-base line, its tracer not yet begun.
struct Bench {
    Ref<BattingBallBehaviour> ball;
    Ref<Engine::Camera> camera;
    Ref<TargetTracerBaseCamera> tracer;

    Vector3 Seen() const { return camera->WorldToViewportPoint(ball->Object().Position()); }
};

Ref<Ball> MakeSimulator(const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
    object->SetLayer(Ball::BALL_LAYER);
    return object->AddComponent<Ball>();
}

Bench MakeBench() {
    const auto mesh = std::make_shared<Engine::Mesh>();
    mesh->AddQuad({Engine::Vertex{{-200, 0, -200}}, Engine::Vertex{{-200, 0, 200}}, Engine::Vertex{{200, 0, 200}},
                   Engine::Vertex{{200, 0, -200}}});
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetLayer(Ball::STAGE_LAYER);
    ground->AddComponent<Engine::MeshCollider>()->SetMesh(mesh);
    const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
    ballObject->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
    ballObject->AddComponent<Engine::Body>();
    Bench bench;
    bench.ball = ballObject->AddComponent<BattingBallBehaviour>();
    bench.ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
    field->SetBall(bench.ball);
    const Ref<SceneObject> cameraObject = SceneObject::Create("Bench");
    cameraObject->AddComponent<Engine::Body>()->SetKinematic(true);
    bench.camera = cameraObject->AddComponent<Engine::Camera>();
    bench.camera->SetFieldOfView(30);
    bench.camera->SetAspect(720.0F / 1280.0F);
    bench.tracer = cameraObject->AddComponent<TargetTracerBaseCamera>();
    bench.tracer->SetEnabled(false);
    cameraObject->SetPosition(kBenchPosition);
    return bench;
}

/// Hits the ball at that velocity, a frame after the bench was made.
void Launch(const Bench& bench, const Vector3& velocity) {
    bench.ball->OnSpawn();
    bench.ball->OnStartSupervised();
    bench.ball->Hit(Vector3(0, 1, 0.5F), velocity, false, false);
}

void ExpectInFrame(const Vector3& seen, int frame) {
    EXPECT_GT(seen.z, 0.0F) << "frame " << frame;
    EXPECT_TRUE(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1)
        << "frame " << frame << ": the ball at (" << seen.x << ", " << seen.y << ")";
}

TEST_F(BenchTracerTest, TheBenchCameraKeepsTheBallInFrameFromTheSideAndAsTheFlyComesDown) {
    struct Play {
        const char* name;
        Vector3 launch;
        bool isHighFly;
    };
    const Play plays[] = {
        {"high fly to centre", {0, 30, 25}, true},         {"pop fly behind the mound", {2, 35, 8}, true},
        {"high fly down the line", {14, 28, 14}, true},    {"line drive to left", {-12, 8, 30}, false},
        {"grounder up the middle", {1, -2, 30}, false},    {"liner past the bench", {30, 6, 12}, false},
        {"liner close past the bench", {30, 5, 8}, false},
    };
    for (const Play& play : plays) {
        for (const bool zoom : {false, true}) {
            SCOPED_TRACE(std::string(play.name) + (zoom ? ", zoom on the catcher" : ", side follow"));
            RestartEngine();
            Time::SetTargetFrameRate(60);
            const Bench bench = MakeBench();
            RunFrames(1);
            Launch(bench, play.launch);
            // The match turns to the bench camera half a second after the hit.
            for (int frame = 0; frame < kFramesBeforeTheBench; ++frame) {
                bench.ball->UpdateMe();
                RunFrames(1);
            }
            bench.tracer->BeginTrace();
            bench.tracer->SetEnabled(true);
            bool zoomed = false;
            for (int frame = 0; frame < 60 * 5 && !bench.ball->TouchedGround(); ++frame) {
                // The zoom on the catcher begins as the ball starts to fall.
                if (zoom && !zoomed && bench.ball->Velocity().y <= 0 && bench.ball->IsExistBestFlyCatchPoint()) {
                    bench.tracer->BeginZoom();
                    zoomed = true;
                }
                bench.ball->UpdateMe();
                RunFrames(1);
                ExpectInFrame(bench.Seen(), frame);
                if (HasFailure()) break;
            }
            if (zoom && play.isHighFly) EXPECT_TRUE(zoomed) << "a high fly has a catch point to zoom on";
            EXPECT_EQ(bench.tracer->CurrentState(), zoomed ? State::ZoomSyncBallHeight : State::Normal);
        }
    }
}

TEST_F(BenchTracerTest, TheBenchCameraAimsTwoMetresAboveTheBallsGroundPointUnlessTheBallWouldLeaveTheTop) {
    Time::SetTargetFrameRate(60);
    // A grounder: the camera looks at the point 2 m above the ball.
    Bench bench = MakeBench();
    RunFrames(1);
    Launch(bench, {1, -2, 30});
    for (int frame = 0; frame < 10; ++frame) {
        bench.ball->UpdateMe();
        RunFrames(1);
    }
    bench.tracer->BeginTrace();
    const Vector3 low = bench.ball->GetRealPosition();
    const Vector3 aim = (low.WithY(TargetTracerBaseCamera::TARGET_HEIGHT) - kBenchPosition).Normalized();
    EXPECT_LT((bench.camera->Object().Forward() - aim).Length(), 1e-4F);

    // A high fly: the camera tilts up just so far that the ball stands 80% of the way from the centre to the top.
    RestartEngine();
    Time::SetTargetFrameRate(60);
    bench = MakeBench();
    RunFrames(1);
    Launch(bench, {0, 30, 25});
    for (int frame = 0; frame < 60; ++frame) {
        bench.ball->UpdateMe();
        RunFrames(1);
    }
    bench.tracer->BeginTrace();
    const Vector3 seen = bench.camera->WorldToViewportPoint(bench.ball->GetRealPosition());
    EXPECT_NEAR(seen.x, 0.5F, 1e-3F);
    EXPECT_NEAR(seen.y, 0.9F, 1e-3F);
}

}  // namespace
}  // namespace Korvex
