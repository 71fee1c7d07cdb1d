#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/data/master/MasterCatalog.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/ContentStage.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// Batted balls of the game's own template in one of the game's parks.
class BallInParkTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        m_Stage = Testing::AddStageManagers();
        AllowError("no stadium record");
        ASSERT_TRUE(Testing::BuildContentStage(m_Stage, "stg_05", FieldType::TokyoDoom));
        m_Ball = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/InGame/BattingBall"))
                     ->GetComponent<BattingBallBehaviour>();
        ASSERT_TRUE(m_Ball);
        RunFrames(1);
        m_Ball->OnSpawn();
        m_Ball->OnStartSupervised();
    }

    /// The first frame of the flight whose contacts include that collider, or -1.
    int FirstContactWith(const Ref<Engine::Collider>& collider) const {
        const Ball& flight = *m_Ball->GetBall();
        for (int frame = 0; frame < flight.GetTotalFrame(); ++frame) {
            if (const auto* colliders = flight.GetCollidersAt(frame)) {
                for (const Ref<Engine::Collider>& c : *colliders) {
                    if (c == collider) return frame;
                }
            }
        }
        return -1;
    }

    Ref<InGameStageManager> m_Stage;
    Ref<BattingBallBehaviour> m_Ball;
};

Vector3 Launch(float speed, float elevation, float bearing) {
    return Quaternion::Euler(-elevation, bearing, 0) * Vector3(0, 0, speed);
}

float Reach(const Vector3& point) {
    return Vector3(point.x, 0, point.z).Length();
}

enum class Outcome { HomeRun, OffThePole, FenceRebound, BounceOver, Foul, GrounderToTheOutfield, BuntThatStops };

TEST_F(BallInParkTest, EachKindOfBattedBallHappensAtItsFrame) {
    struct Case {
        Outcome outcome;
        float speed, elevation, bearing;
        int frame;  // the frame of the event that makes the outcome
    };
    const Case cases[] = {
        {Outcome::HomeRun, 48, 30, 0, 305},      {Outcome::OffThePole, 46, 16, -45.1f, 0},
        {Outcome::FenceRebound, 42, 24, 0, 311}, {Outcome::BounceOver, 42, 35, 0, 369},
        {Outcome::Foul, 30, 20, -52, 0},         {Outcome::GrounderToTheOutfield, 48, -8, 0, 9},
        {Outcome::BuntThatStops, 4, -8, 0, 122},
    };
    Ball& flight = *m_Ball->GetBall();
    const Ref<Engine::Collider> pole = m_Stage->CurrentLoadedStagePoleCollider();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The flight that the batted ball plays back one entry a frame, with its event frames.
        flight.Simulate(Vector3(0, 1, 0.5f), Launch(c.speed, c.elevation, c.bearing), Vector3(-30, 0, 0), true, false);
        const int stage = flight.hitStageFirstFrame();
        switch (c.outcome) {
            case Outcome::HomeRun:
                // Over the wall on the fly: the ground is touched only beyond it.
                EXPECT_EQ(flight.homerunFrame(), static_cast<float>(c.frame));
                EXPECT_GT(stage, c.frame);
                EXPECT_GT(Reach(flight.homerunHitPos()), 115.0f);
                EXPECT_FALSE(flight.IsHitFence());
                break;
            case Outcome::OffThePole: {
                const int frame = FirstContactWith(pole);
                ASSERT_GT(frame, 0);
                EXPECT_TRUE(flight.IsHitPole());
                // A pole is a home run, called as the ball meets it (the entry before the one of the contact).
                EXPECT_EQ(flight.homerunFrame(), static_cast<float>(frame - 1));
                EXPECT_LT(Reach(flight.GetPointAt(frame) - Vector3(-70.71f, 0, 70.71f)), 1.0f);
                EXPECT_GT(flight.GetPointAt(frame).y, 3.5f);
                break;
            }
            case Outcome::FenceRebound:
                EXPECT_EQ(flight.hitFenceFirstFrame(), c.frame);
                EXPECT_FALSE(flight.IsHitHomerunCollision());
                EXPECT_LT(stage, c.frame);
                // It comes back off the wall and rests short of it.
                EXPECT_LT(Reach(flight.GetLastPoint()), Reach(flight.GetPointAt(c.frame)));
                EXPECT_LT(flight.GetPointAt(c.frame).y, 3.5f);
                break;
            case Outcome::BounceOver:
                EXPECT_EQ(flight.homerunFrame(), static_cast<float>(c.frame));
                EXPECT_LT(stage, c.frame);
                EXPECT_LT(Reach(flight.GetPointAt(stage)), 118.0f);
                EXPECT_FALSE(flight.IsHitFence());
                break;
            case Outcome::Foul:
                EXPECT_TRUE(flight.IsFoulPosition(flight.GetPointAt(stage)));
                EXPECT_GE(flight.foulFrame(), 1.0f);
                EXPECT_LE(flight.foulFrame(), static_cast<float>(stage));
                break;
            case Outcome::GrounderToTheOutfield:
                EXPECT_EQ(flight.hitFirstFrame(), c.frame);
                EXPECT_LT(Reach(flight.GetPointAt(c.frame)), 10.0f);
                EXPECT_GT(Reach(flight.GetLastPoint()), 45.0f);
                EXPECT_FALSE(flight.IsHitFence());
                break;
            case Outcome::BuntThatStops:
                EXPECT_EQ(flight.GetTotalFrame(), c.frame);
                EXPECT_LT(Reach(flight.GetLastPoint()), 10.0f);
                EXPECT_LT(flight.GetLastVelocity().Length(), 2.0f);
                break;
        }
    }
}

