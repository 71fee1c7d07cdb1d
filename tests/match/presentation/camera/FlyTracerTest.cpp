#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/presentation/camera/tracers/TargetTracerLikeMLB.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using FlyTracerTest = ::Testing::EngineTest;
using State = TargetTracerLikeMLB::State;

constexpr float kDiameter = 0.073F;
constexpr float kFenceDistance = 110;
constexpr int kCutFrames = 3;
// Half a second at 60 frames a second: by then a fielder has started for a fly.
constexpr int kRunStartFrames = 30;

/// The fly camera's rows as the match is tuned.
void Configure() {
    using Id = ConfigInfo::ConfigParameter;
    const Ref<GlobalDataManager> data = SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
    data->SetConfig(Id::FlyCamera_LikeMLB_Essential, {1.6F, 0, 4, 90, 3});
    data->SetConfig(Id::FlyCamera_LikeMLB_Min, {10, 40, -20, 40});
    data->SetConfig(Id::FlyCamera_LikeMLB_Max, {18, 15, 0, 40});
    data->SetConfig(Id::FlyCamera_LikeMLB_CatcherEsseintial, {0, 0, 0, 0.25F, 1});
    data->SetConfig(Id::FlyCamera_LikeMLB_CatcherSettings, {50, 50, 90, 90});
}

Ref<Ball> MakeSimulator(const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
    object->SetLayer(Ball::BALL_LAYER);
    const Ref<Ball> ball = object->AddComponent<Ball>();
    // A batted ball flies at half speed, as the match's templates tune it.
    ball->SetTimeScale(0.5F);
    return ball;
}

void AddSheet(const char* name, int layer, std::array<Vector3, 4> corners) {
    const auto mesh = std::make_shared<Engine::Mesh>();
    mesh->AddQuad({Engine::Vertex{corners[0]}, Engine::Vertex{corners[1]}, Engine::Vertex{corners[2]},
                   Engine::Vertex{corners[3]}});
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetLayer(layer);
    const Ref<Engine::MeshCollider> collider = object->AddComponent<Engine::MeshCollider>();
    collider->SetMesh(mesh);
    auto material = std::make_shared<Engine::PhysicsMaterial>();
    material->bounciness = 0.4F;
    collider->SetMaterial(material);
}

/// A flat field with a straight fence across centre field, and the home-run boundary just above it.
void PlaceField() {
    AddSheet("Ground", Ball::STAGE_LAYER, {{{-200, 0, -200}, {-200, 0, 200}, {200, 0, 200}, {200, 0, -200}}});
    AddSheet(
        "Fence", Ball::STAGE_LAYER,
        {{{-200, 0, kFenceDistance}, {-200, 3, kFenceDistance}, {200, 3, kFenceDistance}, {200, 0, kFenceDistance}}});
    AddSheet("Boundary", Ball::HOMERUN_LAYER,
             {{{-200, 3, kFenceDistance},
               {-200, 200, kFenceDistance},
               {200, 200, kFenceDistance},
               {200, 3, kFenceDistance}}});
}

struct Play {
    const char* name;
    Vector3 launch;
    /// A fly that an outfielder runs under: he stands at its fall point in the last second before it lands.
    bool caught = false;
    /// For a fly that someone runs for: the least share (percent) of the followed frames from 0.5 s to the landing
    /// with a fielder standing at the fall point in the picture.
    int fielderShare = 0;
    /// The camera's field of view: the running camera's, or the batting camera's that the camera following a home
    /// run from the follow swing takes over.
    float fieldOfView = 60;
};

bool InPicture(const Vector3& seen, float margin = 0) {
    return seen.z > 0 && seen.x >= margin && seen.x <= 1 - margin && seen.y >= margin && seen.y <= 1 - margin;
}

