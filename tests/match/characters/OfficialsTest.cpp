#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerDefinition.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireAvatarSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using UmpireType = UmpireAvatarSkelton::UmpireAnimationType;

/// An animator asset that only holds the named bool and int parameters, in the umpire's idle state.
std::shared_ptr<Engine::AnimatorController> MakeParameters(const std::vector<std::string>& bools,
                                                           const std::vector<std::string>& ints = {}) {
    Engine::ControllerDefinition definition;
    definition.Parameters(Engine::ParameterType::Bool, bools);
    definition.Parameters(Engine::ParameterType::Int, ints);
    definition.State("Base Layer.Idle", Engine::ClipDefinition{.length = 1, .loop = true});
    definition.State("Base Layer.Signal", Engine::ClipDefinition{.length = 1, .loop = true});
    // No transitions are declared, so a parameter alone does not move the animator here; a body
    // gets to one of these states by being played there directly.
    definition.State("AddPoint6", Engine::ClipDefinition{.length = 1, .loop = true});
    definition.State("AddPoint7", Engine::ClipDefinition{.length = 1, .loop = true});
    return std::make_shared<Engine::AnimatorController>(std::move(definition));
}

// The reset check walks this whole list, so a signal added here must read false after a reset too.
const std::vector<std::string> kUmpireBools = {"Ready",   "StrikeL",  "StrikeR",   "StrikeOutL", "StrikeOutR",
                                               "BaseOut", "Foul",     "Safe",      "Ball",       "DelicateBall",
                                               "Walk",    "SideWalk", "TouchSafe", "TouchOut"};

class OfficialsTest : public ::Testing::EngineTest {
protected:
    template <class Controller, class Avatar>
    Ref<Controller> MakeBody(const char* name, std::shared_ptr<Engine::AnimatorController> asset) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        // Kept inactive until the animator has its asset and both components are added, so that
        // activation meets a complete body. The avatar is connected after that, and one frame runs
        // before a test uses the official.
        object->SetActive(false);
        m_Animator = object->AddComponent<Engine::Animator>();
        m_Animator->SetController(std::move(asset));
        const Ref<Avatar> avatar = object->AddComponent<Avatar>();
        const Ref<Controller> controller = object->AddComponent<Controller>();
        object->SetActive(true);
        controller->ConnectAvatar(avatar);
        RunFrames(1);
        return controller;
    }

    // Belongs to the body made last; a test that makes two officials can read the parameters of
    // the second one through it.
    Ref<Engine::Animator> m_Animator;
};

TEST_F(OfficialsTest, ThePlateUmpireSignalsByParameterAndRefusesAnUnknownSignal) {
    const Ref<UmpireControllerSkelton> umpire =
        MakeBody<UmpireControllerSkelton, UmpireAvatarSkelton>("Umpire", MakeParameters(kUmpireBools));
    const auto isSet = [&](const char* name) { return m_Animator->GetBool(name); };
    umpire->PlayReadyAnimation();
    umpire->PlayStrikeAnimation();
    umpire->PlayStrikeOutAnimation();
    umpire->PlayOutAnimation();
    umpire->PlayDelicateBallAnimation();
    umpire->PlayTouchSafeAnimation();
    // Without a batter the hand is a right-hander's.
    for (const char* name : {"Ready", "StrikeR", "StrikeOutR", "BaseOut", "DelicateBall", "TouchSafe"}) {
        EXPECT_TRUE(isSet(name)) << name;
    }
    for (const char* name : {"StrikeL", "StrikeOutL", "Foul", "Safe", "Ball", "TouchOut"}) {
        EXPECT_FALSE(isSet(name)) << name;
    }
    umpire->ResetReadyAnimation();
    EXPECT_FALSE(isSet("Ready"));

    // Idle is a state and not a signal, so asking for it is refused; the single call below logs
    // both of these errors.
    ExpectError("UmpireAnimationType is error");
    ExpectError("UmpireAnimationType = Idle");
    umpire->UmpireAvater()->PlayUmpireAnimation(UmpireType::Idle);

    umpire->ResetUmpire();
    for (const std::string& name : kUmpireBools) EXPECT_FALSE(m_Animator->GetBool(name)) << name;
    // The parameters are clear at once, while the state is checked after a frame has run.
    RunFrames(1);
    EXPECT_TRUE(m_Animator->CurrentState().IsName("Base Layer.Idle"));
}

