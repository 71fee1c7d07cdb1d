#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/support/ContentStage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Hitter = BattingBallBehaviour::OpositeHitterType;

constexpr float kDiameter = BallFixtures::kBallDiameter;

using BallFixtures::MakeSimulator;

void PlaceGround() {
    BallFixtures::PlaceGround(0.4f);
}

/// The home-run boundary: a sheet across the field at the given depth, reaching high over the fence.
void PlaceHomerunBoundary(float z) {
    const auto mesh = std::make_shared<Engine::Mesh>();
    mesh->AddQuad({Engine::Vertex{{-200, 0, z}}, Engine::Vertex{{-200, 200, z}}, Engine::Vertex{{200, 200, z}},
                   Engine::Vertex{{200, 0, z}}});
    const Ref<SceneObject> object = SceneObject::Create("homeruncollision");
    object->SetLayer(Ball::HOMERUN_LAYER);
    object->AddComponent<Engine::MeshCollider>()->SetMesh(mesh);
}

struct Fixture {
    Ref<SceneObject> object;
    Ref<BattingBallBehaviour> ball;
    Ref<Ball> twin;  // the same launch simulated apart
};

Fixture MakeBattingBall() {
    Fixture f;
    f.object = SceneObject::Create("BattingBall");
    f.object->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
    f.object->AddComponent<Engine::Body>();
    f.ball = f.object->AddComponent<BattingBallBehaviour>();
    f.ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
    f.twin = MakeSimulator("twin");
    return f;
}

GameParameterConfigData Row(float p1, float p2, float p3, float p4, float p5 = 0.0f) {
    return GameParameterConfigData({p1, p2, p3, p4, p5});
}

using BattingBallBehaviourTest = Testing::EngineTest;

/// Runs a piece of a test inside every fixed step, before the step's physics, where the post-hit supervisor steps
/// the ball and raises the catch.
class InsideEachStep final : public Engine::Component {
public:
    std::function<void()> m_Act;

private:
    void OnFixedStep() override {
        if (m_Act) m_Act();
    }

    REFLECT(InsideEachStep, Engine::Component)
};
REGISTER(InsideEachStep)

TEST_F(BattingBallBehaviourTest, AFastLaunchIsMappedOntoTheConfiguredSpeedRange) {
    // 144-180 km/h (40-50 m/s) before, 162-198 km/h (45-55 m/s) after, with a square curve.
    const GameParameterConfigData row = Row(144, 180, 162, 198, 2);
    const Vector3 dir = Vector3(1, 2, 6).Normalized();
    struct Case {
        float speed;
        float expected;
    };
    for (const Case c : {Case{30, 30}, Case{40, 45}, Case{45, 47.5f}, Case{50, 55}, Case{70, 55}}) {
        const Vector3 out = BattingBallBehaviour::RemapHighSpeed(dir * c.speed, row);
        EXPECT_NEAR(out.Length(), c.expected, 1e-3f) << c.speed;
        EXPECT_NEAR(Vector3::Distance(out.Normalized(), dir), 0.0f, 1e-5f) << c.speed;
    }
}

TEST_F(BattingBallBehaviourTest, TheSpinOfAHitFollowsItsSpeedDirectionAndTheBattersSkill) {
    // 72-180 km/h (20-50 m/s) ramps the backspin from -10 to -40.
    const GameParameterConfigData row = Row(72, 180, -10, -40);
    struct Case {
        Vector3 velocity;
        bool powerful;
        Hitter hitter;
        Vector3 spin;
    };
    for (const Case& c : {
             Case{{0, 0, 10}, false, Hitter::None, {-10, 0, 0}},
             Case{{0, 0, 35}, false, Hitter::None, {-25, 0, 0}},
             Case{{0, 0, 60}, false, Hitter::None, {-40, 0, 0}},
             Case{{21, 0, 28}, false, Hitter::None, {-25, 18, 0}},
             // The opposite-field skill halves the side spin toward its own side, unless the swing is powerful.
             Case{{21, 0, 28}, false, Hitter::Right, {-25, 9, 0}},
             Case{{21, 0, 28}, true, Hitter::Right, {-25, 18, 0}},
             Case{{-21, 0, 28}, false, Hitter::Right, {-25, -18, 0}},
             Case{{-21, 0, 28}, false, Hitter::Left, {-25, -9, 0}},
         }) {
        const Vector3 spin = BattingBallBehaviour::HitAngularVelocity(c.velocity, c.powerful, c.hitter, row);
        EXPECT_NEAR(spin.x, c.spin.x, 1e-3f) << c.velocity.x << " " << c.velocity.z;
        EXPECT_NEAR(spin.y, c.spin.y, 1e-3f) << c.velocity.x << " " << c.velocity.z;
        EXPECT_EQ(spin.z, 0.0f);
    }
}

