#include "engine/physics/Collider.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

constexpr int kFieldLayer = 13;

class CharacterMovementTest : public Testing::EngineTest {
protected:
    CharacterMovementTest() {
        body->AddComponent<Engine::CapsuleCollider>()->SetRadius(0.5f);
        controller = body->AddComponent<GameCharacterController>();
        avatar = body->AddComponent<GameCharacterAvatar>();
        controller->ConnectAvatar(avatar);
        controller->Setup(nullptr, RoleType::Left, HomeAway::HOME);
    }

    /// A wall on the field's collision layer whose face toward -z stands at `z`.
    void WallAt(float z, float width = 40.0f) {
        const Ref<SceneObject> wall = SceneObject::Create("Fence");
        wall->SetLayer(kFieldLayer);
        wall->SetPosition({0, 1.5f, z + 0.5f});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({width, 3, 1});
    }

    Ref<SceneObject> body = SceneObject::Create("Fielder");
    Ref<GameCharacterController> controller;
    Ref<GameCharacterAvatar> avatar;
};

TEST_F(CharacterMovementTest, ABodyRunningAtTheFenceSlidesAlongItAndStaysInFront) {
    WallAt(5.0f);
    controller->SetPosition({0, 0, 3});
    const Vector3 velocity = Vector3(1, 0, 1).Normalized() * 6.0f;
    for (int step = 0; step < 120; ++step) controller->MoveRealPosition(velocity * (1.0f / 60));

    const Vector3 at = controller->CurrentPosition();
    // An oblique ray stops at the radius along itself, so the body ends a little nearer than its radius.
    EXPECT_LT(at.z, 5.0f - 0.3f);
    EXPECT_GT(at.z, 4.4f);
    // Most of the run went along the fence rather than stopping at it.
    EXPECT_GT(at.x, 7.0f);
}

TEST_F(CharacterMovementTest, StraightIntoTheWallStopsAtTheCapsuleRadius) {
    WallAt(2.0f);
    controller->SetPosition({0, 0, 0});
    controller->MoveRealPosition({0, 0, 5});
    EXPECT_NEAR(controller->CurrentPosition().z, 1.5f, 1e-4f);
    EXPECT_NEAR(controller->CurrentPosition().x, 0.0f, 1e-4f);

    // A pass numbered 3 gives its stopping point without sliding on.
    const Vector3 move(1, 0, 1.8f);
    const Vector3 stop = controller->MoveHorizontalPositionRecursively({0, 0, 0}, move, move.Normalized(), 3);
    const float free = 2.0f / move.Normalized().z - 0.5f;
    EXPECT_NEAR((stop - move.Normalized() * free).Length(), 0.0f, 1e-4f);
}

TEST_F(CharacterMovementTest, AnExpandedBodyStopsAtItsCapsuleRadiusEvenBeyondTheRequestedPoint) {
    controller->SetCollisionExpanding(0.5f);
    WallAt(1.3f);
    for (const float length : {1.0f, 0.5f}) {
        const Vector3 end =
            controller->MoveHorizontalPositionRecursively({0, 0, 0}, {0, 0, length}, Vector3::Forward, 0);
        EXPECT_NEAR(end.z, 0.8f, 1e-4f) << length;
    }
}

TEST_F(CharacterMovementTest, AFreeMoveLandsExactlyAndOnTheGround) {
    const Ref<SceneObject> floor = SceneObject::Create("Mound");
    floor->SetLayer(kFieldLayer);
    floor->SetPosition({0, -0.25f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});

    controller->SetPosition({0, 3, 0});
    EXPECT_NEAR(controller->CurrentPosition().y, 0.25f, 1e-4f);
    controller->MoveRealPositionAt({1, 5, 2});
    EXPECT_NEAR(controller->CurrentPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(controller->CurrentPosition().z, 2.0f, 1e-5f);
    EXPECT_NEAR(controller->CurrentPosition().y, 0.25f, 1e-4f);
    // Off the mound there is no ground: height 0 plus the capsule's centre.
    controller->MoveRealPosition({10, 7, 0});
    EXPECT_NEAR(controller->CurrentPosition().y, 0.0f, 1e-5f);
}

TEST_F(CharacterMovementTest, ReachAndBenchFollowTheFieldAndTheSide) {
    WallAt(4.0f);
    controller->SetPosition({0, 0, 0});
    EXPECT_TRUE(controller->CanReachAt({0, 0, 0}));
    EXPECT_TRUE(controller->CanReachAt({-3, 0, -3}));
    EXPECT_FALSE(controller->CanReachAt({0, 0, 8}));

    // A body of no team outside a stadium takes the third-base bench.
    EXPECT_EQ(controller->GetMyBenchPosition(), Vector3(-19, 0, -7));
}

TEST_F(CharacterMovementTest, MovingByVelocityIgnoresItsHeightAndTurnsGraduallyTowardTheMove) {
    controller->SetPosition({0, 0, 0});
    controller->MovePosition({3, 9, 0});
    EXPECT_NEAR(controller->CurrentPosition().y, 0.0f, 1e-6f);
    EXPECT_TRUE(avatar->IsRotatonActive());
    for (int step = 0; step < 20; ++step) controller->UpdateTR(1.0f / 60);
    EXPECT_FALSE(avatar->IsRotatonActive());
    EXPECT_NEAR(avatar->BodyDirection().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->Forward().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Korvex
