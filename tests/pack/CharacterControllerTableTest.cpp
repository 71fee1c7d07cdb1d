/*
 * Checks the generated character controllers in three ways. Some tests read the definitions alone
 * and look for states without an exit or clips that pose nothing. Others call Start, play a state,
 * set parameters and count sixtieths of a second with Step, while a probe on the same body records
 * the animation events in order. The rest build a bare skeleton of arms or legs, sample a state at
 * chosen times and measure where a hand, knee or foot stands. Time moves only as the tests ask, so
 * step counts can be compared directly with release times and motion lengths.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "pack/generators/figures/CharacterControllerTable.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/pack/GeneratedControllers.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

// Stands in for the character code that receives the animation events and keeps them as words in
// order of arrival. Tests that play several motions clear the list between them, since an earlier
// entry could satisfy a later check.
struct PlayProbe : Component {
    std::vector<std::string> calls;
    void OnBallReleaseFromAnimation_Wrapper() { calls.push_back("release"); }
    void OnMotionMoveEnd_Wrapper() { calls.push_back("move end"); }
    void OnAttachCatcherBall_Wrapper() { calls.push_back("attach"); }
    void OnBatDetach_Wrapper() { calls.push_back("drop bat"); }
    // Both ways of letting go of the bat write the same word, so a test sees that the bat was
    // dropped and not which of the two events did it.
    void OnBatDetachYZero_Wrapper() { calls.push_back("drop bat"); }

    REFLECT(PlayProbe, Component, OnBallReleaseFromAnimation_Wrapper, OnMotionMoveEnd_Wrapper,
            OnAttachCatcherBall_Wrapper, OnBatDetach_Wrapper, OnBatDetachYZero_Wrapper)
};

REGISTER(PlayProbe)

class CharacterControllerTableTest : public Testing::EngineTest {
protected:
    void Start(std::string_view name) {
        // The controller is set before the avatar is added, and the one frame at the end runs with
        // the animator paused, so a test begins from a state that has not advanced by itself. Each
        // call adds a new avatar and a new probe to the same body, and the fields then refer to
        // the newest pair.
        animator->SetController(::Testing::GeneratedController(name));
        avatar = body->AddComponent<GameCharacterAvatar>();
        probe = body->AddComponent<PlayProbe>();
        avatar->PauseAnimator();
        RunFrames(1);
    }
    // Moves the animation by sixtieths of a second and updates the event wrapper after each one.
    // Doing both in every round is what lets a test count the steps until an event arrives; one
    // update after many steps would lose that timing.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            animator->Step(1.0f / 60);
            avatar->EventWrapper()->ManualUpdate();
        }
    }
    // Looks at the current state only. During a blend the state being entered is still the next
    // one, so tests either step past the blend or ask NextState as well.
    bool Is(std::string_view state) const { return animator->CurrentState().IsName(state); }

    // The body must be declared before the animator, whose initialiser uses it. Both exist before
    // Start is called, so a test can hang bones under the body first.
    Ref<SceneObject> body = SceneObject::Create("Player");
    Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    Ref<GameCharacterAvatar> avatar;
    Ref<PlayProbe> probe;
};

TEST_F(CharacterControllerTableTest, EveryOneShotStateOfEveryControllerHasAWayOut) {
    for (const Pack::CharacterController& entry : Pack::CharacterControllers()) {
        const Engine::AnimatorController controller(entry.definition);
        for (const Engine::AnimatorController::State& state : controller.States()) {
            // A looping state may be held for as long as needed. One that plays once and has no
            // transition would keep the body in its last pose. The check asks for at least one
            // transition and does not test whether its conditions can be met.
            if (state.loop) continue;
            EXPECT_FALSE(state.transitions.empty()) << entry.name << ": " << state.path;
        }
    }
}

TEST_F(CharacterControllerTableTest, EveryClipPosesTheBodySoThatNoneIsSeenInItsRestPose) {
    for (const Pack::CharacterController& entry : Pack::CharacterControllers()) {
        for (const Engine::ClipDefinition& clip : entry.definition.clips) {
            // One rotation track on a named path is enough. Tracks with an empty path do not
            // count, and a clip without tracks fails because any_of over nothing is false.
            const bool posed = std::ranges::any_of(clip.tracks, [](const Engine::TrackDefinition& track) {
                return track.property == "rotation" && !track.path.empty();
            });
            EXPECT_TRUE(posed) << entry.name << ": " << clip.name;
        }
    }
}

TEST_F(CharacterControllerTableTest, AThrowBringsTheHandForwardOverTheTop) {
    const Ref<SceneObject> shoulder =
        SceneObject::Create("RightArm", SceneObject::Create("Spine", SceneObject::Create("Hips", body)));
    // At rest the hand is level with the shoulder, 0.4 above the hips and 0.8 to the side, so the
    // rise measured below has to come from the clip.
    shoulder->SetLocalPosition({0.2f, 0.4f, 0});
    const Ref<SceneObject> hand = SceneObject::Create("RightHand", shoulder);
    hand->SetLocalPosition({0.6f, 0, 0});
    Start("defense");
    animator->Play("BaseLayer.Throw.A_Throw", 0.0f);
    Step(1);
    const float before = hand->Position().y;
    Step(30);  // a little before the release at 38 steps
    EXPECT_GT(hand->Position().y, before + 0.2f);
}

TEST_F(CharacterControllerTableTest, BothPitchTriggersInOneFrameReleaseTheBallAtTheControllersReleaseTime) {
    Start("player");
    animator->Play("BaseLayer.Pitcher.IdleBefore", 0.0f);
    Step(1);
    // Both triggers are set before any step, so the controller has to pass through the first
    // motion and still hold the second trigger when it gets there.
    avatar->SetAnimParamTrigger(GameCharacterAvatar::ParamTrg_PitchingBefore);
    avatar->SetAnimParamTrigger(GameCharacterAvatar::ParamTrg_Pitching);
    int step = 0;
    // The limit of 60 steps keeps a controller that never reaches the release from hanging the
    // test; the assertion after the loop then reports it.
    while (!Is("Pitcher.Release") && step < 60) {
        Step(1);
        ++step;
    }
    ASSERT_TRUE(Is("Pitcher.Release"));
    // The parameter holds tenths of a second: a value of 12 would be 1.2 s, or 72 steps. The count
    // starts once the release state is current, and two steps of difference are allowed.
    const float releaseTime = animator->GetFloat("ReleaseTime") / 10;
    int releasedAfter = 0;
    while (probe->calls.empty() && releasedAfter < 300) {
        Step(1);
        ++releasedAfter;
    }
    EXPECT_THAT(probe->calls, testing::ElementsAre("release"));
    EXPECT_NEAR(releasedAfter / 60.0f, releaseTime, 2.0f / 60);
    Step(200);
    EXPECT_TRUE(Is("Pitcher.IdleBefore"));
}

TEST_F(CharacterControllerTableTest, ASlideCarriesTheRunnerItsDistanceAndEndsItsMove) {
    Start("player");
    // The distance is read from the body itself, so the clip's root motion has to be applied to
    // it.
    animator->SetApplyRootMotion(true);
    animator->Play("BaseLayer.Batter.Running.Run", 0.0f);
    Step(1);
    // The kind is set before the trigger, so it is already in place when the slide's transitions
    // are judged.
    avatar->SetAnimParamInt(Engine::NameHash("R_SlidingKind"), 1);
    avatar->SetAnimParamTrigger(Engine::NameHash("R_Sliding"));
    Step(60);
    EXPECT_THAT(probe->calls, testing::Contains("move end"));
    EXPECT_NEAR(body->Position().z, 3.5f, 0.1f);
    EXPECT_TRUE(Is("Running.Idle"));
}

// A runner who went back from his lead stayed in the lead pose: no slide or U-turn could start, and the action that
// waited for the motion's end waited for ever.
TEST_F(CharacterControllerTableTest, ARunnerSlidesAndTurnsFromWhateverHeIsDoing) {
    Start("player");
    struct Case {
        const char* from;
        float speed;
        const char* trigger;
        const char* motion;
    };
    for (const Case& c : {Case{"Running.LeadIdle", 6.0f, "R_Sliding", "Running.Slide.NormalSliding"},
                          Case{"Running.LeadIdle", 0.0f, "R_Sliding", "Running.Slide.NormalSliding"},
                          Case{"Running.Walk", 3.6f, "R_Sliding", "Running.Slide.NormalSliding"},
                          Case{"Running.Jog", 3.5f, "R_UTurn", "Running.UTurn"},
                          Case{"Running.LeadIdle", 5.0f, "R_UTurn", "Running.UTurn"}}) {
        // Without this, the "move end" of the case before would satisfy the check for this one.
        probe->calls.clear();
        animator->Play(std::string("BaseLayer.Batter.") + c.from, 0.0f);
        // The speed is in force for one step before the trigger, so the runner may already be
        // leaving the state he was put in. The slide or turn has to start from there too.
        avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, c.speed);
        Step(1);
        avatar->SetAnimParamTrigger(Engine::NameHash(c.trigger));
        Step(90);
        EXPECT_THAT(probe->calls, testing::Contains("move end")) << c.from << " " << c.trigger;
    }
}

TEST_F(CharacterControllerTableTest, ARunnerLeavesHisLeadByHisSpeed) {
    Start("player");
    for (const auto& [speed, state] :
         {std::pair{6.0f, "Running.Run"}, std::pair{2.0f, "Running.Walk"}, std::pair{0.0f, "Running.LeadIdle"}}) {
        animator->Play("BaseLayer.Batter.Running.LeadIdle", 0.0f);
        avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, speed);
        // Half a second leaves time for a blend to finish, as only the current state is compared.
        // At speed 0 he must still be in the lead after it.
        Step(30);
        EXPECT_TRUE(Is(state)) << speed << ": " << animator->CurrentState().path;
    }
}

TEST_F(CharacterControllerTableTest, ARunStopJogsWhenAskedAndHaltsOtherwise) {
    Start("player");
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 3.5f);  // the jogging speed
    // The speed stays at jogging pace in both rounds, so the extra trigger alone decides between
    // jogging on and halting.
    for (const bool jog : {true, false}) {
        animator->Play("BaseLayer.Batter.Running.Run", 0.0f);
        Step(1);
        avatar->SetAnimParamTrigger(Engine::NameHash("R_RunStop"));
        Step(2);
        // Two steps after the trigger the blend may still be running, so the stop counts whether
        // it is the current state or the next.
        EXPECT_TRUE(Is("Running.RunStop") || animator->NextState().IsName("Running.RunStop"))
            << animator->CurrentState().path << " -> " << animator->NextState().path;
        // Set only once the stop has begun, as the choice to jog is made on the way out of it.
        if (jog) avatar->SetAnimParamTrigger(Engine::NameHash("R_JogFromStop"));
        Step(40);
        EXPECT_TRUE(Is(jog ? "Running.Jog" : "Running.Halt")) << jog << " " << animator->CurrentState().path;
    }
}

// The catch starts with half a second of flight left, sped up for a fast pitch until the last 0.15 s; the catcher
// takes the pitched ball for the throw back only after it has reached the plate and the mitt.
TEST_F(CharacterControllerTableTest, TheCatcherTakesTheBallForTheThrowBackOnlyAfterThePitchArrives) {
    Start("catcher");
    for (const float pitchSpeed : {120.0f, 165.0f}) {
        probe->calls.clear();
        // The round before left this flag on. It is lowered before the ready loop is played, so
        // that the catch starts from the rise further down and the steps are counted from there.
        avatar->SetAnimParamBool(Engine::NameHash("C_CatchBF"), false);
        avatar->SetAnimParamBool(Engine::NameHash("C_Ready"), true);
        animator->Play("Catcher.ReadyLoop", 0.0f);
        Step(1);
        avatar->SetAnimParamBool(Engine::NameHash("C_CatchBF"), true);
        int step = 0;
        for (; step < 120 && probe->calls.empty(); ++step) {
            // Thirty steps are the half second of flight and nine are its last 0.15 s, so normal
            // speed returns from step 21.
            const bool lastMoment = step >= 30 - 9;  // the last 0.15 s of the half second
            // A pitch of 120 stays at speed 1, since 120/140 is below it. One of 165 runs at about
            // 1.18, so its first 21 steps cover nearly 25 steps of the motion and the whole flight
            // nearly 34. An event placed too early in the clip therefore shows up with the fast
            // pitch first.
            animator->SetSpeed(lastMoment ? 1.0f : std::max(1.0f, pitchSpeed / 140.0f));
            Step(1);
        }
        EXPECT_THAT(probe->calls, testing::ElementsAre("attach")) << pitchSpeed;
        // The counter rises after the step in which the event came, so it equals the steps taken,
        // and the ball may be attached at step 31 at the earliest. If no event comes, the loop
        // ends at 120 and the check above fails instead.
        EXPECT_GT(step, 30) << pitchSpeed << " km/h: the ball is taken while it is still flying";
    }
}

TEST_F(CharacterControllerTableTest, AHitEndsItsMoveAndTheBatterRuns) {
    Start("player");
    animator->Play("BaseLayer.Batter.Batting.ImpactSM.Impact", 0.0f);
    Step(1);
    Step(29);
    // Thirty steps have run by now. The exact list also fixes the order: the bat goes first, and
    // the move ends after it, which is before the run begins.
    EXPECT_THAT(probe->calls, testing::ElementsAre("drop bat", "move end"));
    Step(40);
    EXPECT_TRUE(Is("Running.Run"));
}

TEST_F(CharacterControllerTableTest, EveryHitAndBuntDropsTheBatBeforeTheBatterRuns) {
    for (const char* state :
         {"BaseLayer.Batter.Batting.ImpactSM.Impact", "BaseLayer.Batter.Batting.ImpactSM.ImpactFollow",
          "BaseLayer.Batter.Batting.Bunt.NormalBunt", "BaseLayer.Batter.Batting.Bunt.PushBunt"}) {
        // Each state gets a fresh probe, so the exact list below holds the events of that state
        // alone.
        Start("player");
        probe->calls.clear();
        animator->Play(state, 0.0f);
        Step(30);
        EXPECT_THAT(probe->calls, testing::ElementsAre("drop bat", "move end")) << state;
    }
}

/// The arms of the players' skeleton, as the body generator places them.
Ref<SceneObject> Arms(const char* name) {
    const Ref<SceneObject> root = SceneObject::Create(name);
    // The names and nesting must match the path that HandAt looks up. At rest each hand is 1.36 up
    // (1.25 + 0.11) and 0.64 to its side (0.06 + 0.11 + 0.25 + 0.22), which is the pose to compare
    // measured heights with.
    const Ref<SceneObject> chest = SceneObject::Create(
        "Spine2", SceneObject::Create("Spine1", SceneObject::Create("Spine", SceneObject::Create("Hips", root))));
    chest->SetLocalPosition({0, 1.25f, 0});
    // The sign mirrors each sideways offset, so the two arms are exact reflections. The comparison
    // of left-handers with right-handers relies on that.
    for (const float side : {1.0f, -1.0f}) {
        const std::string prefix = side > 0 ? "Right" : "Left";
        const Ref<SceneObject> shoulder = SceneObject::Create(prefix + "Shoulder", chest);
        shoulder->SetLocalPosition({0.06f * side, 0.11f, 0});
        const Ref<SceneObject> arm = SceneObject::Create(prefix + "Arm", shoulder);
        arm->SetLocalPosition({0.11f * side, 0, 0});
        const Ref<SceneObject> forearm = SceneObject::Create(prefix + "ForeArm", arm);
        forearm->SetLocalPosition({0.25f * side, 0, 0});
        SceneObject::Create(prefix + "Hand", forearm)->SetLocalPosition({0.22f * side, 0, 0});
    }
    return root;
}

/// The place of a hand relative to the body, once the animator has shown a state at a time.
Vector3 HandAt(const Ref<SceneObject>& body, std::string_view controller, const char* state, float time, bool isRight) {
    // The animator is reused when the same skeleton is sampled again, with the controller set anew
    // each time.
    const Ref<Engine::Animator> animator = body->GetOrAddComponent<Engine::Animator>();
    animator->SetController(::Testing::GeneratedController(controller));
    animator->SetPaused(true);
    // The time is a share of the state's length and not seconds: 0.5 is its middle. A step of zero
    // then puts the pose on the bones without moving past that point.
    animator->Play(Engine::NameHash(state), time);
    animator->Step(0);
    const std::string arm =
        isRight ? "RightShoulder/RightArm/RightForeArm/RightHand" : "LeftShoulder/LeftArm/LeftForeArm/LeftHand";
    // Taking away the body's own position keeps the result comparable between skeletons, wherever
    // each one stands.
    return body->Find("Hips/Spine/Spine1/Spine2/" + arm)->Position() - body->Position();
}

TEST_F(CharacterControllerTableTest, ALeftHandersMotionsAreTheMirrorOfARightHandersAndHisRunningIsTheSame) {
    struct Case {
        const char* right;
        const char* left;
        const char* state;
        float time;
    };
    const Case cases[] = {
        {"defense", "defense_l", "BaseLayer.Throw.A_Throw", 0.3f},
        {"defense", "defense_l", "BaseLayer.Throw.A_Throw", 0.5f},
        {"defense", "defense_l", "BaseLayer.Catch.A_Catch_Mid", 0.5f},
        {"defense", "defense_l", "BaseLayer.Catch.A_FlyCatch", 0.5f},
        {"catcher", "catcher_l", "Catcher.ThrowBack", 0.5f},
        {"player", "player_l_r", "BaseLayer.Pitcher.Release", 0.6f},
        {"player", "player_r_l", "BaseLayer.Batter.Batting.Swing", 0.3f},
        {"player", "player_l_l", "BaseLayer.Batter.Batting.Bunt.BuntIdle", 0.5f},
    };
    // Each side has its own skeleton, so a pose left on one cannot affect the other.
    const Ref<SceneObject> right = Arms("Right-hander");
    const Ref<SceneObject> left = Arms("Left-hander");
    for (const Case& c : cases) {
        for (const bool isRight : {true, false}) {
            const Vector3 seen = HandAt(right, c.right, c.state, c.time, isRight);
            // The opposite hand is taken on the left-hander's skeleton. Reflection changes the
            // sign of x and leaves height and depth alone: a right hand at x 0.3 needs a left hand
            // at x -0.3.
            const Vector3 mirrored = HandAt(left, c.left, c.state, c.time, !isRight);
            EXPECT_NEAR(mirrored.x, -seen.x, 1e-3f) << c.left << " " << c.state << " at " << c.time;
            EXPECT_NEAR(mirrored.y, seen.y, 1e-3f) << c.left << " " << c.state << " at " << c.time;
            EXPECT_NEAR(mirrored.z, seen.z, 1e-3f) << c.left << " " << c.state << " at " << c.time;
        }
    }
    // The throwing hand is up at the cock of the arm.
    EXPECT_GT(HandAt(right, "defense", "BaseLayer.Throw.A_Throw", 0.3f, true).y, 1.5f);
    // A left-handed batter runs as anybody does.
    const Vector3 running = HandAt(right, "player", "BaseLayer.Batter.Running.Run", 0.25f, true);
    // Here the same hand is read on both skeletons and no sign is changed, so a mirrored run would
    // fail.
    const Vector3 leftRunning = HandAt(left, "player_l_l", "BaseLayer.Batter.Running.Run", 0.25f, true);
    EXPECT_NEAR((running - leftRunning).Length(), 0.0f, 1e-3f);
}

TEST_F(CharacterControllerTableTest, ThePitchersHandDrivesTowardThePlateFastestAsTheBallLeavesIt) {
    // Frame by frame through each delivery, as a batter times it: the throwing hand comes forward (+z, the way the
    // figure faces) fastest in the frame after the pose that the ball leaves from, not in the lift or the stride.
    const Ref<SceneObject> pitcher = Arms("Pitcher");
    struct Case {
        const char* state;
        float length;
        int release;  // the controller's release time, in frames
    };
    for (const Case& c :
         {Case{"BaseLayer.Pitcher.Release", 2.0f, 72}, Case{"BaseLayer.Pitcher.QuickRelease", 1.6f, 54}}) {
        // Turns a frame into the share of the state that HandAt expects: frame 72 of the 2 s
        // delivery is 72 / 60 / 2 = 0.6.
        const auto handAt = [&](int frame) {
            return HandAt(pitcher, "player", c.state, static_cast<float>(frame) / 60 / c.length, true);
        };
        // If the hand never moves forward this stays at -1, far from the release, and the check
        // after the loop fails.
        int fastest = -1;
        float top = 0;
        float atRelease = 0;
        Vector3 before = handAt(0);
        // Half as long again as the release is searched, up to frame 107 for a release at 72, so a
        // peak in the follow-through would be found too.
        for (int frame = 1; frame < c.release * 3 / 2; ++frame) {
            const Vector3 hand = handAt(frame);
            // The difference between two poses a sixtieth of a second apart, times 60, is a speed
            // per second. Only z counts here, so a quick lift of the arm is not taken for the
            // drive to the plate.
            const float forward = (hand.z - before.z) * 60;
            if (forward > top) {
                top = forward;
                fastest = frame;
            }
            // The move from the release pose to the next one is stored under the later frame,
            // hence the added 1. This speed is taken over the full path of the hand, not just its
            // forward part.
            if (frame == c.release + 1) atRelease = (hand - before).Length() * 60;
            before = hand;
        }
        // With a release at 72 the fastest frame may be 72, 73 or 74.
        EXPECT_NEAR(fastest, c.release + 1, 1) << c.state;
        // 8 per second means the hand covers more than 0.13 in that single frame.
        EXPECT_GT(atRelease, 8.0f) << c.state;
    }
}

/// The legs of the players' skeleton under hips at their rest height, as the body generator places them.
Ref<SceneObject> Legs(const char* name) {
    const Ref<SceneObject> root = SceneObject::Create(name);
    const Ref<SceneObject> hips = SceneObject::Create("Hips", root);
    // From the hips at 0.95 the offsets below lead to a knee at 0.5 and an ankle at 0.09 (0.95 -
    // 0.05 - 0.4 - 0.41). Those are the standing heights that the limits in the next test are
    // measured against.
    hips->SetLocalPosition({0, 0.95f, 0});
    for (const float side : {1.0f, -1.0f}) {
        const std::string prefix = side > 0 ? "Right" : "Left";
        const Ref<SceneObject> thigh = SceneObject::Create(prefix + "UpLeg", hips);
        thigh->SetLocalPosition({0.1f * side, -0.05f, 0});
        const Ref<SceneObject> knee = SceneObject::Create(prefix + "Leg", thigh);
        knee->SetLocalPosition({0, -0.4f, 0});
        SceneObject::Create(prefix + "Foot", knee)->SetLocalPosition({0, -0.41f, 0});
    }
    return root;
}

TEST_F(CharacterControllerTableTest, ThePitchersLegLiftIsSeenFromHomeAndHisStrideLandsTowardThePlate) {
    // Seen from home, the lifted knee stands out to the side, up near the hips; from the stride to the release the
    // front foot stays planted well toward the plate and the pivot foot on the rubber. An ankle 0.09 m up, as the
    // skeleton stands, is on the ground.
    const Ref<SceneObject> pitcher = Legs("Pitcher");
    const Ref<Engine::Animator> animator = pitcher->AddComponent<Engine::Animator>();
    animator->SetController(::Testing::GeneratedController("player"));
    animator->SetPaused(true);
    // Takes seconds and divides by the state's length, as Play wants a share of it. The zero step
    // only applies the pose, so the moments can be shown in any order.
    const auto show = [&animator](const char* state, float seconds, float length) {
        animator->Play(Engine::NameHash(state), seconds / length);
        animator->Step(0);
    };
    const auto place = [&pitcher](const std::string& path) {
        return pitcher->Find(path)->Position() - pitcher->Position();
    };
    struct Case {
        const char* state;
        float length;
        float release;
        // The height that the lifted knee must pass, lower for the quick delivery. Standing, it
        // would be at 0.5.
        float kneeHeight;
    };
    for (const Case& c : {Case{"BaseLayer.Pitcher.Release", 2.0f, 1.2f, 0.85f},
                          Case{"BaseLayer.Pitcher.QuickRelease", 1.6f, 0.9f, 0.6f}}) {
        // The lift is sampled at 45% of the time to the release: 0.54 s into the long delivery,
        // which is 0.27 of its 2 s.
        show(c.state, c.release * 0.45f, c.length);
        const Vector3 knee = place("Hips/LeftUpLeg/LeftLeg");
        // The side is taken without its sign, so the knee may stand out either way. At rest it is
        // only 0.1 from the middle.
        EXPECT_GT(std::abs(knee.x), 0.25f) << c.state;
        EXPECT_GT(knee.y, c.kneeHeight) << c.state;
        show(c.state, c.release * 0.8f, c.length);
        // The foot's place at 80% of the release time is kept as the reference; the later samples
        // must stay within 0.05 of it, so a foot that slides after landing fails.
        const Vector3 planted = place("Hips/LeftUpLeg/LeftLeg/LeftFoot");
        EXPECT_GT(planted.z, 0.6f) << c.state;
        for (const float share : {0.8f, 0.9f, 1.0f}) {
            show(c.state, c.release * share, c.length);
            const Vector3 front = place("Hips/LeftUpLeg/LeftLeg/LeftFoot");
            EXPECT_NEAR(front.y, 0.09f, 0.02f) << c.state << " at " << share;
            EXPECT_NEAR((front - planted).Length(), 0.0f, 0.05f) << c.state << " at " << share;
            // The pivot foot must be on the ground at 80% and 90%, but it is free to leave it at
            // the release itself.
            if (share < 1.0f) {
                EXPECT_NEAR(place("Hips/RightUpLeg/RightLeg/RightFoot").y, 0.09f, 0.02f) << c.state << " at " << share;
            }
        }
    }
}

}  // namespace
}  // namespace Korvex