TEST_F(BattingBallBehaviourTest, AHitPlaysTheSimulatedFlightBackOneEntryPerStep) {
    PlaceGround();
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();  // stepped only by hand here
    const Vector3 start(0, 1, 0.5f);
    const Vector3 launch(4, 12, 30);
    f.ball->Hit(start, launch, false, false);
    // Without configuration rows there is no remap and no spin.
    f.twin->Simulate(start, launch, f.ball->LastAngularVelocity(), true, false);
    ASSERT_GT(f.twin->GetTotalFrame(), 40);
    ASSERT_TRUE(f.twin->IsHit());
    EXPECT_TRUE(f.ball->IsFinishedCalculatingTrajectory);

    // After the hit the first entry is reached at once.
    EXPECT_EQ(f.ball->AliveFrame(), 1);
    EXPECT_EQ(f.ball->TotalFrame(), f.twin->GetTotalFrame());
    EXPECT_EQ(f.ball->PredictionFallPoint(), f.twin->GetPointAt(f.twin->hitFirstFrame()));
    const Vector3 fall = f.ball->PredictionFallPoint();
    EXPECT_FLOAT_EQ(f.ball->PredictionFallLength(), fall.Length() + fall.y);
    EXPECT_EQ(f.ball->FrameTouchGround(), f.twin->hitFirstFrame());
    EXPECT_EQ(f.object->Layer(), Ball::BALL_LAYER);
    for (int frame = 1; frame < 30; ++frame) {
        ASSERT_EQ(f.ball->AliveFrame(), frame);
        ASSERT_EQ(f.ball->Velocity(), f.twin->GetVelocityAt(frame)) << frame;
        ASSERT_EQ(f.ball->GetFuturePosition(0), f.twin->GetPointAt(frame)) << frame;
        ASSERT_EQ(f.ball->GetFuturePosition(5), f.twin->GetPointAt(frame + 5)) << frame;
        ASSERT_EQ(f.ball->PredictionFrameToTouchGroundFirst(), f.twin->hitFirstFrame() - frame);
        f.ball->UpdateMe();
    }
    // The ball touches the ground at its predicted frame, and playback stops one past the last entry.
    while (f.ball->AliveFrame() < f.twin->hitFirstFrame()) {
        EXPECT_FALSE(f.ball->TouchedGround()) << f.ball->AliveFrame();
        f.ball->UpdateMe();
    }
    EXPECT_TRUE(f.ball->TouchedGround());
    for (int i = 0; i < f.twin->GetTotalFrame() + 10; ++i) f.ball->UpdateMe();
    EXPECT_EQ(f.ball->AliveFrame(), f.twin->GetTotalFrame() + 1);
    EXPECT_EQ(f.ball->Velocity(), f.twin->GetLastVelocity());
    // A look-ahead to a fielder's "no frame" reads the end of the flight.
    EXPECT_EQ(f.ball->GetFuturePosition(std::numeric_limits<int>::max()), f.twin->GetLastPoint());
    EXPECT_EQ(f.ball->GetFutureVelocity(std::numeric_limits<int>::max() - 3), f.twin->GetLastVelocity());
}