TEST_F(FlyTracerTest, TheFlyCameraKeepsTheBallInFrameAndStaysAboveTheGroundAndInsideTheFence) {
    const Play plays[] = {
        {"fly to centre", {0, 18, 24}, true, 95},
        {"line drive to left", {-12, 8, 30}},
        {"high fly to right", {10, 24, 20}, true, 95},
        {"pop fly behind second", {0, 30, 12}, false, 75},
        {"grounder up the middle", {1, -2, 30}},
        {"home run", {0, 30, 42}},
        {"towering home run after the follow swing", {6, 44, 40}, false, 0, 50},
        {"towering fly to centre", {2, 32, 24}, true, 95},
        {"fly to left", {-12, 20, 24}, true, 95},
    };
    Time::SetTargetFrameRate(60);
    for (const Play& play : plays) {
        SCOPED_TRACE(play.name);
        RestartEngine();
        Time::SetTargetFrameRate(60);
        PlaceField();
        Configure();
        const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        const Ref<SceneObject> home = SceneObject::Create("Home");
        const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
        ballObject->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
        ballObject->AddComponent<Engine::Body>();
        const Ref<BattingBallBehaviour> ball = ballObject->AddComponent<BattingBallBehaviour>();
        ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
        field->SetBall(ball);

        const Ref<SceneObject> cameraObject = SceneObject::Create("Running");
        cameraObject->AddComponent<Engine::Body>()->SetKinematic(true);
        const Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(play.fieldOfView);
        camera->SetAspect(720.0F / 1280.0F);
        const Ref<TargetTracerLikeMLB> tracer = cameraObject->AddComponent<TargetTracerLikeMLB>();
        cameraObject->SetPosition({0.13F, 1.01F, -2.38F});
        RunFrames(1);

        ball->OnSpawn();
        ball->OnStartSupervised();
        ball->Hit(Vector3(0, 1, 0.5F), play.launch, false, false);
        tracer->BeginTraceLikeMLB(home, ballObject, false);
        tracer->SetEnabled(true);
        const Vector3 fall = ball->PredictionFallPoint().WithY(0);
        const int landing = ball->PredictionFrameToTouchGroundFirst();
        int followed = 0;
        int watched = 0;
        int fielderSeen = 0;
        for (int frame = 0; frame < 60 * 10 && !ball->TouchedGround(); ++frame) {
            ball->UpdateMe();
            RunFrames(1);
            const Vector3 position = cameraObject->Position();
            ASSERT_GT(position.y, 0.0F) << "frame " << frame;
            ASSERT_LT(position.z, kFenceDistance) << "frame " << frame;
            // The first steps cut from the batting camera's height up to the fly camera's.
            if (frame < kCutFrames) continue;
            if (tracer->CurrentState() != State::NormalTargetTrace && tracer->CurrentState() != State::WaitLookAt)
                continue;
            ++followed;
            const Vector3 seen = camera->WorldToViewportPoint(ballObject->Position());
            ASSERT_GT(seen.z, 0.0F) << "frame " << frame;
            ASSERT_GE(seen.x, 0.0F) << "frame " << frame;
            ASSERT_LE(seen.x, 1.0F) << "frame " << frame;
            ASSERT_GE(seen.y, 0.0F) << "frame " << frame;
            ASSERT_LE(seen.y, 1.0F) << "frame " << frame;
            const bool fielderInPicture = InPicture(camera->WorldToViewportPoint(fall), 0.02F) &&
                                          InPicture(camera->WorldToViewportPoint(fall + Vector3(0, 1.8F, 0)), 0.02F);
            if (frame >= kRunStartFrames) {
                ++watched;
                if (fielderInPicture) ++fielderSeen;
            }
            // The fielder who runs under a fly, head to feet, is in the picture with the ball as it comes down.
            if (play.caught && frame >= landing - 60) {
                EXPECT_TRUE(fielderInPicture)
                    << "the fielder at the fall point is out of the picture at frame " << frame << " of " << landing;
            }
        }
        EXPECT_GT(followed, 0) << "the trace took over from the wait";
        // Once someone runs for a fly, his spot is in the picture for most of the flight, not only at the catch.
        if (play.fielderShare > 0) {
            ASSERT_GT(watched, 0);
            EXPECT_GE(100 * fielderSeen, play.fielderShare * watched)
                << "the fielder's spot was in the picture in " << fielderSeen << " of " << watched << " frames";
        }
    }
}

TEST_F(FlyTracerTest, ABallHeadingForTheBackstopStartsTheCatcherView) {
    Time::SetTargetFrameRate(60);
    struct Case {
        Vector3 launch;
        State first;
    };
    for (const Case& test : {Case{{0, 8, -6}, State::CatcherTargetTrace}, Case{{0, 8, -1}, State::WaitLookAt},
                             Case{{25, 8, 20}, State::WaitLookAt}}) {
        RestartEngine();
        Time::SetTargetFrameRate(60);
        PlaceField();
        const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
        ballObject->AddComponent<Engine::Body>();
        const Ref<BattingBallBehaviour> ball = ballObject->AddComponent<BattingBallBehaviour>();
        ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
        field->SetBall(ball);
        const Ref<SceneObject> cameraObject = SceneObject::Create("Running");
        cameraObject->AddComponent<Engine::Camera>();
        const Ref<TargetTracerLikeMLB> tracer = cameraObject->AddComponent<TargetTracerLikeMLB>();
        RunFrames(1);
        ball->OnSpawn();
        ball->Hit(Vector3(0, 1, 0.5F), test.launch, false, false);
        tracer->BeginTraceLikeMLB(SceneObject::Create("Home"), ballObject, false);
        EXPECT_EQ(tracer->CurrentState(), test.first) << test.launch.z;
    }
}

}  // namespace
}  // namespace Korvex
