/*
 * Moves one body in several ways and checks where it ends up and when: along a timed path, by
 * steering input, along a spline built from points, and by an animation's root motion. The fixture
 * joins controller, avatar and mover, and starts the play frame counter by which paths are timed.
 * Steering and animation are stepped by hand at 1/60 second, so those tests can count exact steps.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ball/spline/SplineBase.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class UnitMoveCharacterTest : public ::Testing::EngineTest {
protected:
    UnitMoveCharacterTest() {
        controls->StartFrameCount();
        controller = body->AddComponent<GameCharacterController>();
        avatar = body->AddComponent<GameCharacterAvatar>();
        controller->ConnectAvatar(avatar);
        mover = controller->UnitMove();
        mover->Setup(controller);
    }

    // Members are initialised in this order before the constructor body runs, so the control
    // manager and the body exist by the time the counter starts and components are added.
    Ref<InGameControlManager> controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<SceneObject> body = SceneObject::Create("Runner");
    Ref<GameCharacterController> controller;
    Ref<GameCharacterAvatar> avatar;
    Ref<UnitMoveCharacter> mover;
};

TEST_F(UnitMoveCharacterTest, APathIsFollowedOnThePlayFrameCounterAndDroppedOneFrameAfterItsEnd) {
    AI::Path path;
    path.AddPathElement(std::make_shared<AI::PathElementConstant>(Vector3(1.5f, 0, 0), Vector3::Zero, 3.0f));
    mover->SetPath(path);
    const int start = controls->FrameCounter();
    EXPECT_FALSE(mover->IsEnd());
    // At speed 3 the 1.5 units take 0.5 seconds, or 30 frames. The path must still be running at
    // each offset from 0 to 30, the arrival frame included.
    while (controls->FrameCounter() <= start + 30) {
        EXPECT_FALSE(mover->IsEndPathMove()) << controls->FrameCounter() - start;
        RunFrames(1);
    }
    RunFrames(1);
    EXPECT_TRUE(mover->IsEnd());
    EXPECT_FALSE(mover->CurrentPath().has_value());
    EXPECT_NEAR(controller->CurrentPosition().x, 1.5f, 1e-3f);

    // None changes nothing, not even the accelerator.
    mover->InputMove();
    mover->SetPath(std::nullopt);
    EXPECT_NE(mover->Accelerator, nullptr);
}

TEST_F(UnitMoveCharacterTest, SteeringRampsTheSpeedAndAnInputNotRenewedWithinTwoStepsIsDropped) {
    constexpr float kStep = 1.0f / 60;
    controller->ChangeControlState(GameCharacterController::ControlState::Stop);  // stepped by hand here
    CharacterAcceleratorInput renewed(0.5f, UnitMoveCharacter::AccelerationCurve(), 8.0f, 1.0f);
    // The height of 5 must neither reach the velocity nor lengthen it: one step moves the ramp
    // from 0.5 to about 0.517, and times 8 that is a speed of about 4.13.
    renewed.InputMove({0, 5, 1});
    const Vector3 velocity = renewed.UpdateVelocity(*controller, Vector3::Zero, kStep);
    EXPECT_NEAR(velocity.Length(), (0.5f + kStep) * 8.0f, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-6f);

    CharacterAcceleratorInput dropped(0.5f, UnitMoveCharacter::AccelerationCurve(), 8.0f, 1.0f);
    dropped.InputMove({1, 0, 0});
    EXPECT_GT(dropped.UpdateVelocity(*controller, Vector3::Zero, kStep).Length(), 0.0f);
    EXPECT_GT(dropped.UpdateVelocity(*controller, Vector3::Zero, kStep).Length(), 0.0f);
    EXPECT_EQ(dropped.UpdateVelocity(*controller, Vector3::Zero, kStep).Length(), 0.0f);
    // Two driven steps would take the ramp to about 0.533. It must be below that after the third,
    // so a lost input also lets the ramp down.
    EXPECT_LT(dropped.FrameValue(), 0.5f + 2 * kStep);

    // A standing body faces where his body does.
    EXPECT_EQ(mover->Direction(), avatar->BodyDirection());
}

TEST_F(UnitMoveCharacterTest, ASplineOfMorePointsThanNodesMakesTheMissingNodes) {
    std::vector<AI::BuildSplineData> points(10);
    for (int i = 0; i < 10; ++i) {
        points[static_cast<size_t>(i)].Position = {0, 0, static_cast<float>(i)};
        points[static_cast<size_t>(i)].Forward = Vector3::Forward;
    }
    mover->InputMove();
    mover->SetSplinePathConst(points, 3.5f);
    ASSERT_EQ(mover->Nodes().size(), 10u);
    EXPECT_EQ(mover->Nodes()[8]->Object().Name(), "node_8");
    EXPECT_EQ(mover->Nodes()[9]->Object().Name(), "node_9");
    EXPECT_NE(mover->Accelerator, nullptr);
    ASSERT_TRUE(mover->CurrentPath().has_value());
    // For a spline measuring exactly 9, 9 / 3.5 x 60 = 154.3 would give 155 frames; a difference
    // of one frame is accepted.
    EXPECT_NEAR(mover->CurrentPath()->TotalFrame(), std::ceil(mover->Spline()->TotalDistance() / 3.5f * 60), 1);
}

TEST_F(UnitMoveCharacterTest, APathRunWithNoSpeedEndsAtNoFrameAndOneOfNoLengthTakesNone) {
    std::vector<AI::BuildSplineData> points(3);
    for (int i = 0; i < 3; ++i) points[static_cast<size_t>(i)].Position = {0, 0, static_cast<float>(i)};
    mover->SetSplinePathConst(points, 0.0f);
    ASSERT_TRUE(mover->CurrentPath().has_value());
    EXPECT_EQ(mover->CurrentPath()->TotalFrame(), AI::kNoFrame);

    // With the points all in one place, the length is 0 as well as the speed. Zero length has to
    // decide first, since distance over speed would be 0 / 0; the answer is 0 frames, not
    // kNoFrame.
    for (AI::BuildSplineData& point : points) point.Position = {1, 0, 1};
    mover->SetSplinePathConst(points, 0.0f);
    ASSERT_TRUE(mover->CurrentPath().has_value());
    EXPECT_EQ(mover->CurrentPath()->TotalFrame(), 0);
}

TEST_F(UnitMoveCharacterTest, ARootMotionStateWithoutABallInPlayPutsTheBodyAtTheRootPositionAndNoMoveOnlyTurns) {
    Engine::ControllerDefinition definition;
    Engine::ClipDefinition slide{.length = 0.4f};
    slide.Track("", "rootPosition").Key(0, Vector3::Zero).Key(0.4f, {0, 0, 2.8f});
    definition.State("BaseLayer.Slide", slide).Behaviour("MotionMoveHandler");
    Engine::ClipDefinition turn{.length = 0.5f};
    turn.Track("", "rootYaw").Key(0, 0.0f).Key(0.5f, 90.0f);
    definition.State("BaseLayer.Turn", turn).Behaviour("MotionMoveHandlerNoMove");
    const Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    animator->SetController(std::make_shared<Engine::AnimatorController>(definition));
    avatar->SetMyAnimator(animator);
    // A fence in the way does not stop a move between plays.
    const Ref<SceneObject> fence = SceneObject::Create("Fence");
    fence->SetLayer(13);
    // The fence stands across the slide, centred at z 1.5, so a move that respected it would stop
    // well short of 2.8.
    fence->SetPosition({0, 1, 1.5f});
    fence->AddComponent<Engine::BoxCollider>()->SetSize({10, 2, 0.2f});

    // Paused, the animator advances by the Step calls alone: 24 of them cover the 0.4-second slide
    // and 30 the 0.5-second turn.
    animator->SetPaused(true);
    animator->Play("Slide", 0.0f);
    for (int i = 0; i < 24; ++i) animator->Step(1.0f / 60);
    EXPECT_NEAR(body->Position().z, 2.8f, 0.05f);

    const Vector3 at = body->Position();
    animator->Play("Turn", 0.0f);
    for (int i = 0; i < 30; ++i) animator->Step(1.0f / 60);
    EXPECT_NEAR((body->Position() - at).Length(), 0.0f, 1e-4f);
    // A yaw of 90 degrees swings the forward direction from +z to +x.
    EXPECT_NEAR(body->Forward().x, 1.0f, 0.02f);
}

}  // namespace
}  // namespace Korvex