TEST_F(BattingBallBehaviourTest, AHitTakesItsSpinAndSpeedRemapFromTheMasterDataRows) {
    PlaceGround();
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    // 72-180 km/h ramps the backspin of the meet swing from -10 to -40; 144-180 km/h is remapped onto 162-198.
    data->SetConfig(ConfigParameter::Meet_AngularVelocityZ, {72, 180, -10, -40});
    data->SetConfig(ConfigParameter::Power_AngularVelocityZ, {72, 180, -20, -50});
    data->SetConfig(ConfigParameter::Batting_BallHighSpeed, {144, 180, 162, 198, 1});
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    const Vector3 start(0, 1, 0.5f);

    // 30 m/s (108 km/h) is below the remap, and its backspin lies a third of the way up.
    f.ball->Hit(start, Vector3(0, 15, 26), false, false);
    const float slow = Vector3(0, 15, 26).Length() * 3.6f;
    EXPECT_NEAR(f.ball->LastAngularVelocity().x, -10.0f - 30.0f * (slow - 72.0f) / 108.0f, 1e-3f);

    // 45 m/s (162 km/h) is half-way through the remap's band and leaves at 180 km/h, spun by the powerful row.
    const Vector3 fast = Vector3(0, 0.5f, 1).Normalized() * 45.0f;
    f.ball->Hit(start, fast, false, true);
    EXPECT_FLOAT_EQ(f.ball->LastAngularVelocity().x, -50.0f);
    f.twin->Simulate(start, fast.Normalized() * 50.0f, f.ball->LastAngularVelocity(), true, true);
    EXPECT_EQ(f.ball->PredictionFallPoint(), f.twin->GetPointAt(f.twin->hitFirstFrame()));
}

TEST_F(BattingBallBehaviourTest, AFielderTouchHoldsTheBallOneStepAndACatchHoldsItForGood) {
    PlaceGround();
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
    f.ball->UpdateMe();
    ASSERT_EQ(f.ball->AliveFrame(), 2);
    f.ball->SkipNextFrame();
    f.ball->UpdateMe();
    EXPECT_EQ(f.ball->AliveFrame(), 2);
    f.ball->UpdateMe();
    EXPECT_EQ(f.ball->AliveFrame(), 3);

    f.ball->OnCatch(nullptr);
    EXPECT_TRUE(f.ball->IsCatch);
    EXPECT_TRUE(f.ball->IsCatchedOnce());
    EXPECT_EQ(f.ball->PredictionFrame(), 0);
    f.ball->UpdateMe();
    EXPECT_EQ(f.ball->AliveFrame(), 3);
    EXPECT_EQ(f.ball->GetFutureVelocity(10), Vector3::Zero);
    EXPECT_EQ(f.ball->Velocity(), Vector3::Zero);
    EXPECT_EQ(f.ball->GetFuturePosition(10), f.object->GetComponent<Engine::Body>()->Position());
}

TEST_F(BattingBallBehaviourTest, ABallCaughtInAStepIsInTheGloveForTheNextStepOfTheSameFrame) {
    PlaceGround();
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
    const Ref<SceneObject> glove = SceneObject::Create("Glove");
    glove->SetPosition({1, 1.2f, 6});
    // Two steps to a frame, as on a phone that draws 30 frames a second: the flight moves on and the glove takes the
    // ball in the first; the second must find it there, as a client at 60 frames does after its frame's hooks.
    Time::SetTargetFrameRate(30);
    int step = 0;
    Vector3 seen;
    SceneObject::Create("Supervisor")->AddComponent<InsideEachStep>()->m_Act = [&] {
        if (++step == 1) {
            f.ball->UpdateMe();
            f.ball->OnCatch(nullptr);
            f.ball->AttachOtherTransform(glove);
        } else if (step == 2) {
            seen = f.object->Position();
        }
    };
    RunFrames(1);
    ASSERT_EQ(step, 2);
    EXPECT_TRUE(Engine::Near(seen, glove->Position(), 1e-5f));
}

