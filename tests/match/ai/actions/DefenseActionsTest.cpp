/*
 * Runs the fielder's defensive actions on a controller, avatar and animator, and checks on which
 * frame they start their motion, touch or release the ball, and complete. The usual path takes an
 * action from the AI master's pool, fills it with Setup, gives it to the fielder with ChangeAction
 * and steps the engine with RunFrames. Catch and give-up frames are absolute values of the shared
 * frame counter, so they are computed from Frame() just before Setup. Touches come back through
 * the event bus into touchFrames. A completed action stays current until a further step returns it
 * to the pool, which is why many checks are followed by one more frame.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Body.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/actions/defense/base/ActionDefenseBackupThrow.h"
#include "src/match/ai/actions/defense/base/ActionDefenseBaseTouch.h"
#include "src/match/ai/actions/defense/base/ActionDefenseCover.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatch.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchDiving.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchJump.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchSliding.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchTry.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchVerticalJump.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithBackRun.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithStop.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseChaseBall.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseRunCatchAndTurn.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseBackToPosition.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseChangeStaging.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseDecelerate.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseHaveNothingToDo.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReadyForReceiveThrow.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrow.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrowOnBase.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrowWithRun.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseAssistThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using namespace Korvex::AI;

/// One fielder on the fielders' animation asset, with the play's frame counter, the AI master's pool, the throw
/// record and the event bus. The bus is made after the fielder, so that a touch is raised in the step that makes it.
class DefenseActionsTest : public ::Testing::EngineTest {
protected:
    // Builds the scene in order. The fielder's object is inactive while the animator, the hand
    // bone, the avatar and the controller are added, so all of them are in place when it becomes
    // active. The avatar is connected after that, and the event manager comes last.
    void SetUp() override {
        // About 3.5 m/s for a fielder without a player.
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>()->SetConfig(
            ConfigInfo::ConfigParameter::Runner_RunningSpeed, {0, 100, 5, 9});
        // Frame() reads this counter, and the tests derive their catch and release frames from it,
        // so it has to be running before the first action is ordered.
        controls->StartFrameCount();
        master->Setup();
        object->SetActive(false);
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build()));
        SceneObject::Create("RightHand", SceneObject::Create("Hips", object))->SetLocalPosition({0.3f, 1.5f, 0});
        avatar = object->AddComponent<DefenseAvatarSkelton>();
        fielder = object->AddComponent<DefenseControllerSkelton>();
        object->SetActive(true);
        fielder->ConnectAvatar(avatar);
        fielder->UnitMove()->Setup(fielder);
        events = SceneObject::Create("Events")->AddComponent<InGameEventManager>();
        events->SetEventCallback(InGameEventManager::EventType::Catch,
                                 [this](const std::shared_ptr<InGameEventManager::EventArgs>&) {
                                     // Stores the frame of the touch, not just a count. Comparing
                                     // the list with {catchFrame} then proves two things at once:
                                     // there was one touch, and it came on that frame.
                                     touchFrames.push_back(controls->FrameCounter());
                                 });
        // One frame passes before the test body, which may ask about the body's state at once, as
        // the run stop test does when it asserts that the avatar is idling.
        RunFrames(1);
    }

    int Frame() const { return controls->FrameCounter(); }

    // These initialisers run in declaration order when the fixture is constructed, so the counter,
    // the pool, the throw record and the bare fielder object exist before SetUp. The Refs without
    // an initialiser are filled by SetUp.
    Ref<InGameControlManager> controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<InGameAIMaster> master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
    Ref<InGameTeamMaster> team = SceneObject::Create("Team")->AddComponent<InGameTeamMaster>();
    Ref<SceneObject> object = SceneObject::Create("Fielder");
    Ref<Engine::Animator> animator;
    Ref<DefenseAvatarSkelton> avatar;
    Ref<DefenseControllerSkelton> fielder;
    Ref<InGameEventManager> events;
    std::vector<int> touchFrames;
};

TEST_F(DefenseActionsTest, ARunEndsWhereItsPathEndsAndGoesBackToThePoolAfterItsLastStep) {
    // Taken before the first GetAction, so it is the full stock: one less while the run is out,
    // and the same number again once the context has given it back.
    const int stock = master->GetPool().FreeCount(ActionID::DefenseRunToTarget);
    auto* run = master->GetAction<ActionDefenseRunToTarget>();
    // The target (3, 0, 4) is 5 m from the start by the 3-4-5 triangle. The 5.0f after it is the
    // top speed, which the run has to build up to.
    run->Setup(fielder, Vector3(3, 0, 4), 5.0f, RunSide::Center, ActionDefenseRunToTarget::LookTarget::None);
    fielder->ChangeAction(run);
    EXPECT_EQ(fielder->CurrentActionID(), ActionID::DefenseRunToTarget);
    EXPECT_TRUE(run->IsActive());
    EXPECT_EQ(master->GetPool().FreeCount(ActionID::DefenseRunToTarget), stock - 1);

    int steps = 0;
    // The limit of 300 steps, about four times the expected length, turns a run that does not end
    // into a failed assertion instead of an endless loop.
    while (!run->IsCompleted() && steps < 300) {
        RunFrames(1);
        ++steps;
    }
    ASSERT_TRUE(run->IsCompleted());
    // 5 m from a standstill at 10 m/s^2 up to 5 m/s: 1.25 m in 30 steps, then 3.75 m in 45.
    EXPECT_NEAR(steps, 76, 2);
    EXPECT_NEAR(InGameExtension::HorizontalLength(fielder->CurrentPosition(), Vector3(3, 0, 4)), 0.0f, 0.05f);
    // The context ends the completed action at its next step and gives it back.
    EXPECT_EQ(fielder->CurrentActionID(), ActionID::DefenseRunToTarget);
    RunFrames(1);
    EXPECT_EQ(fielder->CurrentActionID(), ActionID::None);
    // The pointer is read after the action has gone back, just to see that it is inactive. From
    // here on the pool may hand the same object out again, so a new action is fetched below.
    EXPECT_TRUE(run->IsInactive());
    EXPECT_EQ(master->GetPool().FreeCount(ActionID::DefenseRunToTarget), stock);

    // A target nearer than 0.1 m is reached at once, without a step of movement.
    const Vector3 here = fielder->CurrentPosition();
    auto* near = master->GetAction<ActionDefenseRunToTarget>();
    near->Setup(fielder, here + Vector3(0.05f, 0, 0), 5.0f, RunSide::Center,
                ActionDefenseRunToTarget::LookTarget::None);
    fielder->ChangeAction(near);
    // No frame has run since ChangeAction, so the distance test belongs to the start of the
    // action: 0.05 m is under the 0.1 m limit and the run completes there.
    EXPECT_TRUE(near->IsCompleted());
    EXPECT_FALSE(fielder->IsMoving());
    // One step lets the context drop the completed action. The second would reveal any movement
    // left over from it.
    RunFrames(2);
    EXPECT_EQ(fielder->CurrentPosition(), here);
    EXPECT_EQ(fielder->CurrentActionID(), ActionID::None);
}

// A run stop is a lock on the fielder: while it is current and the body has not come to rest,
// CanTransAction refuses the next action. The two halves order it from idling and from a run.
TEST_F(DefenseActionsTest, ARunStopHoldsOffTheNextActionUntilTheBodyIdles) {
    // Ordered while idling, it is over at once.
    ASSERT_TRUE(avatar->IsPlayingIdle());
    auto* idle = master->GetAction<ActionDefenseRunStop>();
    idle->Setup(fielder);
    fielder->ChangeAction(idle);
    EXPECT_TRUE(idle->IsCompleted());
    EXPECT_TRUE(fielder->CanTransAction());
    RunFrames(1);

    avatar->PlayMove(5.0f);
    // Puts the animator straight into the run state and evaluates it with a step of zero length.
    // The avatar then reports running although no frame has passed, so the stop below really
    // begins from a run.
    animator->Play(DefenseAvatarSkelton::Hash_Run, 0.0f);
    animator->Step(0.0f);
    ASSERT_TRUE(avatar->IsPlayingRun());
    auto* stop = master->GetAction<ActionDefenseRunStop>();
    stop->Setup(fielder);
    fielder->ChangeAction(stop);
    int steps = 0;
    // Follows the body's own idle state and not the action's completion, because the lock has to
    // last as long as the motion is visible. The limit of 200 is well beyond a motion of one
    // second, or 60 steps.
    while (!avatar->IsPlayingIdle() && steps < 200) {
        EXPECT_FALSE(fielder->CanTransAction()) << steps;
        RunFrames(1);
        ++steps;
    }
    // The stop motion lasts a second.
    EXPECT_GE(steps, MotionDefine::FrameFromRunStopToRun());
    // The body may idle one step before the action notices it, so completion and the freed lock
    // are required after one more step.
    RunFrames(1);
    EXPECT_TRUE(stop->IsCompleted());
    EXPECT_TRUE(fielder->CanTransAction());
}

TEST_F(DefenseActionsTest, AStandingCatchStartsItsMotionBackFromTheCatchFrameAndTouchesTheBallOnIt) {
    // One case gives the height of the ball above the fielder's position, the motion that sets the
    // timing, and the height the body shows. So 1.0 gives a middle catch, 0.3 a low one and 1.8 a
    // high one, while the catcher at 0.3 keeps the timing of the low motion but shows the high
    // catch.
    struct Case {
        RoleType role;
        float height;
        CatchMotionKind motion;
        CatchHeight bodyHeight;
    };
    // The catcher's body has only the high standing catch, whatever the motion.
    const Case cases[] = {
        {RoleType::Second, 1.0f, CatchMotionKind::CatchStopMiddle, CatchHeight::Middle},
        {RoleType::Second, 0.3f, CatchMotionKind::CatchStopLow, CatchHeight::Low},
        {RoleType::Catcher, 0.3f, CatchMotionKind::CatchStopLow, CatchHeight::High},
        {RoleType::Short, 1.8f, CatchMotionKind::CatchStopHigh, CatchHeight::High},
    };
    for (const Case& c : cases) {
        touchFrames.clear();
        fielder->SetMyRole(c.role);
        const Vector3 stand = fielder->CurrentPosition();
        const int catchFrame = Frame() + 40;
        auto* action = master->GetAction<ActionDefenseCatchWithStop>();
        action->Setup(fielder, stand + Vector3(0, c.height, 0.5f), stand + Vector3(0.05f, 0, 0), catchFrame,
                      CatchErrorType::None);
        fielder->ChangeAction(action);
        // Held by reference, so that CurrentStep in the loop below shows the live state of the
        // action after each frame.
        const ActionElementDefensePlayCatch& element = action->Element();
        // The motion is timed backwards from the ball: its own catch frame must coincide with the
        // play's. A motion that catches on its 10th frame would have to start 10 frames before
        // catchFrame, and its end is then counted from that start, not from the catch.
        const int start = catchFrame - MotionDefine::CatchFrame(c.motion);
        EXPECT_EQ(element.MotionKind(), c.motion);
        EXPECT_EQ(element.Height(), c.bodyHeight);
        EXPECT_EQ(element.FramePlayCatchMotion(), start);
        EXPECT_EQ(element.FrameEndCatchMotion(), start + MotionDefine::CatchEndFrame(c.motion));

        int completedAt = -1;
        while (completedAt < 0 && Frame() < catchFrame + 100) {
            // Asked before each step, so the fielder must stay locked through the wait, the catch
            // and the rest of the motion, up to the frame that completes the action.
            EXPECT_FALSE(fielder->CanTransAction());
            RunFrames(1);
            // An equality of two conditions, so it fails both ways: leaving WaitIn a frame early
            // is as wrong as still waiting on the start frame itself.
            EXPECT_EQ(element.CurrentStep() != ActionElementDefensePlayCatch::Step::WaitIn, Frame() >= start)
                << EnumName(c.motion) << " at " << Frame();
            if (action->IsCompleted()) completedAt = Frame();
        }
        EXPECT_EQ(touchFrames, std::vector<int>{catchFrame}) << EnumName(c.motion);
        // The touch does not end the action. It runs on until the motion's end frame, counted from
        // the same start.
        EXPECT_EQ(completedAt, start + MotionDefine::CatchEndFrame(c.motion)) << EnumName(c.motion);
        EXPECT_TRUE(fielder->CanTransAction());
        // Lets the context give the completed action back before the next case changes the role
        // and orders another catch.
        RunFrames(1);
    }
}

TEST_F(DefenseActionsTest, ARunningCatchTakesItsSideFromTheRunAndTheBallMirroredForALeftHander) {
    using Side = CatchSide;
    struct Case {
        Vector3 run;
        Vector3 ball;
        // The expected sides for a right-handed and a left-handed fielder, matching the false and
        // true passed below. The two hand sides swap between them, while the centre stays the
        // centre.
        Side right;
        Side left;
    };
    // The vectors are directions of travel, so a ball coming straight at the runner has the
    // opposite sign. Reversed, (-0.6, 0, -0.8) has a dot product of 0.8 with the run, about 37
    // degrees off, and counts as the centre. (0.8, 0, -0.6) gives 0.6, about 53 degrees, and is
    // caught at the side.
    const Case cases[] = {
        // Standing on the spot: no direction, so neither test holds.
        {Vector3::Zero, Vector3(0, 0, -1), Side::DominantHand, Side::NonDominantHand},
        // Running straight into the ball.
        {Vector3(0, 0, 1), Vector3(0, 0, -1), Side::Center, Side::Center},
        {Vector3(0, 0, 1), Vector3(-0.6f, 0, -0.8f), Side::Center, Side::Center},
        // Wider than 45 degrees: by the side the ball passes.
        {Vector3(0, 0, 1), Vector3(-1, 0, 0), Side::DominantHand, Side::NonDominantHand},
        {Vector3(0, 0, 1), Vector3(1, 0, 0), Side::NonDominantHand, Side::DominantHand},
        {Vector3(0, 0, 1), Vector3(0.8f, 0, -0.6f), Side::NonDominantHand, Side::DominantHand},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActionDefenseCatch::DecideCatchSide(c.run, c.ball, false), c.right) << c.ball.x << "," << c.ball.z;
        EXPECT_EQ(ActionDefenseCatch::DecideCatchSide(c.run, c.ball, true), c.left) << c.ball.x << "," << c.ball.z;
    }
    EXPECT_EQ(ActionDefenseCatch::GetMotionKind(CatchHeight::Low, Side::DominantHand),
              CatchMotionKind::RunCatchDominantHandLow);
    EXPECT_EQ(ActionDefenseCatch::GetMotionKind(CatchHeight::High, Side::NonDominantHand),
              CatchMotionKind::RunCatchNonDominantHandHigh);
    // A ball to be picked up from the front has a motion of its own, outside the grid of hand side
    // and height used by the two checks above.
    EXPECT_EQ(ActionDefenseCatch::GetMotionKind(CatchHeight::PickUp, Side::Center), CatchMotionKind::PickUp);
    // The back side falls back to the middle centre motion even when the height asked for is High,
    // so callers cannot expect the height to survive in the motion.
    EXPECT_EQ(ActionDefenseCatch::GetMotionKind(CatchHeight::High, Side::Back), CatchMotionKind::RunCatchCenterMiddle);
}

TEST_F(DefenseActionsTest, AThrowFillsTheRecordAndTheBallLeavesOnTheMotionsReleaseFrame) {
    // Without a throw solver the release ends the throw, so the record shows the frame of the release; the test then
    // takes the ball out of the hand as the launch would.
    AllowError("Failed to StartThrow");
    const Ref<DefenseControllerSkelton> receiver =
        SceneObject::Create("Receiver")->AddComponent<DefenseControllerSkelton>();
    const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
    ballObject->AddComponent<Engine::Body>();
    const Ref<BattingBallBehaviour> ball = ballObject->AddComponent<BattingBallBehaviour>();
    field->SetBall(ball);
    fielder->OnStartSupervised();
    // The step throw from the centre plays the plain throw's motion.
    const std::pair<ThrowMotionKind, ThrowMotionKind> throws[] = {
        {ThrowMotionKind::Normal, ThrowMotionKind::Normal},
        {ThrowMotionKind::StepCenter, ThrowMotionKind::Normal},
        {ThrowMotionKind::QuickNonDominantHand, ThrowMotionKind::QuickNonDominantHand},
    };
    for (const auto& [motion, played] : throws) {
        // Each round begins with the ball in this fielder's hand, since the round before took it
        // out at the release. The assertion stops the test if the hand-over did not work.
        ball->OnCatch(object);
        ASSERT_TRUE(fielder->IsCatched());
        const Vector3 target(20, 1, 20);
        const int minFrame = Frame() + 90;
        auto* action = master->GetAction<ActionDefenseThrow>();
        action->Setup(fielder, target, RoleType::First, minFrame, ThrowBallBaseType::First, motion);
        fielder->ChangeAction(action);
        // Read straight after ChangeAction with no frame run: starting the action is what fills
        // the throw record, with the minimum frame, the base and the target passed on unchanged.
        EXPECT_EQ(team->ThrowInfo().MinFrame(), minFrame);
        EXPECT_EQ(team->ThrowInfo().ThrowBallBase(), ThrowBallBaseType::First);
        EXPECT_EQ(team->ThrowInfo().RealPosition(), target);
        // The element keeps the motion that was asked for, even where the body plays another. That
        // is why the release frame below is looked up with the played motion, but the facing with
        // the requested one.
        EXPECT_EQ(action->Element().MotionKind(), motion);
        // The starting state names the receiver right after the hand-over.
        team->ThrowInfo().SetBallCatcher(receiver);
        int releasedAt = -1;
        for (int step = 1; step <= 200 && !action->IsCompleted(); ++step) {
            RunFrames(1);
            // The test calls UpdateMe itself, once after each frame and before looking for the
            // release, so a release in either call is counted in the same step.
            fielder->UpdateMe();
            // The reservation is cleared when the ball leaves, which makes it the marker of the
            // release. The test on releasedAt keeps the first such step and lets the block run
            // once per throw.
            if (releasedAt < 0 && !team->IsReservedToThrow()) {
                releasedAt = step;
                ball->IsCatch = false;
                // By then the body has turned to face the way the motion throws toward the target.
                const Vector3 facing = ActionElementDefenseThrow::FacingAtRelease(
                    InGameExtension::HorizontalDirection(fielder->CurrentPosition(), target), motion, false);
                // A dot product of 0.99 allows the body to be about 8 degrees off the wanted
                // direction.
                EXPECT_GT(Vector3::Dot(avatar->BodyDirection(), facing), 0.99f) << EnumName(motion);
            }
            // Both conditions are needed for the end: the ball must have left, and the throwing
            // motion must have played out. Checked on every step, this catches an action that ends
            // at the release as well as one that lingers after the motion.
            EXPECT_EQ(action->IsCompleted(), releasedAt > 0 && !avatar->IsPlayingThrow()) << step;
        }
        // The motion starts in the action's first step, after that step's animation, so the release comes the
        // motion's frames after that step.
        EXPECT_EQ(releasedAt, MotionDefine::ThrowFrame(played) + 1) << EnumName(motion);
        EXPECT_TRUE(action->IsCompleted()) << EnumName(motion);
        RunFrames(1);
        fielder->UpdateMe();
        EXPECT_EQ(fielder->CurrentActionID(), ActionID::None);
    }
}

TEST_F(DefenseActionsTest, ADivingTryDivesOnlyWithinReachWhenItsGiveUpMotionIsDue) {
    // The give-up motion is due at the first step, before the run has moved him: (2.2 + 3) m is the reach.
    for (const auto& [distance, dives] : {std::pair{5.1f, true}, std::pair{5.3f, false}}) {
        fielder->SetPosition(Vector3(0, 0, 0));
        // The motion starts its own catch frame before giveUpFrame, which leaves Frame() + 1, the
        // very next frame to run. The distance is therefore still the full 5.1 or 5.3 m when it is
        // compared with the reach of 5.2 m.
        const int giveUpFrame = Frame() + 1 + MotionDefine::TryCatchFrame(TryCatchMotionKind::Diving);
        auto* action = master->GetAction<ActionDefenseCatchTry>();
        action->Setup(fielder, Vector3(0, 0, distance), giveUpFrame, TryCatchMotionKind::Diving);
        fielder->ChangeAction(action);
        // This equals the start of the motion plus its whole length, here Frame() + 1 +
        // TryCatchEndFrame. The end is the same whether he dives or not.
        EXPECT_EQ(action->EndFrame(), giveUpFrame + MotionDefine::TryCatchEndFrame(TryCatchMotionKind::Diving) -
                                          MotionDefine::TryCatchFrame(TryCatchMotionKind::Diving));
        RunFrames(1);
        EXPECT_EQ(action->CurrentStep(), ActionDefenseCatchTry::Step::CheckEnd);
        // A dive stops the run; out of reach he runs on along his path.
        EXPECT_EQ(fielder->IsMoving(), !dives) << distance;
        EXPECT_FALSE(fielder->CanTransAction());
        // Stops on EndFrame itself: the action must be incomplete on the frames before it and
        // complete on it.
        while (Frame() < action->EndFrame()) {
            EXPECT_FALSE(action->IsCompleted()) << Frame();
            RunFrames(1);
        }
        EXPECT_TRUE(action->IsCompleted());
        // A try raises no catch event, not even the dive within reach.
        EXPECT_TRUE(touchFrames.empty());
        RunFrames(1);
    }
    // The side of a dive: toward the catch point, mirrored for a left-hander; straight ahead counts as the
    // throwing-hand side.
    EXPECT_EQ(DiveSide(Vector3(0, 0, 5), Vector3(0, 0, 0), false), RunSide::DominantHand);
    EXPECT_EQ(DiveSide(Vector3(0, 0, 5), Vector3(0, 0, 0), true), RunSide::NonDominantHand);
    // A catch point 1 m toward negative x lies on a right-hander's non-throwing side, so both
    // results change places compared with the point straight ahead.
    EXPECT_EQ(DiveSide(Vector3(-1, 0, 5), Vector3(0, 0, 0), false), RunSide::NonDominantHand);
    EXPECT_EQ(DiveSide(Vector3(-1, 0, 5), Vector3(0, 0, 0), true), RunSide::DominantHand);
}

TEST_F(DefenseActionsTest, ATagWaitsOutItsReachAndTheCatcherTagsARunnerOffThePlateOut) {
    SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    const Ref<RunnerControllerSkelton> runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
    runner->OnSpawn();
    // Makes sure of the premise: the runner is in play when the tag starts, and the out comes from
    // the tag.
    ASSERT_TRUE(runner->IsAlive());
    AllowError("[Ava:r]Fatal Error");  // the runner has no body to play his slide-out
    fielder->SetMyRole(RoleType::Catcher);
    // No bases are laid out, so the plate is at the origin. At (10, 0, 10) the catcher and the
    // runner are about 14 m away from it, and the runner cannot count as being on the plate.
    fielder->SetPosition(Vector3(10, 0, 10));
    runner->SetPosition(Vector3(10.3f, 0, 10));  // within the tag's widened reach from the first frame
    auto* tag = master->GetAction<ActionDefenseBaseTouch>();
    tag->Setup(fielder, runner);
    fielder->ChangeAction(tag);
    // The widened reach is in force as soon as the action starts, before any frame has run.
    EXPECT_FLOAT_EQ(fielder->CollisionExpanding(), ActionDefenseBaseTouch::COLLISION_EXPANDING);
    // The runner is within reach all along, so the waiting time is what holds the tag back. The
    // step EnableTouchFrame itself is still too early, and the tag is made on the one after it.
    for (int step = 1; step <= ActionDefenseBaseTouch::EnableTouchFrame; ++step) {
        RunFrames(1);
        EXPECT_NE(tag->CurrentStep(), ActionDefenseBaseTouch::Step::After) << step;
    }
    RunFrames(1);
    EXPECT_EQ(tag->CurrentStep(), ActionDefenseBaseTouch::Step::After);
    // The avatar's integer parameter selects how the motion finishes, here the one for an out.
    EXPECT_EQ(avatar->GetAnimParamInt(DefenseAvatarSkelton::ParamInt_BaseCatchTouchOutKind),
              static_cast<int>(BaseCatchTouchOutKind::Out));
    // The finish of the motion, then the end.
    RunFrames(ActionDefenseBaseTouch::AfterTime);
    // AfterTime frames after the tag the action is still running, and the next frame ends it.
    // Together with the frame after that, this pins the whole length of the finish.
    EXPECT_FALSE(tag->IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(tag->IsCompleted());
    RunFrames(1);
    EXPECT_EQ(fielder->CurrentActionID(), ActionID::None);
    // The reach has to be reset when the action ends, or the fielder would keep the tag's widened
    // reach in whatever he does next.
    EXPECT_FLOAT_EQ(fielder->CollisionExpanding(), 0.0f);
}

TEST_F(DefenseActionsTest, ReceiversReportTheCatchOfAThrowOnItsFrameAndEndOnceTheBallIsTheirs) {
    const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
    ballObject->AddComponent<Engine::Body>();
    const Ref<BattingBallBehaviour> ball = ballObject->AddComponent<BattingBallBehaviour>();
    ball->SetBalls(SceneObject::Create("Flight")->AddComponent<Ball>(),
                   SceneObject::Create("DryRun")->AddComponent<Ball>());
    field->SetBall(ball);
    // The throw gives the receivers a ball in flight. Their catch frames below are picked from the
    // frame counter and are not worked out from this path.
    ball->Throw(Vector3(0, 1.5f, 30), Vector3(0, 4, -12), false);
    // The bus has no catch handler here: the test puts the ball in the glove as the handler would.
    events->SetEventCallback(InGameEventManager::EventType::Catch,
                             [this, ball](const std::shared_ptr<InGameEventManager::EventArgs>&) {
                                 touchFrames.push_back(controls->FrameCounter());
                                 ball->OnCatch(object);
                             });

    // The relay man runs 2 m to his point, arrives well before the throw and waits for it there.
    fielder->SetPosition(Vector3(0, 0, 0));
    // At about 3.5 m/s the 2 m take some 35 frames plus the time to get up to speed, so 80 frames
    // leave him a wait at his point.
    const int catchFrame = Frame() + 80;
    auto* relay = master->GetAction<ActionDefenseReceiveThrow>();
    relay->Setup(fielder, Vector3(0, 0, 2), catchFrame);
    fielder->ChangeAction(relay);
    EXPECT_FALSE(fielder->CanTransAction());
    while (Frame() < catchFrame) {
        // Arriving does not end the action. He is long at his point and must still hold it until
        // the throw has been caught.
        EXPECT_FALSE(relay->IsCompleted()) << Frame();
        RunFrames(1);
    }
    EXPECT_TRUE(relay->IsMoveEnd());
    EXPECT_NEAR(InGameExtension::HorizontalLength(fielder->CurrentPosition(), Vector3(0, 0, 2)), 0.0f, 0.05f);
    EXPECT_EQ(touchFrames, std::vector<int>{catchFrame});
    // The touch put the ball into his hand through the callback. The action sees that one step
    // later and completes, and the step after that gives it back.
    RunFrames(1);
    EXPECT_TRUE(relay->IsCompleted());
    RunFrames(1);
    EXPECT_EQ(fielder->CurrentActionID(), ActionID::None);

    // On the run: the catch is reported on its frame, the action ends one step later and then runs him on to the
    // base. A ball already held by somebody else is never reported.
    ball->IsCatch = false;
    touchFrames.clear();
    const int runCatch = Frame() + 40;
    auto* onRun = master->GetAction<ActionDefenseReceiveThrowWithRun>();
    onRun->Setup(fielder, BaseType::Second, runCatch, fielder->CurrentPosition() + Vector3(0, 0, 3), CatchSide::Center);
    fielder->ChangeAction(onRun);
    // The motion starts early by its own catch frame, as in the standing catch, so that the hand
    // meets the ball on runCatch.
    EXPECT_EQ(onRun->CatchPlayFrame(), runCatch - MotionDefine::CatchFrame(CatchMotionKind::RunCatchCenterMiddle));
    while (!onRun->IsCompleted() && Frame() < runCatch + 10) RunFrames(1);
    EXPECT_EQ(touchFrames, std::vector<int>{runCatch});
    EXPECT_EQ(Frame(), runCatch + 1);
    EXPECT_TRUE(fielder->IsMoving());
}

TEST_F(DefenseActionsTest, CoversStandOffTheRunnersPathAndABackupOfAThrowHomeRunsRoundTheFirstBaseSide) {
    // Without bases laid out every base point is the origin.
    SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    constexpr float r = 0.4f;
    // For First the cover stands 0.2 m further out than the radius: -0.2 - 0.4 = -0.6 on x. Second
    // and Third use the radius alone, on z and on x, and Home is expected 0.5 m up the field.
    EXPECT_EQ(ActionDefenseCover::CoverPoint(BaseType::First, r), Vector3(-0.2f - r, 0, 0));
    EXPECT_EQ(ActionDefenseCover::CoverPoint(BaseType::Second, r), Vector3(0, 0, r));
    EXPECT_EQ(ActionDefenseCover::CoverPoint(BaseType::Third, r), Vector3(r, 0, 0));
    EXPECT_EQ(ActionDefenseCover::CoverPoint(BaseType::Home, r), Vector3(0, 0, 0.5f));

    const Vector3 from(20, 0, 20);
    const Vector3 behind(0, 0, -6);
    const std::vector<BuildSplineData> home = ActionDefenseBackupThrow::WayPoints(from, behind, BaseType::Home, {});
    // Start, way point and end. A throw home gets a point in the middle, which keeps the path from
    // cutting straight across to the spot behind the plate.
    ASSERT_EQ(home.size(), 3u);
    EXPECT_EQ(home[0].Position, from);
    // The start heads for the final spot and not for the way point: (-20, 0, -26) normalised is
    // about (-0.61, 0, -0.79). The curve then bends toward the middle point.
    EXPECT_EQ(home[0].Forward, (behind - from).Normalized());
    EXPECT_EQ(home[1].Position, ActionDefenseBackupThrow::m_HomeWayPoint);
    // He passes the way point running toward negative z, past the plate's line, and turns round at
    // the end to face the field again.
    EXPECT_EQ(home[1].Forward, Vector3::Back);
    EXPECT_FLOAT_EQ(home[1].Strength(), 2.0f);
    EXPECT_EQ(home[2].Position, behind);
    EXPECT_EQ(home[2].Forward, Vector3::Forward);  // facing the base from behind it
    EXPECT_FLOAT_EQ(home[2].Strength(), 0.6f);
    // For a throw to First there is no way point, just the start and the end.
    EXPECT_EQ(ActionDefenseBackupThrow::WayPoints(from, Vector3(30, 0, 10), BaseType::First, {27, 0, 0}).size(), 2u);
}

TEST_F(DefenseActionsTest, EveryActionPlaysOnTheFieldersBodyAndEndsUnlessItIsAStandBy) {
    // Every trigger, parameter and state an action asks of the body must exist on the fielders' asset: a missing one
    // is an error in the log, which fails the test.
    const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
    ballObject->AddComponent<Engine::Body>();
    const Ref<BattingBallBehaviour> ball = ballObject->AddComponent<BattingBallBehaviour>();
    ball->SetBalls(SceneObject::Create("Flight")->AddComponent<Ball>(),
                   SceneObject::Create("DryRun")->AddComponent<Ball>());
    field->SetBall(ball);
    ball->Throw(Vector3(0, 1.5f, 30), Vector3(0, 4, -12), false);
    const Ref<RunnerControllerSkelton> runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
    runner->SetPosition(Vector3(30, 0, 30));
    using Make = std::function<IActionEntity*(int now)>;
    // Targets shared by the cases: one straight ahead on the ground, the other off to the side and
    // 1 m up, about 2.2 m away on the ground.
    const Vector3 ahead(0, 0, 3);
    const Vector3 side(2, 1, 1);
    struct Case {
        const char* name;
        // Receives the current frame when the case is run, not when the table is built. Catch
        // frames such as now + 40 would otherwise be in the past by the time the later cases
        // start.
        Make make;
        // False for the stand-by actions, which last until something replaces them: the plain
        // stand-by, the cover and the readiness for a throw.
        bool ends;
    };
    const std::vector<Case> cases = {
        {"decelerate",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseDecelerate>();
             a->Setup(fielder, 10);
             return a;
         },
         true},
        {"back",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseBackToPosition>();
             a->Setup(fielder, false);
             return a;
         },
         true},
        {"turn back",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseBackToPosition>();
             a->Setup(fielder, true);
             return a;
         },
         true},
        {"stand by",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseHaveNothingToDo>();
             a->Setup(fielder, true);
             return a;
         },
         false},
        {"staging",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseChangeStaging>();
             a->Setup(fielder, Vector3(-8, 0, 4));
             return a;
         },
         true},
        {"catch",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatch>();
             a->Setup(fielder, side, side, now + 40, CatchHeight::Low, CatchErrorType::None);
             return a;
         },
         true},
        {"over the shoulder",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseRunCatchAndTurn>();
             a->Setup(fielder, side, side, now + 40, CatchErrorType::None);
             return a;
         },
         true},
        {"back run",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchWithBackRun>();
             a->Setup(fielder, ahead, now + 70, CatchErrorType::None);
             return a;
         },
         true},
        {"dive",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchDiving>();
             a->Setup(fielder, side, now + 30, CatchErrorType::None);
             return a;
         },
         true},
        {"jump",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchJump>();
             a->Setup(fielder, side, now + 30, CatchErrorType::None);
             return a;
         },
         true},
        {"slide",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchSliding>();
             a->Setup(fielder, ahead, ahead + ahead, now + 40, CatchErrorType::None);
             return a;
         },
         true},
        {"try stop",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchTry>();
             a->Setup(fielder, ahead, now + 30, TryCatchMotionKind::Stop);
             return a;
         },
         true},
        {"try",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchTry>();
             // A target 30 m off in 30 frames is far out of reach: at about 3.5 m/s he covers less
             // than 2 m in that half second. The action must end all the same.
             a->Setup(fielder, Vector3(0, 0, 30), now + 30, TryCatchMotionKind::Try);
             return a;
         },
         true},
        {"catcher try",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchTry>();
             a->Setup(fielder, ahead, now + 30, TryCatchMotionKind::CatcherTry);
             return a;
         },
         true},
        {"vertical jump",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseCatchVerticalJump>();
             a->Setup(fielder, side, ahead, now + 20, now + 50);
             return a;
         },
         true},
        {"chase",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseChaseBall>();
             a->Setup(fielder, RoleType::Unassigned);
             return a;
         },
         true},
        {"feint",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseThrowFeint>();
             a->Setup(fielder, ahead, false);
             return a;
         },
         true},
        {"feint from the relay",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseThrowFeint>();
             a->Setup(fielder, ahead, true);
             return a;
         },
         true},
        {"assist",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseAssistThrow>();
             a->Setup(fielder, side, fielder->CurrentPosition(), now + 70, RoleType::First, ThrowBallBaseType::First,
                      ahead);
             return a;
         },
         true},
        {"cover",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseCover>();
             a->Setup(fielder, BaseType::Second);
             return a;
         },
         false},
        {"tag",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseBaseTouch>();
             a->Setup(fielder, runner);
             return a;
         },
         true},
        {"backup",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseBackupThrow>();
             a->Setup(fielder, Vector3(0, 0, -5), BaseType::Home);
             return a;
         },
         true},
        {"ready",
         [&](int) {
             auto* a = master->GetAction<ActionDefenseReadyForReceiveThrow>();
             a->Setup(fielder, ahead, RunSide::Center);
             return a;
         },
         false},
        {"force at first",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseReceiveThrowOnBase>();
             // The flag marks a force play, which is given no runner. The tag play at second
             // passes false and the runner to be tagged.
             a->Setup(fielder, side, fielder->CurrentPosition(), BaseType::First, true, now + 40, nullptr);
             return a;
         },
         true},
        {"tag play at second",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseReceiveThrowOnBase>();
             a->Setup(fielder, side, fielder->CurrentPosition(), BaseType::Second, false, now + 40, runner);
             return a;
         },
         true},
        {"run to first",
         [&](int now) {
             auto* a = master->GetAction<ActionDefenseReceiveThrowWithRun>();
             a->Setup(fielder, BaseType::First, now + 40, ahead, CatchSide::DominantHand);
             return a;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the ball and puts the fielder back at the origin, where the fixed targets in the
        // table are measured from.
        ball->IsCatch = false;
        fielder->SetPosition(Vector3::Zero);
        IActionEntity* action = c.make(Frame());
        fielder->ChangeAction(action);
        // Stops on the step that completes the action, one step before it would go back to the
        // pool, so its state can still be read below. A stand-by uses up all 400 steps and must
        // still be incomplete.
        for (int step = 0; step < 400 && !action->IsCompleted(); ++step) RunFrames(1);
        EXPECT_EQ(action->IsCompleted(), c.ends);
        // Empties the fielder's slot whichever way the case went. A stand-by would otherwise still
        // be current when the next case orders its action.
        fielder->ChangeAction(nullptr);
        fielder->EndAction();
        RunFrames(1);
    }
}

// These are static functions of directions, heights and motion kinds, so the test needs no
// fixture, no scene and no frames.
TEST(DefenseActionGeometryTest, ThrowsFaceTheirReleaseDirectionAndForcePlaysStretchByHeight) {
    const Vector3 ahead(0, 0, 1);
    EXPECT_EQ(ActionElementDefenseThrow::FacingAtRelease(ahead, ThrowMotionKind::Normal, false), ahead);
    // A side-arm quick throw turns the body a right angle off the target, the other way for a left-hander.
    EXPECT_EQ(ActionElementDefenseThrow::FacingAtRelease(ahead, ThrowMotionKind::QuickNonDominantHand, false),
              Vector3(1, 0, 0));
    EXPECT_EQ(ActionElementDefenseThrow::FacingAtRelease(ahead, ThrowMotionKind::QuickNonDominantHand, true),
              Vector3(-1, 0, 0));
    // For the relay throw the body is turned half round and has its back to the target at the
    // release.
    EXPECT_EQ(ActionElementDefenseThrow::FacingAtRelease(ahead, ThrowMotionKind::Relay, false), Vector3(0, 0, -1));

    // A plain throw more than a right angle round goes over the throwing shoulder.
    const Vector3 behind = Vector3(-0.1f, 0, -1).Normalized();
    EXPECT_EQ(ActionElementDefenseThrow::TurnDirection(ThrowMotionKind::Normal, ahead, behind, false),
              RotateDirection::Left);
    EXPECT_EQ(ActionElementDefenseThrow::TurnDirection(ThrowMotionKind::QuickCenter, ahead, behind, true),
              RotateDirection::Right);
    // Exactly a right angle is not more than one, so no direction is forced.
    EXPECT_EQ(ActionElementDefenseThrow::TurnDirection(ThrowMotionKind::Normal, ahead, Vector3(1, 0, 0), false),
              RotateDirection::Default);
    // This quick throw leaves the turn at its default even for a target almost behind him, so the
    // rule about the shoulder does not cover all motions.
    EXPECT_EQ(ActionElementDefenseThrow::TurnDirection(ThrowMotionKind::QuickDominantHand, ahead, behind, false),
              RotateDirection::Default);
    EXPECT_EQ(ActionDefenseThrowFromBase::MotionOfSide(ThrowSide::Back), ThrowMotionKind::QuickNonDominantHand);

    using Kind = ThrowCatchMotionKind;
    // The kinds are tried by the height of the ball, from an outstretched high catch at 2.0 down
    // to the lowest at 0.1.
    EXPECT_EQ(ActionDefenseReceiveThrowOnBase::ForceKindForHeight(2.0f), Kind::ForceHigh);
    // A ball exactly at the table height of ForceHigh already belongs to the kind below it: the
    // limit has to be exceeded, not just met.
    EXPECT_EQ(ActionDefenseReceiveThrowOnBase::ForceKindForHeight(MotionDefine::ThrowCatchHeight(Kind::ForceHigh)),
              Kind::ForceSemiHigh);
    EXPECT_EQ(ActionDefenseReceiveThrowOnBase::ForceKindForHeight(0.7f), Kind::Force);
    EXPECT_EQ(ActionDefenseReceiveThrowOnBase::ForceKindForHeight(0.5f), Kind::ForceSemiLow);
    EXPECT_EQ(ActionDefenseReceiveThrowOnBase::ForceKindForHeight(0.1f), Kind::ForceLow);
}

}  // namespace
}  // namespace Korvex