TEST_F(OfficialsTest, TheSidestepForAFlyEndsBesideThePlateTurnedInward) {
    const Ref<UmpireControllerSkelton> umpire =
        MakeBody<UmpireControllerSkelton, UmpireAvatarSkelton>("Umpire", MakeParameters(kUmpireBools));
    umpire->Setup(BaseType::Home);
    // Set after Setup, so this is the place he steps aside from and the one that the reset below
    // has to bring back.
    umpire->Object().SetPosition(Vector3(0, 0, -1.5f));
    // Paths run on the play's frame counter.
    SceneObject::Create("InGameManagers")->AddComponent<InGameControlManager>()->StartFrameCount();
    umpire->MoveFly();
    // The flag is up from the request on, before he has moved, and drops when the walk has ended.
    EXPECT_TRUE(umpire->IsMoveFlyDisable());
    RunSeconds(0.4f);
    // He waits before he walks: at 0.4 s he has not moved at all, and by 0.7 s the walking signal
    // is on.
    EXPECT_EQ(umpire->Object().Position().x, 0);
    RunSeconds(0.3f);
    EXPECT_TRUE(m_Animator->GetBool("SideWalk"));
    EXPECT_TRUE(RunUntil([&] { return !umpire->IsMoveFlyDisable(); }, 5));
    EXPECT_NEAR(umpire->Object().Position().x, 1.3f, 0.01f);
    EXPECT_NEAR(umpire->Object().Position().z, -1.5f, 0.01f);
    EXPECT_FALSE(m_Animator->GetBool("SideWalk"));
    // Angles read from 0 up to 360, so 328 stands for 32 degrees the other way. From x = 1.3 that
    // faces him back toward x = 0.
    EXPECT_NEAR(umpire->Object().LocalEulerAngles().y, 360 - 32, 0.01f);

    // The next play puts him back.
    umpire->ResetUmpire();
    EXPECT_EQ(umpire->Object().LocalPosition(), Vector3(0, 0, -1.5f));
    EXPECT_NEAR(umpire->Object().LocalEulerAngles().y, 0, 0.01f);

    // An inactive umpire does not step aside.
    umpire->Object().SetActive(false);
    umpire->MoveFly();
    EXPECT_FALSE(umpire->IsMoveFlyDisable());
}

TEST_F(OfficialsTest, UmpiresTurnTowardTheBallInPlay) {
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    const Ref<InGameFieldManager> field = managers->AddComponent<InGameFieldManager>();
    const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
    field->SetBall(ballObject->AddComponent<BattingBallBehaviour>());
    // The plate umpire at the origin now has the ball along +x and the base umpire at (20, 0, 20)
    // has it along -z. They turn on the ground only: the ball's height of 1 m over 20 m would tilt
    // them by nearly 3 degrees, more than the 1 degree allowed below.
    ballObject->SetPosition(Vector3(20, 1, 0));
    const Ref<UmpireControllerSkelton> umpire =
        MakeBody<UmpireControllerSkelton, UmpireAvatarSkelton>("Umpire", MakeParameters(kUmpireBools));
    const Ref<BaseUmpireControllerSkelton> baseUmpire = MakeBody<BaseUmpireControllerSkelton, BaseUmpireAvatarSkelton>(
        "BaseUmpire", MakeParameters({"buSafe", "buOut", "buFoul", "buFair", "ready"}));
    baseUmpire->Object().SetPosition(Vector3(20, 0, 20));
    RunSeconds(0.5f);
    // At 540 degrees a second both have turned the quarter turn by now.
    EXPECT_NEAR(Vector3::Angle(umpire->Object().Forward(), Vector3(1, 0, 0)), 0, 1);
    EXPECT_NEAR(Vector3::Angle(baseUmpire->Object().Forward(), Vector3(0, 0, -1)), 0, 1);

    // After a foul signal the base umpire no longer follows the ball.
    baseUmpire->PlayBaseFoulAnimation();
    // The ball is now straight along +x from the base umpire, a quarter turn from where he faces,
    // so following it would show clearly. The plate umpire has to turn by about 27 degrees, which
    // proves that the ball did move for those who still watch it.
    ballObject->SetPosition(Vector3(40, 1, 20));
    RunSeconds(0.5f);
    EXPECT_NEAR(Vector3::Angle(baseUmpire->Object().Forward(), Vector3(0, 0, -1)), 0, 1);
    EXPECT_NEAR(Vector3::Angle(umpire->Object().Forward(), Vector3(40, 0, 20).Normalized()), 0, 1);
}