TEST_F(BattingBallBehaviourTest, ABallThatComesDownBehindHomeIsAFoulWhenItTouchesTheGround) {
    PlaceGround();
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 8, -6), false, false);
    ASSERT_TRUE(f.ball->IsNearHomebaseFoul());
    ASSERT_TRUE(f.ball->IsFallPointIsBackward());
    while (f.ball->AliveFrame() < f.ball->FrameTouchGround()) {
        EXPECT_FALSE(f.ball->IsCallFoul());
        f.ball->UpdateMe();
    }
    EXPECT_TRUE(f.ball->IsCallFoul());
    EXPECT_TRUE(f.ball->TouchedGround());
}

TEST_F(BattingBallBehaviourTest, AThrowIsPlayedFromItsReleaseTwoEntriesOn) {
    PlaceGround();
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
    const Vector3 fall = f.ball->PredictionFallPoint();
    f.ball->OnCatch(nullptr);
    const Vector3 release(10, 1.8f, 30);
    const Vector3 velocity(-8, 3, -20);
    f.ball->Throw(release, velocity, false);
    f.twin->Simulate(release, velocity, BattingBallBehaviour::GetThrowAngularVelocity(false), true, false);
    EXPECT_FALSE(f.ball->IsCatch);
    EXPECT_EQ(f.ball->AliveFrame(), 2);
    EXPECT_EQ(f.ball->GetFuturePosition(0), f.twin->GetPointAt(2));
    // A throw predicts nothing: the hit's fall point stays.
    EXPECT_EQ(f.ball->PredictionFallPoint(), fall);
}

TEST_F(BattingBallBehaviourTest, AFlyOverTheBoundaryIsAHomeRunCalledAtTheFrameItCrosses) {
    PlaceGround();
    PlaceHomerunBoundary(90.0f);
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 30, 42), false, false);
    const Ball& flight = *f.ball->GetBall();
    ASSERT_TRUE(flight.IsHitHomerunCollision());
    ASSERT_LT(flight.homerunFrame(), static_cast<float>(flight.hitFirstFrame()));
    EXPECT_TRUE(f.ball->IsScheduledToHomerun());
    EXPECT_FALSE(f.ball->IsScheduledToFoul());
    EXPECT_FALSE(f.ball->IsScheduledToEntitled2B());
    EXPECT_FALSE(f.ball->IsExistBestFlyCatchPoint());
    EXPECT_TRUE(f.ball->IsHitOver());

    const int homerun = static_cast<int>(flight.homerunFrame());
    EXPECT_EQ(f.ball->PredictionHomerunFrame(), homerun - 1);
    while (f.ball->AliveFrame() < homerun) {
        ASSERT_FALSE(f.ball->IsEventRunning()) << f.ball->AliveFrame();
        f.ball->UpdateMe();
    }
    EXPECT_TRUE(f.ball->IsEventRunning());
}

TEST_F(BattingBallBehaviourTest, AFieldersThrowAcrossTheBoundaryIsNeitherAHomeRunNorTwoBases) {
    PlaceGround();
    PlaceHomerunBoundary(90.0f);
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
    ASSERT_FALSE(f.ball->GetBall()->IsHitHomerunCollision());
    f.ball->OnCatch(nullptr);
    // An outfielder who has run past the boundary throws back towards the infield.
    f.ball->Throw(Vector3(0, 1.7f, 92.0f), Vector3(0, 6, -30), false);
    const Ball& flight = *f.ball->GetBall();
    ASSERT_TRUE(flight.IsHitHomerunCollision());
    ASSERT_TRUE(flight.IsHitHomerunCollisionForEntitled2B());
    const int crossing = static_cast<int>(flight.homerunFrame());
    ASSERT_GE(crossing, 1);  // played back, not the release itself
    while (f.ball->AliveFrame() <= crossing + 10) f.ball->UpdateMe();
    EXPECT_FALSE(f.ball->IsEventRunning());
}