TEST_F(BallInParkTest, ABallMetBesideThePlateIsNotFoulForThat) {
    // The bat meets the ball on the plane of the plate's point, a little to either side of the middle: the contact
    // point lies outside the foul lines there, and the flight is fair all the same.
    Ball& flight = *m_Ball->GetBall();
    for (const float side : {-0.14f, 0.14f}) {
        SCOPED_TRACE(side);
        const Vector3 contact(side, 1, 0);
        ASSERT_TRUE(flight.IsFoulPosition(contact));
        flight.Simulate(contact, Launch(48, 30, 0), Vector3(-30, 0, 0), true, false);
        EXPECT_TRUE(flight.IsHitHomerunCollision());
        EXPECT_FALSE(flight.IsHitFoulCollision());
        // Off the wall on the fly.
        flight.Simulate(contact, Launch(46, 28, 0), Vector3(-30, 0, 0), true, false);
        EXPECT_GT(flight.hitFenceFirstFrame(), 0);
        EXPECT_EQ(flight.hitFirstFrame(), flight.hitFenceFirstFrame());
        EXPECT_FALSE(flight.IsHitHomerunCollision());
        EXPECT_FALSE(flight.IsHitFoulCollision());
        // A ball pulled foul is still foul.
        flight.Simulate(contact, Launch(30, 20, -52), Vector3(-30, 0, 0), true, false);
        EXPECT_TRUE(flight.IsHitFoulCollision());
    }
}

/// A count of launches from the environment, for a long sweep by hand; a small one in the suite.
int SweepCount() {
    if (const char* count = std::getenv("KORVEX_BALL_SWEEP")) return std::atoi(count);
    return 150;
}

TEST_F(BallInParkTest, NoLaunchFallsThroughTheGroundOrPassesThroughTheFence) {
    Ball& flight = *m_Ball->GetBall();
    const int stageMask = 1 << Ball::STAGE_LAYER;
    Engine::RandomStream random(11);
    int through = 0;
    int below = 0;
    int walls = 0;
    const int count = SweepCount();
    for (int i = 0; i < count; ++i) {
        const float speed = random.Range(3.0f, 55.0f);
        const float elevation = random.Range(-15.0f, 70.0f);
        const float bearing = random.Range(-60.0f, 60.0f);
        const Vector3 spin(random.Range(-40.0f, 40.0f), random.Range(-20.0f, 20.0f), 0);
        flight.Simulate(Vector3(0, 1, 0.5f), Launch(speed, elevation, bearing), spin, true, false);
        if (flight.IsHitFence() || flight.IsHitPole()) ++walls;
        for (int k = 1; k < flight.GetTotalFrame(); ++k) {
            const Vector3 from = flight.GetPointAt(k - 1);
            const Vector3 to = flight.GetPointAt(k);
            // The centre of a ball that bounces stays a radius off every surface, so its path never crosses one.
            if (to.y < 0.0f) ++below;
            const Vector3 step = to - from;
            if (step.Length() > 1e-4f && Engine::Physics::Raycast(from, step, step.Length(), stageMask)) {
                ++through;
                ADD_FAILURE() << "launch " << i << " frame " << k << " from " << from.x << "," << from.y << ","
                              << from.z << " to " << to.x << "," << to.y << "," << to.z;
                break;
            }
        }
    }
    EXPECT_EQ(through, 0) << " of " << count;
    EXPECT_EQ(below, 0) << " of " << count;
    EXPECT_GT(walls, count / 20);  // the sweep does reach the wall
}

TEST_F(BallInParkTest, WithTheShippedBackspinADriveCarriesAProfessionalParkAndAFlyStaysIn) {
    // The shipped rows give the hit its spin and its speed; this park's fences stand 100 m down the lines and 122 m
    // in centre.
    MasterCatalog catalog;
    ASSERT_TRUE(Engine::FromValue(::Testing::ReadMasterTables(), catalog));
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    for (const MasterCatalog::ConfigRow& row : catalog.config) data->SetConfig(row.id, row.values);
    struct Case {
        float speed, elevation;
        bool isHomeRun;
        float landsBeyond, landsShortOf;  // metres from home plate over the ground, where it first meets anything
    };
    const Case cases[] = {
        // The drive of a hard swing: well over the centre-field fence.
        {50, 30, true, 128, 145},
        // A long fly caught on the warning track.
        {45, 28, false, 105, 121},
        // A line drive to the gap falls in front of the wall.
        {40, 20, false, 85, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        m_Ball->Hit(Vector3(0, 1, 0.5f), Launch(c.speed, c.elevation, 0), false, false);
        const Ball& flight = *m_Ball->GetBall();
        EXPECT_LT(m_Ball->LastAngularVelocity().x, -15.0f);  // backspin
        EXPECT_EQ(m_Ball->IsScheduledToHomerun(), c.isHomeRun);
        const float lands = Reach(flight.GetPointAt(flight.hitFirstFrame() + 1));
        EXPECT_GT(lands, c.landsBeyond);
        EXPECT_LT(lands, c.landsShortOf);
    }
}

}  // namespace
}  // namespace Korvex
