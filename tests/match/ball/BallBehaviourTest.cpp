/*
 * Drives a ball through spawn, catch, throw and attachment, and checks the launcher and the throw
 * record on their own. The tests that need a scene ball build it with one helper, run a frame and
 * then call the spawn hook before anything else. After that they read the results from the ball's
 * object, body and renderers, so a change of state counts only once it has reached those
 * components.
 */
#include "engine/physics/Body.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/base/BallBalletSimulater.h"
#include "src/match/ball/base/BallBehaviour.h"
#include "src/match/ball/throw/ThrowballInfo.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

using BallBehaviourTest = Testing::EngineTest;

struct Fixture {
    Ref<SceneObject> object;
    Ref<SceneObject> trail;
    Ref<SceneObject> shadow;
    Ref<BallBehaviour> ball;
};

// The behaviour is added last, so the body, both renderers and the trail child already exist when
// it arrives.
Fixture MakeBall() {
    Fixture f;
    f.object = SceneObject::Create("ball");
    f.object->SetLocalScale(Vector3(0.073f, 0.073f, 0.073f));
    f.object->AddComponent<Engine::MeshRenderer>();
    f.object->AddComponent<Engine::Body>();
    f.trail = SceneObject::Create("trail", f.object);
    f.trail->AddComponent<Engine::MeshRenderer>();
    f.ball = f.object->AddComponent<BallBehaviour>();
    return f;
}

TEST_F(BallBehaviourTest, ACaughtBallIsHiddenAndHeldAndAThrownOneFliesFree) {
    Fixture f = MakeBall();
    RunFrames(1);
    f.ball->OnSpawn();
    f.ball->OnCatch(nullptr);
    EXPECT_TRUE(f.ball->Rigidbody()->IsKinematic());
    EXPECT_FALSE(f.ball->Rigidbody()->UseGravity());
    EXPECT_FALSE(f.object->GetComponent<Engine::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(f.trail->GetComponent<Engine::MeshRenderer>()->IsEnabled());
    // Hidden or not, the ball and its children stay on the ball layer.
    EXPECT_EQ(f.object->Layer(), BallBehaviour::BALL_LAYER);
    EXPECT_EQ(f.trail->Layer(), BallBehaviour::BALL_LAYER);

    // Thrown straight from the caught state, so the throw itself has to undo the kinematic body
    // and the hidden renderers.
    f.ball->Throw(Vector3(1, 2, 3), Vector3(0, 5, 20), false);
    EXPECT_EQ(f.object->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(f.ball->Rigidbody()->IsKinematic());
    EXPECT_EQ(f.ball->Velocity(), Vector3(0, 5, 20));
    EXPECT_TRUE(f.trail->GetComponent<Engine::MeshRenderer>()->IsEnabled());
}

TEST_F(BallBehaviourTest, AttachingTakesBackTheScaleOfTheSpawn) {
    Fixture f = MakeBall();
    RunFrames(1);
    f.ball->OnSpawn();
    const Ref<SceneObject> glove = SceneObject::Create("glove");
    // A parent scale other than one matters here: the local scale must stay 0.073, not be divided
    // by 3 to keep the world size.
    glove->SetLocalScale(Vector3(3, 3, 3));
    glove->SetPosition(Vector3(5, 1, 5));
    f.ball->AttachOtherTransform(glove);
    EXPECT_EQ(f.object->Parent(), glove);
    EXPECT_EQ(f.object->LocalScale(), Vector3(0.073f, 0.073f, 0.073f));
    EXPECT_EQ(f.object->Position(), Vector3(5, 1, 5));
    // A null target is ignored: the ball keeps its current parent and is not detached.
    f.ball->AttachOtherTransform(nullptr);
    EXPECT_EQ(f.object->Parent(), glove);
}

TEST_F(BallBehaviourTest, TheLauncherTurnsItsAnglesIntoAVelocity) {
    BallBalletSimulater launcher;
    launcher.SetShotParam(0, 0, 40);
    EXPECT_EQ(launcher.GetVelocity(), Vector3(0, 0, 20));
    // The speed is halved, 40 giving 20, and 90 in the second angle does not point straight up: it
    // adds a rise of 1.5 per unit forward before normalizing, about (0, 16.6, 11.1).
    launcher.SetShotParam(0, 90, 40);
    EXPECT_EQ(launcher.GetVelocity(), Vector3(0, 1.5f, 1).Normalized() * 20);
    launcher.SetShotParam(90, 0, 40);
    EXPECT_EQ(launcher.GetVelocity(), Vector3(20, 0, 0));
}

TEST_F(BallBehaviourTest, AThrowRecordStartsEmptyAndATargetLeavesTheFlightAlone) {
    ThrowballInfo info;
    EXPECT_FALSE(info.Thrower());
    EXPECT_FALSE(info.BallCatcher());
    EXPECT_EQ(info.ThrowBallBase(), ThrowBallBaseType::Relay);
    EXPECT_EQ(info.Throwing(), 25);
    EXPECT_EQ(info.ErrorType(), ThrowErrorType::None);

    // Set before the target, so that anything SetTarget overwrote would show up in the checks
    // below.
    info.SetStartPosition(Vector3(1, 1, 1));
    info.SetVelocity(Vector3(0, 3, 30));
    info.SetMinFrame(120);
    info.SetTarget(nullptr, nullptr, Vector3(19.4f, 0, 19.4f), Vector3(19, 1, 19), ThrowBallBaseType::First,
                   ThrowErrorType::Up, 70);
    EXPECT_EQ(info.StartPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(info.Velocity(), Vector3(0, 3, 30));
    EXPECT_EQ(info.MinFrame(), 120);
    EXPECT_EQ(info.ThrowBallBase(), ThrowBallBaseType::First);
    EXPECT_EQ(info.ErrorType(), ThrowErrorType::Up);
    EXPECT_EQ(info.Throwing(), 70);
    // MinFrame still holds 120 at this point, so the zero can only come from the reset.
    info.Reset();
    EXPECT_EQ(info.MinFrame(), 0);
    EXPECT_EQ(info.RealPosition(), Vector3::Zero);
}

}  // namespace
}  // namespace Korvex
