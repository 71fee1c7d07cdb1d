#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/flight/Ball.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::MeshCollider;
using Engine::SceneObject;

constexpr float kDiameter = 0.073f;

Ref<Ball> MakeBall(float timeScale = 1.0f) {
    const Ref<SceneObject> object = SceneObject::Create("ball");
    object->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
    object->SetLayer(Ball::BALL_LAYER);
    object->SetActive(false);
    const Ref<Ball> ball = object->AddComponent<Ball>();
    ball->SetTimeScale(timeScale);
    object->SetActive(true);
    return ball;
}

/// A level ground of one quad on the stage layer, 400 m wide, with the given bounciness.
Ref<MeshCollider> PlaceGround(float bounciness) {
    const auto mesh = std::make_shared<Engine::Mesh>();
    mesh->AddQuad({Engine::Vertex{{-200, 0, -200}}, Engine::Vertex{{-200, 0, 200}}, Engine::Vertex{{200, 0, 200}},
                   Engine::Vertex{{200, 0, -200}}});
    const Ref<SceneObject> object = SceneObject::Create("collision");
    object->SetLayer(Ball::STAGE_LAYER);
    const Ref<MeshCollider> ground = object->AddComponent<MeshCollider>();
    ground->SetMesh(mesh);
    auto material = std::make_shared<Engine::PhysicsMaterial>();
    material->bounciness = bounciness;
    ground->SetMaterial(material);
    return ground;
}

int FirstContactEntry(const Ball& ball) {
    for (int f = 0; f < ball.GetTotalFrame(); ++f) {
        const auto* colliders = ball.GetCollidersAt(f);
        if (colliders && !colliders->empty()) return f;
    }
    return -1;
}

using BallTest = Testing::EngineTest;

TEST_F(BallTest, AFlightWithoutSpinFollowsTheDragAndGravityOfEachStep) {
    const Ref<Ball> ball = MakeBall();
    const Vector3 start(0, 1, 0);
    const Vector3 u0(3, 12, 20);
    ball->Simulate(start, u0, Vector3::Zero, false, false);

    // The constants as the ball's physics gives them: drag per step and gravity per step.
    const float drag = -0.00022104831f;
    const float gravity = -9.81f * (1.0f / 30.0f);
    Vector3 p = start;
    Vector3 v = u0;
    for (int k = 1; k < 20; ++k) {
        Vector3 a = v * (drag * v.Length());
        a.y += gravity;
        v = v + a;
        p = p + v * (1.0f / 30.0f);
        ASSERT_NEAR(ball->GetPointAt(k).x, p.x, 1e-4f) << k;
        ASSERT_NEAR(ball->GetPointAt(k).y, p.y, 1e-4f) << k;
        ASSERT_NEAR(ball->GetPointAt(k).z, p.z, 1e-4f) << k;
        ASSERT_NEAR(ball->GetVelocityAt(k).y, v.y, 1e-4f) << k;
    }
}

TEST_F(BallTest, ABallThrownUpComesBackUnderGravity) {
    const Ref<Ball> ball = MakeBall();
    const float speed = 6.0f;
    ball->Simulate(Vector3(0, 2, 0), Vector3(0, speed, 0), Vector3::Zero, false, false);

    // Rising against gravity and quadratic drag, dv/dt = -g - c v^2, with c = 0.5 Cd rho A / m, the exact height is
    // ln(cos(a - g t / w) / cos a) / c, where w = sqrt(g / c) and a = atan(v0 / w). Each step moves with the velocity
    // at its end, which puts the ball g t dt / 2 below that.
    const float g = 9.81f;
    const float c = 0.19f * 1.205f * 0.004185387f / 0.1445f;
    const float w = std::sqrt(g / c);
    const float a = std::atan(speed / w);
    const auto rising = [&](float t) { return 2.0f + std::log(std::cos(a - g * t / w) / std::cos(a)) / c; };
    for (const int k : {5, 10, 15}) {
        const float t = k / 30.0f;
        EXPECT_NEAR(ball->GetPointAt(k).y, rising(t) - 0.5f * g * t / 30.0f, 0.005f) << k;
    }
    const float apexTime = w * a / g;
    EXPECT_NEAR(ball->maxHeight(), rising(apexTime) - 0.5f * g * apexTime / 30.0f, 0.01f);
    EXPECT_LT(ball->maxHeight(), 2.0f + speed * speed / (2 * g));
    EXPECT_NEAR(ball->FindMaxHeightFrame() / 30.0f, apexTime, 1.5f / 30.0f);
    // With nothing to hit it falls to the lowest height allowed and stops there.
    EXPECT_FLOAT_EQ(ball->GetLastPoint().y, 0.0f);
    EXPECT_EQ(ball->GetHitCount(), 0);
}