TEST_F(OfficialsTest, ABaseUmpireSignalsAndReturnsFromHisReadyStance) {
    const Ref<BaseUmpireControllerSkelton> umpire = MakeBody<BaseUmpireControllerSkelton, BaseUmpireAvatarSkelton>(
        "BaseUmpire", MakeParameters({"buSafe", "buOut", "buFoul", "buFair", "ready"}));
    umpire->PlayBaseReadyAnimation();
    EXPECT_TRUE(m_Animator->GetBool("ready"));
    umpire->PlayBaseReadyReturnAnimation();
    EXPECT_FALSE(m_Animator->GetBool("ready"));
    umpire->PlayBaseFoulAnimation();
    EXPECT_TRUE(m_Animator->GetBool("buFoul"));
    EXPECT_FALSE(umpire->IsLookAtBall());
    // Started so that the reset has a running fair check to end, besides the foul signal to clear
    // and the watching of the ball to restore.
    umpire->StartCheckingWhetherBeFair();
    umpire->ResetUmpire();
    EXPECT_FALSE(m_Animator->GetBool("buFoul"));
    EXPECT_TRUE(umpire->IsLookAtBall());
    EXPECT_FALSE(umpire->IsCheckingWhetherToBeFair());
}

TEST_F(OfficialsTest, AFoulBallIsDuckedOnlyWhenItsPathCrossesTheCoachAhead) {
    struct Case {
        Vector3 ball;
        Vector3 direction;
        bool hits;
    };
    // Measured on the ground, the cases place the limit at 1 m or more and below 1.3 m. Distance
    // alone does not decide: the last ball is 0.5 m from him but flies away, so he need not duck.
    const Vector3 coach(10, 0, 5);
    for (const Case& c : {
             Case{{14, 1, 5}, {-1, 0, 0}, true},      // straight at him
             Case{{14, 1, 6}, {-1, -0.5f, 0}, true},  // passing 1 m beside him
             Case{{14, 1, 6.3f}, {-1, 0, 0}, false},  // passing 1.3 m beside him
             Case{{14, 1, 6}, {1, 0, 0}, false},      // moving away
             Case{{10.5f, 1, 5}, {1, 0, 0}, false},   // already past him, inside the circle
         }) {
        EXPECT_EQ(CoacherControllerSkelton::CheckCircleRay(coach, c.ball, c.direction), c.hits)
            << c.ball.x << "," << c.ball.z;
    }
}

TEST_F(OfficialsTest, ACoachsCelebrationAndGesturesAreClearedByHisReset) {
    const Ref<CoacherControllerSkelton> coach = MakeBody<CoacherControllerSkelton, CoacherAvatarSkelton>(
        "Coacher",
        MakeParameters({"Standby", "Safe", "SupportRun", "SupportStop", "Discourage"}, {"AddPoint", "Avoid"}));
    coach->Setup(true);
    coach->SetAddPoint(true);
    // The same number is the parameter's value and the end of the state's name, AddPoint7, which
    // he plays a frame later. While he celebrates he does not look at the ball.
    EXPECT_EQ(m_Animator->GetInt("AddPoint"), 7);
    EXPECT_FALSE(coach->IsLookAtBall());
    RunFrames(1);
    EXPECT_TRUE(m_Animator->CurrentState().IsName("AddPoint7"));
    // Two more gestures are set on top of the celebration, so the reset has to clear the number
    // and the bools together and let him watch the ball again.
    coach->SetBoolStandby(true);
    coach->SetBoolDiscourage(true);
    coach->Reset();
    EXPECT_EQ(m_Animator->GetInt("AddPoint"), 0);
    EXPECT_FALSE(m_Animator->GetBool("Standby"));
    EXPECT_FALSE(m_Animator->GetBool("Discourage"));
    EXPECT_TRUE(coach->IsLookAtBall());
    EXPECT_FALSE(coach->IsStartCoachAnim());
}

}  // namespace
}  // namespace Korvex
