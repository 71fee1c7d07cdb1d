#include <optional>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "tests/match/characters/FielderBody.h"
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

/// The fielder who runs for a fly: from his spot he runs straight to where the ball comes down, starting as the
/// camera turns to the bench and arriving a second before the ball, as the defense's plan for a catch on the fly has
/// him do.
struct Runner {
    RoleType role;
    Vector3 spot;
    Ref<DefenseControllerSkelton> body;

    void Place(float share, const Vector3& fall) const { body->SetPosition(Vector3::Lerp(spot, fall, share)); }
};

/// The AI master with a catch on the fly planned for the runner alone, and the character manager that knows him.
Runner MakeRunner(RoleType role, const Vector3& spot) {
    const Ref<AI::InGameAIMaster> master = SceneObject::Create("AIMaster")->AddComponent<AI::InGameAIMaster>();
    master->Setup();
    const Ref<InGameCharacterManager> characters =
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    characters->CreateBuilder(true);
    Runner runner{role, spot, ::Testing::MakeFielderBody(role)};
    runner.body->SetPosition(spot);
    characters->Builder()->CurrentDefenses().push_back(runner.body);
    AI::DefenseWork& work = master->GetBlackboard()->DefenseWork();
    for (int i = 0; i < AI::DefenseWork::CatchDataNum; ++i) work.GetCatchData(static_cast<DefenseIndex>(i)).Clear();
    AI::CatchData& plan = work.GetCatchData(KTool::ConvertRoleToDI(role));
    plan.SetIsReady(true);
    plan.SetKind(AI::CatchData::CatchKind::CatchWithStop);
    plan.SetIsFlyOut(true);
    plan.SetCatchFrame(240);
    return runner;
}

bool InPicture(const Vector3& seen) {
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

void ExpectInFrame(const Vector3& seen, int frame) {
    EXPECT_GT(seen.z, 0.0F) << "frame " << frame;
    EXPECT_TRUE(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1)
        << "frame " << frame << ": the ball at (" << seen.x << ", " << seen.y << ")";
}

TEST_F(BenchTracerTest, TheBenchCameraKeepsTheBallAndTheFielderWhoRunsForAFlyInFrameAsTheFlyComesDown) {
    struct Play {
        const char* name;
        Vector3 launch;
        bool isHighFly;
        /// The fielder who runs for a fly, from his spot, or none.
        std::optional<RoleType> fielder = std::nullopt;
        Vector3 spot;
    };
    const Play plays[] = {
        {"high fly to centre", {0, 30, 25}, true, RoleType::Center, {0, 0, 85}},
        {"deep fly to centre", {0, 22, 36}, true, RoleType::Center, {0, 0, 85}},
        {"pop fly behind the mound", {2, 35, 8}, true, RoleType::Pitcher, {0, 0, 18.4F}},
        {"pop fly behind third", {-4, 32, 4}, true, RoleType::Third, {-13, 0, 27}},
        {"high fly to left", {-12, 26, 22}, true, RoleType::Left, {-30, 0, 75}},
        {"high fly down the line", {14, 28, 14}, true, RoleType::Right, {30, 0, 75}},
        {"foul pop toward the bench", {7.5F, 18, 2}, true, RoleType::First, {18, 0, 24}},
        {"high fly nobody runs for", {0, 30, 25}, true},
        {"line drive to left", {-12, 8, 30}, false},
        {"grounder up the middle", {1, -2, 30}, false},
        {"liner past the bench", {30, 6, 12}, false},
        {"liner close past the bench", {30, 5, 8}, false},
    };
    for (const Play& play : plays) {
        for (const bool zoom : {false, true}) {
            SCOPED_TRACE(std::string(play.name) + (zoom ? ", zoom on the catcher" : ", side follow"));
            RestartEngine();
            Time::SetTargetFrameRate(60);
            const Bench bench = MakeBench();
            std::optional<Runner> runner;
            if (play.fielder) runner = MakeRunner(*play.fielder, play.spot);
            RunFrames(1);
            Launch(bench, play.launch);
            const Vector3 fall = bench.ball->PredictionFallPoint().WithY(0);
            const int landing = bench.ball->PredictionFrameToTouchGroundFirst();
            if (runner)
                ASSERT_GT(landing, 60 + kFramesBeforeTheBench) << "a fly that stays up long enough to run under";
            // The match turns to the bench camera half a second after the hit.
            for (int frame = 0; frame < kFramesBeforeTheBench; ++frame) {
                bench.ball->UpdateMe();
                RunFrames(1);
            }
            bench.tracer->BeginTrace();
            bench.tracer->SetEnabled(true);
            bool zoomed = false;
            int frames = 0;
            int fielderSeen = 0;
            float widest = 0;
            for (int frame = kFramesBeforeTheBench; frame < 60 * 10 && !bench.ball->TouchedGround(); ++frame) {
                if (runner) {
                    const float run = static_cast<float>(frame - kFramesBeforeTheBench) /
                                      static_cast<float>(landing - 60 - kFramesBeforeTheBench);
                    runner->Place(Math::Clamp01(run), fall);
                }
                // The zoom on the catcher begins as the ball starts to fall.
                if (zoom && !zoomed && bench.ball->Velocity().y <= 0 && bench.ball->IsExistBestFlyCatchPoint()) {
                    bench.tracer->BeginZoom();
                    zoomed = true;
                }
                bench.ball->UpdateMe();
                RunFrames(1);
                ExpectInFrame(bench.Seen(), frame);
                if (HasFailure()) break;
                widest = Math::Max(widest, bench.camera->FieldOfView());
                ++frames;
                if (runner) {
                    const Vector3 feet = runner->body->Object().Position();
                    fielderSeen += InPicture(bench.camera->WorldToViewportPoint(feet)) &&
                                   InPicture(bench.camera->WorldToViewportPoint(feet + Vector3(0, 1.8F, 0)));
                }
            }
            if (zoom && play.isHighFly) EXPECT_TRUE(zoomed) << "a high fly has a catch point to zoom on";
            EXPECT_EQ(bench.tracer->CurrentState(), zoomed ? State::ZoomSyncBallHeight : State::Normal);
            // The fielder stands in the picture, head to feet, for nearly all of the ball's flight: all of it but the
            // first moments, while the view opens to show a fielder far off to the side of a ball near the plate.
            if (runner) EXPECT_GE(fielderSeen * 100, frames * 90) << "him in " << fielderSeen << " of " << frames;
            // The view never opens wider than a person can follow the ball and the players in.
            EXPECT_LE(widest, 90.0F);
        }
    }
}

TEST_F(BenchTracerTest, TheBenchCameraAimsTwoMetresAboveTheBallsGroundPointAndOpensItsViewForAHighBall) {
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

    // A high fly before anyone runs for it: the camera opens its view to hold the ball and the look point under it,
    // each 80% of the way from the centre to the edge.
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
    const Vector3 high = bench.ball->GetRealPosition();
    const Vector3 seen = bench.camera->WorldToViewportPoint(high);
    const Vector3 under = bench.camera->WorldToViewportPoint(high.WithY(TargetTracerBaseCamera::TARGET_HEIGHT));
    EXPECT_NEAR(seen.x, 0.5F, 1e-3F);
    EXPECT_NEAR(seen.y, 0.9F, 5e-3F);
    EXPECT_NEAR(under.x, 0.5F, 1e-3F);
    EXPECT_NEAR(under.y, 0.1F, 5e-3F);
    EXPECT_GT(bench.camera->FieldOfView(), 30.0F);
}

}  // namespace
}  // namespace Korvex