TEST_F(BallTest, ABounceReflectsTheFallWithTheSurfaceRestitution) {
    PlaceGround(0.5f);
    const Ref<Ball> ball = MakeBall();
    ball->Simulate(Vector3(0, 3, 0), Vector3(0, -1, 4), Vector3::Zero, false, false);

    ASSERT_TRUE(ball->IsHit());
    const int contact = FirstContactEntry(*ball);
    ASSERT_GT(contact, 0);
    // The first contact is mapped to the entry before the step that touched.
    EXPECT_EQ(ball->hitFirstFrame(), contact - 1);
    for (int f = 0; f < ball->GetTotalFrame(); ++f) EXPECT_GE(ball->GetPointAt(f).y, kDiameter / 2 - 1e-4f) << f;

    // The speed into the ground just before the contact, carried one step on.
    const Vector3 before = ball->GetVelocityAt(contact - 1);
    const float impact = -(before.y - 9.81f / 30.0f);
    const Vector3 after = ball->GetVelocityAt(contact);
    EXPECT_NEAR(after.y / impact, 0.5f * 0.7f, 0.02f);
    // Each contact keeps a tenth of the speed along the ground.
    EXPECT_NEAR(after.z / before.z, 0.1f, 0.01f);
    EXPECT_TRUE(ball->IsHitStage());
    EXPECT_TRUE(ball->IsTouchedStage());
}

TEST_F(BallTest, ASpinBendsTheFlightTheWayItsAxisSays) {
    PlaceGround(0.4f);
    const Ref<Ball> ball = MakeBall();
    const float angle = 28.0f * Math::Deg2Rad;
    const Vector3 launch(0, 45 * std::sin(angle), 45 * std::cos(angle));
    const auto carry = [&](const Vector3& spin) {
        ball->Simulate(Vector3(0, 1, 0), launch, spin, false, false);
        return ball->GetPointAt(ball->hitFirstFrame() + 1);
    };
    // Spin about -x is backspin: it lifts the ball and carries it farther; topspin drops it short.
    const Vector3 back = carry({-30, 0, 0});
    const Vector3 none = carry({0, 0, 0});
    const Vector3 top = carry({30, 0, 0});
    // 45 m/s at 28 degrees carries about 122 m with 30 turns a second of backspin, 100 m without and 82 m with topspin.
    EXPECT_NEAR(back.z, 122, 1.5f);
    EXPECT_NEAR(none.z, 100, 1.5f);
    EXPECT_NEAR(top.z, 82, 1.5f);
    EXPECT_NEAR(none.x, 0, 1e-4f);
    // Spin about +y bends a ball hit toward centre field over to the first-base side, and -y the other way.
    EXPECT_GT(carry({0, 10, 0}).x, 5);
    EXPECT_LT(carry({0, -10, 0}).x, -5);
    // The spin is given relative to the direction of travel: the same backspin carries as far toward right field.
    const Vector3 right = Quaternion::AngleAxis(30, Vector3::Up) * launch;
    ball->Simulate(Vector3(0, 1, 0), right, {-30, 0, 0}, false, false);
    const Vector3 landed = ball->GetPointAt(ball->hitFirstFrame() + 1);
    EXPECT_NEAR(Vector3(landed.x, 0, landed.z).Length(), Vector3(back.x, 0, back.z).Length(), 0.05f);
}

