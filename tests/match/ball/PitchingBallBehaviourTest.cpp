/*
 * Checks how a pitched ball shows its spin, drags two after-images behind it and takes its
 * position from an animation. The spin amount is computed from direction and speed alone, so that
 * test builds no scene object. The others put a ball on a kinematic body and move it with
 * SetPosition or MovePosition, running a frame where the images have to catch up. Whether a
 * display is open decides if the images trail the ball or stay where they appeared.
 */
#include "engine/physics/Body.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Direction = PitchBallRotationDirectionType;
using Speed = PitchBallRotationSpeedType;

using PitchingBallBehaviourTest = Testing::EngineTest;

TEST_F(PitchingBallBehaviourTest, TheDrawnSpinTurnsAboutTheAxisOfItsDirectionAtItsSpeed) {
    struct Case {
        Direction direction;
        Speed speed;
        Vector3 amount;
    };
    // The direction gives the axis and sign, the speed gives the size: Slow 3, Normal 6, High 9,
    // VeryHigh 12. Right and Left turn about y with opposite signs, Down and Up about x, and Clock
    // gives the same amount as Up.
    for (const Case& c :
         {Case{Direction::Right, Speed::Normal, {0, 6, 0}}, Case{Direction::Down, Speed::Slow, {3, 0, 0}},
          Case{Direction::Left, Speed::VeryHigh, {0, -12, 0}}, Case{Direction::Up, Speed::High, {-9, 0, 0}},
          Case{Direction::Clock, Speed::High, {-9, 0, 0}}, Case{Direction::Right, Speed::Zero, {0, 0, 0}}}) {
        EXPECT_EQ(PitchingBallBehaviour::RotationAmount(c.direction, c.speed), c.amount)
            << static_cast<int>(c.direction) << " " << static_cast<int>(c.speed);
    }
}

/// A pitched ball with its two after-images, spawned and then shown at the top of its flight.
class AfterImageFixture : public Testing::EngineTest {
protected:
    void TearDown() override { Engine::Display::Close(); }

    void Spawn() {
        const Ref<SceneObject> object = SceneObject::Create("PitchingBall");
        // The object stays inactive until the images are attached, so the behaviour first becomes
        // active with its trail models in place.
        object->SetActive(false);
        const Ref<Engine::Body> body = object->AddComponent<Engine::Body>();
        body->SetKinematic(true);
        m_Ball = object->AddComponent<PitchingBallBehaviour>();
        m_Images = {SceneObject::Create("image0"), SceneObject::Create("image1")};
        m_Ball->SetTrailEffectBallModels(m_Images);
        object->SetActive(true);
        RunFrames(1);
        m_Ball->OnSpawn();
        EXPECT_FALSE(m_Images[0]->ActiveSelf());
        EXPECT_FALSE(m_Images[1]->ActiveSelf());
        EXPECT_EQ(object->LocalScale(), Vector3::One);

        // The first position after OnSpawn has no earlier move to trail, so both images switch on
        // exactly where the ball is.
        m_Ball->SetPosition(Vector3(0, 1.8f, 18));
        RunFrames(1);
        EXPECT_TRUE(m_Images[0]->ActiveSelf());
        EXPECT_EQ(m_Images[0]->Position(), Vector3(0, 1.8f, 18));
        EXPECT_EQ(m_Images[1]->Position(), Vector3(0, 1.8f, 18));
    }

    Ref<PitchingBallBehaviour> m_Ball;
    std::vector<Ref<SceneObject>> m_Images;
};

TEST_F(AfterImageFixture, AfterImagesAppearOnTheBallAndThenTrailTheLastMoveOnADisplay) {
    try {
        Engine::Display::Open(Engine::DisplayKind::Offscreen);
    } catch (const Engine::DisplayError& error) {
        // A machine that cannot open an offscreen display skips the test instead of failing it.
        GTEST_SKIP() << error.what();
    }
    Spawn();
    m_Ball->SetPosition(Vector3(0, 1.8f, 8));
    RunFrames(1);
    // The ball moved 10 from z 18 to 8. Image 0 lies 0.3 of that move behind it, 8 + 3 = 11, and
    // image 1 lies 0.6 behind, 8 + 6 = 14.
    EXPECT_NEAR(m_Images[0]->Position().z, 11.0f, 1e-4f);
    EXPECT_NEAR(m_Images[1]->Position().z, 14.0f, 1e-4f);

    // A switched-off trail stays where it was.
    m_Ball->SetTrailUpdating(false);
    m_Ball->SetPosition(Vector3(0, 1.8f, 0));
    RunFrames(1);
    EXPECT_NEAR(m_Images[0]->Position().z, 11.0f, 1e-4f);
}

TEST_F(AfterImageFixture, WithNoDisplayTheAfterImagesAppearOnTheBallAndStayThere) {
    Spawn();
    m_Ball->SetPosition(Vector3(0, 1.8f, 8));
    RunFrames(1);
    EXPECT_TRUE(m_Images[1]->ActiveSelf());
    EXPECT_EQ(m_Images[0]->Position(), Vector3(0, 1.8f, 18));
    EXPECT_EQ(m_Images[1]->Position(), Vector3(0, 1.8f, 18));
}

TEST_F(PitchingBallBehaviourTest, TheAnimationMovesTheBallOnlyWhileThePhysicsDoesNot) {
    const Ref<SceneObject> object = SceneObject::Create("PitchingBall");
    const Ref<Engine::Body> body = object->AddComponent<Engine::Body>();
    body->SetKinematic(true);
    const Ref<PitchingBallBehaviour> ball = object->AddComponent<PitchingBallBehaviour>();
    RunFrames(1);
    ball->SetPosition(Vector3(0, 2, 18));
    EXPECT_FALSE(ball->IsExternalManagement());
    ball->MovePosition(Vector3(0, 1.9f, 17));
    EXPECT_NEAR(ball->LastMove().z, -1.0f, 1e-5f);
    EXPECT_NEAR(ball->LastMove().y, -0.1f, 1e-5f);

    body->SetKinematic(false);
    EXPECT_TRUE(ball->IsExternalManagement());
    // From z 17 this would be a move of -7; LastMove keeping -1 shows that the call is ignored
    // while the body is not kinematic.
    ball->MovePosition(Vector3(0, 1.5f, 10));
    EXPECT_NEAR(ball->LastMove().z, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace Korvex