TEST_F(BattingBallBehaviourTest, AThrowThatBouncesAcrossTheBoundaryGivesTheBasesAtTheFrameItCrosses) {
    PlaceGround();
    PlaceHomerunBoundary(90.0f);
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
    f.ball->OnCatch(nullptr);
    // A wild throw from the outfield that skips once short of the boundary and goes on over it.
    f.ball->Throw(Vector3(0, 1.7f, 66.0f), Vector3(0, 2, 32), false);
    const Ball& flight = *f.ball->GetBall();
    ASSERT_TRUE(flight.IsHitHomerunCollision());
    ASSERT_TRUE(flight.IsTouchedStage());
    const int crossing = static_cast<int>(flight.homerunFrame());
    ASSERT_LT(flight.hitStageFirstFrame(), crossing);
    // Nothing is called at the release or while the ball is still in the field: the call waits for the line.
    while (f.ball->AliveFrame() < crossing) {
        ASSERT_FALSE(f.ball->IsEventRunning()) << f.ball->AliveFrame();
        f.ball->UpdateMe();
    }
    EXPECT_TRUE(f.ball->IsEventRunning());
    EXPECT_FALSE(f.ball->IsScheduledToHomerun());
}

TEST_F(BattingBallBehaviourTest, AFlyThatLandsShortOfTheBoundaryIsNoHomeRun) {
    PlaceGround();
    PlaceHomerunBoundary(90.0f);
    Fixture f = MakeBattingBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 18, 24), false, false);
    EXPECT_FALSE(f.ball->GetBall()->IsHitHomerunCollision());
    EXPECT_FALSE(f.ball->IsScheduledToHomerun());
    EXPECT_LT(f.ball->PredictionFallPoint().z, 90.0f);
}

TEST_F(BattingBallBehaviourTest, AFlyThatComesDownInFoulGroundIsScheduledAFoul) {
    PlaceGround();
    struct Case {
        Vector3 launch;
        bool foul;
    };
    for (const Case& c :
         {Case{{-14, 12, 6}, true}, Case{{14, 12, 6}, true}, Case{{2, 12, 16}, false}, Case{{-8, 12, 12}, false}}) {
        Fixture f = MakeBattingBall();
        RunFrames(1);
        f.ball->OnSpawn();
        f.ball->OnStartSupervised();
        f.ball->Hit(Vector3(0, 1, 0.5f), c.launch, false, false);
        EXPECT_EQ(f.ball->IsScheduledToFoul(), c.foul) << c.launch.x << " " << c.launch.z;
        EXPECT_FALSE(f.ball->IsScheduledToHomerun());
        // Played out, a scheduled foul is called by the time the ball comes down; a fair fly is never called foul.
        while (f.ball->AliveFrame() <= f.ball->FrameTouchGround()) f.ball->UpdateMe();
        EXPECT_EQ(f.ball->IsCallFoul(), c.foul) << c.launch.x << " " << c.launch.z;
    }
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(BattingBallBehaviourTest, AFumbleOnAFoulLineIsInTheFieldsFairZone) {
    // The field's foul lines meet 0.2 m behind home, the flight's own run through home: a strip along each line is
    // fair to the first and foul to the second, and the field's decides.
    const Ref<InGameStageManager> stage = Testing::AddStageManagers();
    const Ref<InGameFieldManager> field = stage->Object().AddComponent<InGameFieldManager>();
    AllowError("no stadium record");
    ASSERT_TRUE(Testing::BuildContentStage(stage, "stg_05", FieldType::TokyoDoom));
    field->Load();
    const Vector3 home = field->GetBasePoint(BaseType::Home);
    struct Case {
        Vector3 offset;
        bool inFoulZone;
    };
    for (const Case& c : {Case{{20.1f, 0.5f, 20.0f}, false}, Case{{-20.1f, 0.5f, 20.0f}, false},
                          Case{{21.0f, 0.5f, 20.0f}, true}, Case{{0.0f, 0.5f, -1.0f}, true}}) {
        Fixture f = MakeBattingBall();
        RunFrames(1);
        f.ball->OnSpawn();
        f.ball->OnStartSupervised();
        f.ball->Hit(home + Vector3(0, 1, 0.5f), Vector3(0, 12, 16), false, false);
        f.ball->Fumble(home + c.offset, Vector3(0, 1, 0));
        EXPECT_EQ(f.ball->IsInFoulZone(), c.inFoulZone) << c.offset.x << "," << c.offset.z;
    }
}

}  // namespace
}  // namespace Korvex