TEST_F(BallTest, TheHistoryAtHalfScaleSamplesTheStepsBetweenThem) {
    PlaceGround(0.4f);
    const Ref<Ball> whole = MakeBall(1.0f);
    const Ref<Ball> half = MakeBall(0.5f);
    const Vector3 start(0, 1, 0);
    const Vector3 u0(2, 8, 25);
    const Vector3 spin(-20, 5, 0);
    whole->Simulate(start, u0, spin, false, false);
    half->Simulate(start, u0, spin, false, false);

    ASSERT_GT(whole->GetTotalFrame(), 40);
    EXPECT_EQ(half->GetTotalFrame(), 2 * whole->GetTotalFrame());
    for (int k = 0; k + 1 < whole->GetTotalFrame(); ++k) {
        ASSERT_TRUE(half->GetPointAt(2 * k).Equals(whole->GetPointAt(k))) << k;
        const Vector3 middle = whole->GetPointAt(k) + (whole->GetPointAt(k + 1) - whole->GetPointAt(k)) * 0.5f;
        ASSERT_TRUE(half->GetPointAt(2 * k + 1).Equals(middle)) << k;
    }
    EXPECT_EQ(half->hitFirstFrame(), 2 * whole->hitFirstFrame() + 1);
}

TEST_F(BallTest, TheSameLaunchGivesTheSameFlightBitForBit) {
    PlaceGround(0.45f);
    const Ref<Ball> first = MakeBall(0.5f);
    const Ref<Ball> second = MakeBall(0.5f);
    const Vector3 u0(-7.3f, 18.1f, 31.9f);
    const Vector3 spin(-27.5f, 3.2f, 1.1f);
    first->Simulate(Vector3(0.3f, 1.1f, 0.2f), u0, spin, true, true);
    // A different flight in between leaves nothing behind.
    second->Simulate(Vector3(0, 1, 0), Vector3(0, 30, 3), Vector3(10, 0, 0), true, false);
    second->Simulate(Vector3(0.3f, 1.1f, 0.2f), u0, spin, true, true);

    ASSERT_EQ(first->GetTotalFrame(), second->GetTotalFrame());
    for (int f = 0; f < first->GetTotalFrame(); ++f) {
        ASSERT_TRUE(first->GetPointAt(f).Equals(second->GetPointAt(f))) << f;
        ASSERT_TRUE(first->GetVelocityAt(f).Equals(second->GetVelocityAt(f))) << f;
    }
    EXPECT_EQ(first->hitFirstFrame(), second->hitFirstFrame());
    EXPECT_EQ(first->foulFrame(), second->foulFrame());
}

TEST_F(BallTest, APowerfulSwingPlaysTheStartOfTheFlightFaster) {
    const Ref<Ball> plain = MakeBall(0.5f);
    const Ref<Ball> powerful = MakeBall(0.5f);
    plain->Simulate(Vector3(0, 1, 0), Vector3(0, 20, 30), Vector3::Zero, false, false);
    powerful->Simulate(Vector3(0, 1, 0), Vector3(0, 20, 30), Vector3::Zero, false, true);
    EXPECT_LT(powerful->GetTotalFrame(), plain->GetTotalFrame());
    // The ramp starts at a whole record an entry and slows to half a record over 30 entries.
    EXPECT_TRUE(powerful->GetPointAt(1).Equals(plain->GetPointAt(2)));
    EXPECT_GT(powerful->GetPointAt(2).z, plain->GetPointAt(3).z);
    EXPECT_LT(powerful->GetPointAt(2).z, plain->GetPointAt(4).z);
    EXPECT_GT(powerful->GetPointAt(20).z, plain->GetPointAt(20).z);
}

TEST_F(BallTest, ABallWedgedBetweenTwoSurfacesEndsEachStepAfterSixteenContacts) {
    // A bounciness of 10/7 reflects the ball whole, and a gap of one diameter keeps it touching both surfaces, so
    // that every cast of the step meets one of them at no distance.
    PlaceGround(10.0f / 7.0f);
    const Ref<SceneObject> lid = SceneObject::Create("lid");
    lid->SetLayer(Ball::STAGE_LAYER);
    lid->SetPosition(Vector3(0, kDiameter + 0.5f, 0));
    const Ref<Engine::BoxCollider> box = lid->AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(10, 1, 10));
    auto material = std::make_shared<Engine::PhysicsMaterial>();
    material->bounciness = 10.0f / 7.0f;
    box->SetMaterial(material);

    const Ref<Ball> ball = MakeBall();
    ball->Simulate(Vector3(0, kDiameter / 2, 0), Vector3(0, 5, 0), Vector3::Zero, false, false);
    ASSERT_TRUE(ball->IsHit());
    const auto* colliders = ball->GetCollidersAt(ball->hitFirstFrame() + 1);
    ASSERT_TRUE(colliders);
    EXPECT_EQ(colliders->size(), 16u);
    EXPECT_NEAR(ball->GetPointAt(ball->GetTotalFrame()).y, kDiameter / 2, 1e-3f);
}

TEST_F(BallTest, ARollingBallStopsOnceItIsLowAndSlow) {
    PlaceGround(0.4f);
    const Ref<Ball> ball = MakeBall();
    ball->Simulate(Vector3(0, 0.2f, 0), Vector3(0, -2, 10), Vector3::Zero, false, false);
    const Vector3 last = ball->GetLastVelocity();
    EXPECT_LT(last.SqrLength(), 2.0f);
    EXPECT_LT(ball->GetLastPoint().y, kDiameter);
    EXPECT_LT(ball->GetTotalFrame(), 100);
    // Past the end every query answers with the last entry; before the start it is an error.
    EXPECT_TRUE(ball->GetPointAt(100000).Equals(ball->GetLastPoint()));
    EXPECT_THROW(ball->GetPointAt(-1), std::out_of_range);
}

TEST_F(BallTest, FoulGroundBeginsARadiusOutsideTheLines) {
    const Ref<Ball> ball = MakeBall();
    struct Case {
        Vector3 point;
        bool isFoul;
    };
    const Case cases[] = {
        {{0, 1, 30}, false},         {{20, 1, 20}, false},         {{20.02f, 1, 19.98f}, false},
        {{20.05f, 1, 19.95f}, true}, {{-20.05f, 1, 19.95f}, true}, {{0, 1, -0.03f}, false},
        {{0, 1, -0.04f}, true},      {{30, 5, 5}, true},           {{-3, 1, 50}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ball->IsFoulPosition(c.point), c.isFoul) << c.point.x << "," << c.point.z;
}

TEST_F(BallTest, ASimpleRunBouncesOffTheLevelGroundWithoutCasts) {
    const Ref<Ball> ball = MakeBall();
    ball->SimulateWithOutHitCheck(Vector3(0, 2, 0), Vector3(0, 0, 20), Vector3::Zero);
    ASSERT_TRUE(ball->IsHit());
    const int contact = ball->hitFirstFrame() + 1;
    EXPECT_GT(ball->GetVelocityAt(contact).y, 0);
    EXPECT_LE(ball->GetVelocityAt(contact).y, 0.4f * 0.7f * 6.5f);
    EXPECT_NEAR(ball->GetVelocityAt(contact).z, 0.1f * ball->GetVelocityAt(contact - 1).z, 0.05f);
    EXPECT_FALSE(ball->IsHitFoulCollision());
}

}  // namespace
}  // namespace Korvex
