/*
 * Drives an animator on a small object tree and checks its states, fades, events, root motion,
 * bone poses, IK goals and stored controllers, with further tests for the clip player and for
 * event arguments. An animator test adds states and transitions to a shared definition, builds a
 * controller from it, and then moves time by hand or through engine frames. States have to be in
 * the definition before Start(), because the controller is built from it at that moment. Results
 * are read from a probe component, which events and clips reach by name, and from the transforms
 * of the figure and its hand.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests count time in these steps: 24 of them make 0.4 s, and 60 make the full second that
// several clips last.
constexpr float kStep = 1.0f / 60;

// Records what the animator does to its object: events call Note, clips write level, and a track
// on size goes through SetSize.
struct AnimationProbe : Component {
    std::vector<std::string> calls;
    float level = 0;
    Vector2 size;
    Action onNote;

    void Note(std::string text) {
        // The text is stored before the callback runs, so a callback that copies calls also gets
        // the note that set it off. Tests that leave onNote unset rely on an empty Action being
        // callable.
        calls.push_back(std::move(text));
        onNote();
    }
    // The doubling shows which way a value came: a clip that keys 1 and 2 must leave (2, 4), which
    // a direct write to the field would not.
    void SetSize(Vector2 value) { size = value * 2; }

    // size itself is not listed, so a track named AnimationProbe.size can reach it through SetSize
    // alone.
    REFLECT(AnimationProbe, Component, level, Note, SetSize)
};

/// Reports its state's entry and exit, and moves the object twice as far as the clip says.
struct DoubledMotion : RootMotionBehaviour {
    std::string label;

    void OnEnter(Animator& animator, const StateInfo&) const override {
        animator.GetComponent<AnimationProbe>()->Note("enter " + label);
    }
    void OnExit(Animator& animator, const StateInfo&) const override {
        animator.GetComponent<AnimationProbe>()->Note("exit " + label);
    }
    void OnRootMotion(Animator& animator) const override {
        // RootPosition() already includes the distance of this step, so adding the delta once more
        // gives twice the clip's motion.
        animator.Object().SetPosition(animator.RootPosition() + animator.DeltaPosition());
    }

    REFLECT(DoubledMotion, RootMotionBehaviour, label)
};

// Definitions name DoubledMotion as text, and events and tracks find the probe's members by name,
// so both types have to be registered.
REGISTER(AnimationProbe, DoubledMotion)

ClipDefinition Noting(float length, const std::vector<std::pair<float, std::string>>& notes, bool loop = false) {
    ClipDefinition clip{.length = length, .loop = loop};
    for (const auto& [time, text] : notes) {
        // Event() gives back the event it has just added, so the text can be set in place. When
        // the event fires, Note is called with that text.
        clip.Event(time, "Note").stringParameter = text;
    }
    return clip;
}

ClipDefinition HandAt(const Vector3& position) {
    ClipDefinition clip;
    // The fixture's hand hangs below Hips, yet its bare name is enough for the track to find it. A
    // single key makes a constant pose.
    clip.Track("Hand", "position").Key(0, position);
    return clip;
}

class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest() {
        definition.Parameters(ParameterType::Trigger, {"Go"});
        definition.Parameters(ParameterType::Float, {"Speed"});
        definition.Parameters(ParameterType::Bool, {"Hurt"});
        // The first state added is the one the animator starts in, which the tests that do not
        // call Play rely on. Its clip lasts one second, so its normalized time equals the seconds
        // played.
        definition.State("Base.Idle", {.length = 1, .loop = true});
    }

    // Each call builds a new controller, which also resets parameters and state. Tests that loop
    // over cases use this to begin afresh.
    void Start() { animator->SetController(std::make_shared<AnimatorController>(definition)); }
    // Moves the animator alone; no engine frame runs between the steps.
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            animator->Step(kStep);
        }
    }
    std::string_view State() const { return animator->CurrentState().path; }

    ControllerDefinition definition;
    // Members are initialized in the order they are declared: hand needs figure as its ancestor,
    // and the two components are added to figure.
    Ref<SceneObject> figure = SceneObject::Create("figure");
    Ref<SceneObject> hand = SceneObject::Create("Hand", SceneObject::Create("Hips", figure));
    Ref<Animator> animator = figure->AddComponent<Animator>();
    Ref<AnimationProbe> probe = figure->AddComponent<AnimationProbe>();
};

TEST_F(AnimatorTest, APausedAnimatorSteppedByHandFiresEachEventOnceAndOnItsStep) {
    definition.State("Base.Throw", Noting(1, {{0, "start"}, {0.4f, "release"}, {1, "end"}}));
    definition.Transition({.from = {"Idle"}, .to = "Throw", .when = {"Go"}, .fade = 0.1f});
    definition.Transition({.from = {"Throw"}, .to = "Idle", .fade = 0.1f});
    Start();
    animator->SetPaused(true);
    animator->SetTrigger("Go");
    // Thirty frames are half a second, enough to pass "release" at 0.4 s, but a paused animator
    // does not follow the engine's frames.
    RunFrames(30);
    EXPECT_THAT(probe->calls, IsEmpty());

    // One step consumes the trigger, starts the fade and already moves Throw on by 1/60 s.
    Step(1);
    EXPECT_TRUE(animator->NextState().IsName("Throw"));
    EXPECT_FALSE(animator->GetBool("Go"));
    // 23 steps in total reach 0.383 s, just short of "release" at 0.4 s. The next step lands on
    // it, and a step of zero at the same time must not fire it again.
    Step(22);
    EXPECT_THAT(probe->calls, ElementsAre("start"));
    Step(1);
    animator->Step(0);
    EXPECT_THAT(probe->calls, ElementsAre("start", "release"));
    // Now 60 steps have run, the whole second of the clip. The way back has neither condition nor
    // exit time; its fade must be over by the clip's end, and the event at that end must still be
    // heard.
    Step(36);
    EXPECT_EQ(State(), "Base.Idle");
    Step(100);
    EXPECT_THAT(probe->calls, ElementsAre("start", "release", "end"));
}

TEST_F(AnimatorTest, OneLongStepEndsWhereManyShortOnesDo) {
    definition.State("Base.A", Noting(0.5f, {{0.3f, "a"}, {0.45f, "cut off"}}));
    definition.State("Base.B", Noting(0.25f, {{0, "b"}}, true));
    // The exit time is a share of the clip: 0.7 of 0.5 s is 0.35 s. The fade then lasts until 0.4
    // s, so "a" at 0.3 s is heard and the event at 0.45 s is not.
    definition.Transition({.from = {"A"}, .to = "B", .exitTime = 0.7f, .fade = 0.05f});
    for (const int steps : {1, 60}) {
        Start();
        probe->calls.clear();
        animator->Play("A");
        for (int i = 0; i < steps; ++i) {
            animator->Step(1.0f / steps);
        }
        // B starts at 0.35 s and has 0.65 s left of the second. With a loop of 0.25 s its event
        // fires at 0, 0.25 and 0.5 s, and 0.65 / 0.25 gives 2.6 loops.
        EXPECT_THAT(probe->calls, ElementsAre("a", "b", "b", "b"));
        EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.6f, 1e-4);
    }
}

TEST_F(AnimatorTest, PlayTakesAnyTailOfThePathAndRestartsOnlyWhenGivenATime) {
    definition.State("Base.Batting.Pose", {.length = 2});
    Start();
    animator->Play(NameHash("Batting.Pose"));
    // Play takes effect at the next step, so Idle is still current here; a step of zero is enough
    // to make the change.
    EXPECT_EQ(State(), "Base.Idle");
    animator->Step(0);
    EXPECT_EQ(animator->CurrentState().fullPathHash, NameHash("Base.Batting.Pose"));
    EXPECT_EQ(animator->CurrentState().shortNameHash, NameHash("Pose"));

    // Normalized time runs on past the end of a clip that does not loop: 3 s of a 2 s clip give
    // 1.5. Playing the current state without a time leaves that value alone.
    animator->Step(3);
    animator->Play("Pose");
    animator->Step(0);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1.5f);
    animator->Play("Pose", 0.25f);
    animator->Step(0);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.25f);

    ExpectError("has no state Posture");
    animator->Play("Posture");
}

TEST_F(AnimatorTest, TriggersWaitToBeConsumedAndAnyStateTransitionsInterruptButDoNotRepeat) {
    definition.State("Base.Run", {.length = 1, .loop = true});
    definition.State("Base.Jump", {.length = 1});
    definition.State("Base.Fall", {.length = 1});
    definition.Transition({.from = {"Idle"}, .to = "Run", .when = {"Speed > 0.1", "!Hurt"}});
    definition.Transition({.from = {"Base.R*"}, .to = "Jump", .when = {"Go"}, .fade = 0.5f});
    definition.Transition({.to = "Fall", .when = {"Hurt"}});
    Start();
    animator->SetTrigger("Go");
    // The comparison is strict, so a speed equal to the threshold does not start Run. Idle has no
    // transition on Go, so the trigger stays set through these steps.
    animator->SetFloat("Speed", 0.1f);
    Step(5);
    EXPECT_EQ(State(), "Base.Idle");

    animator->SetFloat("Speed", 0.2f);
    // Run is entered first, and the trigger that is still waiting then starts the fade to Jump.
    Step(2);
    EXPECT_EQ(animator->NextState().path, "Base.Jump");
    animator->SetBool("Hurt", true);
    // The fade to Jump would take these same 30 steps, but Fall cuts in at once. Hurt stays true
    // throughout, so a transition that repeated would keep resetting the time instead of letting
    // it reach 0.5.
    Step(30);
    EXPECT_EQ(State(), "Base.Fall");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, ConditionsAreWeighedAgainWheneverAParameterChangesHoweverLongTheyHeldStill) {
    definition.State("Base.Run", {.length = 1, .loop = true});
    definition.State("Base.Wave", {.length = 0.5f});
    definition.Transition({.to = "Wave", .when = {"Go"}});
    definition.Transition({.from = {"Wave"}, .to = "Idle"});
    definition.Transition({.from = {"Idle"}, .to = "Run", .when = {"Speed > 0.1"}, .exitTime = 0.5f});
    Start();
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave);
        animator->SetTrigger("Go");  // the second time, set again after the first was consumed
        Step(1);
        EXPECT_EQ(State(), "Base.Wave");
        // Wave ends after 0.5 s and Idle then plays for more than a second, so its conditions have
        // long stood unchanged when the next round sets the trigger.
        Step(100);
        EXPECT_EQ(State(), "Base.Idle");
    }
    animator->SetFloat("Speed", 0.2f);
    // No step runs between the two calls, so the value 0.2 is not seen and Idle's exit time passes
    // without effect.
    animator->SetFloat("Speed", 0.0f);
    Step(90);
    EXPECT_EQ(State(), "Base.Idle");
    animator->SetFloat("Speed", 0.2f);
    // 60 steps cover one whole loop of Idle, so the exit time at 0.5 is passed whatever the phase
    // at the start.
    Step(60);
    EXPECT_EQ(State(), "Base.Run");
}

TEST_F(AnimatorTest, AnotherControllerOrDeactivationResetsButDisablingDoesNot) {
    Start();
    animator->SetFloat("Speed", 3);
    animator->SetPaused(true);
    // Setting the controller that is already in use keeps the parameters, unlike the new one that
    // Start() makes below.
    animator->SetController(animator->Controller());
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetFloat("Speed"), 3);
    EXPECT_FALSE(animator->IsPaused());

    Start();
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    Step(5);
    figure->SetActive(false);
    figure->SetActive(true);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
}

TEST_F(AnimatorTest, EachUpdateModeFollowsItsOwnClock) {
    Time::SetScale(0.5f);
    // Three frames at half speed are 1.5 steps of scaled time, of which one whole fixed step can
    // run; unscaled time counts all three.
    const std::pair<AnimatorUpdateMode, float> cases[] = {
        {AnimatorUpdateMode::FixedStep, 1}, {AnimatorUpdateMode::Normal, 1.5f}, {AnimatorUpdateMode::UnscaledTime, 3}};
    for (const auto& [mode, steps] : cases) {
        Start();
        animator->SetUpdateMode(mode);
        RunFrames(3);
        EXPECT_NEAR(animator->CurrentState().normalizedTime, steps * kStep, 1e-5) << EnumName(mode);
    }
}

TEST_F(AnimatorTest, RootMotionCarriesTheWholeDistanceThroughFadesAndOnlyWhenSwitchedOn) {
    ClipDefinition slide;
    // 2.8 units in 0.4 s make a speed of 7. The figure is turned by 90 degrees, so the clip's
    // forward becomes the world's x axis.
    slide.Track("", "rootPosition").Key(0, Vector3::Zero).Key(0.4f, {0, 0, 2.8f});
    slide.Track("", "rootYaw").Key(0, 0).Key(0.4f, 180);
    definition.State("Base.Slide", slide);
    definition.Transition({.from = {"Idle"}, .to = "Slide", .when = {"Go"}, .fade = 0.1f});
    definition.Transition({.from = {"Slide"}, .to = "Idle", .fade = 0.1f});
    Start();
    figure->SetEulerAngles({0, 90, 0});

    animator->SetTrigger("Go");
    Step(1);
    EXPECT_TRUE(Near(animator->Velocity(), {7, 0, 0}));
    // Long enough for Slide to end and return to Idle. Motion is measured but not applied until it
    // is switched on.
    Step(40);
    EXPECT_EQ(figure->Position(), Vector3::Zero);

    animator->SetApplyRootMotion(true);
    animator->SetTrigger("Go");
    // Fading in and out must not shorten the way: all 2.8 units arrive. The turn of 180 degrees
    // adds to the initial 90, so the figure ends facing left.
    Step(40);
    EXPECT_TRUE(Near(figure->Position(), {2.8f, 0, 0}));
    EXPECT_TRUE(Near(figure->Forward(), Vector3::Left));
}

TEST_F(AnimatorTest, ABehaviourHearsOfItsStateAndTakesOverRootMotion) {
    ClipDefinition walk{.loop = true};
    walk.Track("", "rootPosition").Key(0, Vector3::Zero).Key(1, Vector3::Forward);
    definition.State("Base.Walk", walk).Behaviour("DoubledMotion", Value::Map({{"label", "walk"}}));
    Start();
    animator->SetApplyRootMotion(true);
    animator->Play("Walk");
    // Two and a half loops of one unit each give 2.5, doubled to 5. The second spent in Idle
    // afterwards must add nothing.
    animator->Step(2.5f);
    animator->Play("Idle");
    animator->Step(1);
    EXPECT_TRUE(Near(figure->Position(), {0, 0, 5}));
    EXPECT_THAT(probe->calls, ElementsAre("enter walk", "exit walk"));
}

TEST_F(AnimatorTest, BonesAreRightWhenReadThroughBlendsAndFadesAndReturnToRest) {
    hand->SetLocalPosition({0, 1, 0});
    definition.State("Base.Low", HandAt({2, 0, 0}));
    StateDefinition& swing = definition.State("Base.High", HandAt({6, 0, 0}));
    // Speed 0.5 lies a quarter of the way from 0 to 2, so the hand is at 2 + 0.25 * 4 = 3.
    swing.blend = {{"Low", 0}, {"High", 2}};
    swing.blendX = "Speed";
    Start();
    animator->SetFloat("Speed", 0.5f);
    animator->Play("High");
    animator->Step(0);
    EXPECT_TRUE(Near(hand->Position(), {3, 0, 0}));

    animator->CrossFade("Idle", 0.5f);
    // Half of the fade mixes (3, 0, 0) evenly with the rest pose (0, 1, 0), which Idle leaves in
    // place because it has no track for the hand.
    animator->Step(0.25f);
    EXPECT_TRUE(Near(hand->Position(), {1.5f, 0.5f, 0}));
    animator->Step(1);
    EXPECT_TRUE(Near(hand->Position(), {0, 1, 0}));

    animator->Play("Low");
    animator->Step(0);
    // The last pose must stay on the bones even when the animator is destroyed before anything has
    // read it.
    DestroyImmediate(animator);
    RunFrames();
    EXPECT_TRUE(Near(hand->Position(), {2, 0, 0}));
}

TEST_F(AnimatorTest, AReaderOfTheTreesVersionSeesEveryPoseShownAfterItsReading) {
    definition.State("Base.Reach", HandAt({2, 0, 0}));
    Start();
    animator->Play("Reach");
    Step(3);  // poses shown with nobody reading in between
    for (const Ref<SceneObject>& read : {figure, hand}) {
        const uint64_t version = read->SubtreeVersion();
        // The clip holds the hand at one place, so the version has to change with a shown pose
        // even when the position comes out the same.
        Step(1);
        EXPECT_NE(read->SubtreeVersion(), version) << read->Name();
        Step(2);
        EXPECT_TRUE(Near(hand->Position(), {2, 0, 0}));
    }
}

TEST_F(AnimatorTest, ClipsKeyActiveFlagsFieldsAndSetters) {
    ClipDefinition clip;
    clip.Track("Hips/Hand", "active").Key(0, 1).Key(0.5f, 0);
    clip.Track("", "AnimationProbe.level").Key(0, 0).Key(1, 10);
    // The first number is the time and the others are the values, here 1 and 2 at time 0.
    clip.Track("", "AnimationProbe.size").keys = {{0, 1, 2}};
    // The angles are interpolated as numbers, so a quarter of the way is 90 degrees. As rotations,
    // 0 and 360 are the same and the bone would not turn.
    clip.Track("Hips", "euler").Key(0, Vector3::Zero).Key(1, {0, 360, 0});
    definition.State("Base.Show", clip);
    Start();
    animator->Play("Show");
    animator->Step(0.25f);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(probe->level, 2.5f);
    EXPECT_EQ(probe->size, Vector2(2, 4));
    EXPECT_TRUE(Near(hand->Forward(), Vector3::Right));
    animator->Step(0.25f);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(AnimatorTest, AnEventMayReplaceTheControllerOrDestroyTheObject) {
    definition.State("Base.Talk", Noting(1, {{0.1f, "one"}, {0.2f, "two"}, {0.3f, "three"}}));
    Start();
    std::vector<std::string> heard;
    probe->onNote = [&] {
        // Copied out before anything is destroyed, because the probe goes with the figure.
        heard = probe->calls;
        // The first note removes the controller and the second destroys the object. The step must
        // still deliver "two" after the removal, but not "three" after the destruction.
        heard.size() == 1 ? animator->SetController(nullptr) : DestroyImmediate(figure);
    };
    animator->Play("Talk");
    animator->Step(1);
    EXPECT_THAT(heard, ElementsAre("one", "two"));
}

TEST_F(AnimatorTest, GoalsTurnTheHeadAndPlaceTheHandWithoutAddingUp) {
    const auto bone = [](const char* name, Ref<SceneObject> parent, const Vector3& position) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->SetLocalPosition(position);
        return object;
    };
    const Ref<SceneObject> head = bone("Head", figure, Vector3::Up);
    // Both arm segments are 1 long, so the goal, about 1.12 from the shoulder, is within reach.
    const Ref<SceneObject> leftHand =
        bone("LeftHand", bone("LeftForeArm", bone("LeftArm", figure, Vector3::Zero), Vector3::Left), Vector3::Left);
    Start();
    animator->SetIkPass([&] {
        animator->Ik().SetLookAtWeight(0.5f);
        animator->Ik().SetLookAtPosition({5, 1, 0});
        animator->Ik().SetHandPosition(IkHand::Left, {0, 0.5f, 1});
        animator->Ik().SetHandPositionWeight(IkHand::Left, 1);
    });
    // The second round would show a turn that builds on the last one: the target lies 90 degrees
    // to the right, and half weight must give 45 each time.
    for (int frame = 0; frame < 2; ++frame) {
        Step(1);
        EXPECT_TRUE(Near(head->EulerAngles(), {0, 45, 0}));
        EXPECT_TRUE(Near(leftHand->Position(), {0, 0.5f, 1}));
    }
    animator->SetIkPass(nullptr);
    Step(1);
    EXPECT_TRUE(Near(leftHand->Position(), {-2, 0, 0}));
}

TEST_F(AnimatorTest, AnIkPassThatReplacesItselfRunsToItsEndAndItsSuccessorRunsFromTheNextStep) {
    Start();
    std::vector<std::string> ran;
    // The captured text is too long for a small-string buffer, so reading it after the pass has
    // replaced itself depends on the running closure being kept alive.
    animator->SetIkPass([&, name = std::string(100, 'a')] {
        animator->SetIkPass([&, second = std::string(100, 'b')] { ran.push_back(second); });
        // Replaces the pass set just before, which therefore does not run.
        animator->SetIkPass([&, third = std::string(100, 'c')] { ran.push_back(third); });
        ran.push_back(name);
    });
    Step(1);
    Step(1);
    EXPECT_THAT(ran, ElementsAre(std::string(100, 'a'), std::string(100, 'c')));
}

TEST_F(AnimatorTest, FaultyDefinitionsAreRejectedByName) {
    // states[0] and clips[0] are the fixture's Idle and its clip of one second, so an event at 2
    // lies outside it.
    const std::pair<const char*, std::function<void(ControllerDefinition&)>> cases[] = {
        {"unknown state 'Nap'", [](auto& d) { d.Transition({.to = "Nap"}); }},
        {"unknown parameter 'Sped'", [](auto& d) { d.Transition({.to = "Idle", .when = {"Sped > 1"}}); }},
        {"condition 'Speed => 1'", [](auto& d) { d.Transition({.to = "Idle", .when = {"Speed => 1"}}); }},
        {"unknown clip 'nap'", [](auto& d) { d.states[0].clip = "nap"; }},
        {"Nap", [](auto& d) { d.states[0].Behaviour("Nap"); }},
        {"event 'Late' lies outside", [](auto& d) { d.clips[0].Event(2, "Late"); }},
        {"'position' of 'Hand' needs a time and 3", [](auto& d) { d.clips[0].Track("Hand", "position").Key(0, 1); }},
    };
    for (const auto& [message, spoil] : cases) {
        // Each case spoils its own copy, so one fault cannot hide another.
        ControllerDefinition spoilt = definition;
        spoil(spoilt);
        EXPECT_THAT([&] { AnimatorController{spoilt}; },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
    }
}

TEST_F(AnimatorTest, AControllerSurvivesBeingStored) {
    definition.State("Base.Reach", HandAt({1, 2, 3})).Behaviour("DoubledMotion");
    definition.Transition({.from = {"Idle"}, .to = "Reach", .exitTime = 0.5f});
    const auto loaded = std::make_shared<AnimatorController>();
    ASSERT_TRUE(FromValue(ToValue(AnimatorController(definition), Style::Content), *loaded, Style::Content));
    // Reading the fields alone does not finish a controller; this call follows before it is used.
    loaded->OnLoaded();
    animator->SetController(loaded);
    // Passes Idle's exit time at 0.5 s, so both the transition and the new state have to have come
    // through storage.
    animator->Step(0.6f);
    EXPECT_TRUE(Near(hand->Position(), {1, 2, 3}));
}

TEST_F(AnimatorTest, TheClipPlayerRunsBothWaysAndStopsAtEitherEnd) {
    ClipDefinition open = Noting(0.5f, {{0, "shut"}, {0.5f, "open"}});
    // The player looks its states up by clip name.
    open.name = "Open";
    open.Track("Hand", "scale").Key(0, Vector3::Zero).Key(0.5f, Vector3::One * 2);
    const Ref<ClipPlayer> player = figure->AddComponent<ClipPlayer>();
    player->SetClip(std::make_shared<AnimationClip>(open));
    player->Play();
    RunFrames(30);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(Near(hand->LocalScale(), Vector3::One * 2));

    // Backward play has to start from the end, since at time 0 there would be nothing left to run.
    player->State("Open")->SetNormalizedTime(1);
    player->State("Open")->SetSpeed(-1);
    player->Play("Open");
    // 15 frames are 0.25 s, half of the clip, so the scale is halfway between 0 and 2.
    RunFrames(15);
    EXPECT_TRUE(Near(hand->LocalScale(), Vector3::One));
    RunFrames(30);
    EXPECT_FALSE(player->IsPlaying());
    // The events at the very ends fire in both directions, and in reverse order on the way back.
    EXPECT_THAT(probe->calls, ElementsAre("shut", "open", "open", "shut"));
}

}  // namespace
TEST(AnimationEventTest, TheArgumentIsTheParameterThatIsSetOrTheWholeEventForATextWithANumber) {
    AnimationEvent event{.function = "Play", .intParameter = 3};
    EXPECT_EQ(event.Parameter().ToInt(), 3);
    event = {.function = "Play", .floatParameter = 1.5f};
    EXPECT_DOUBLE_EQ(event.Parameter().ToDouble().value_or(0), 1.5);
    event = {.function = "Play", .stringParameter = "Audience_Big"};
    EXPECT_EQ(event.Parameter().Text(), "Audience_Big");
    // A handler of a name and a play time reads both from the event.
    event = {.function = "Play", .floatParameter = 2.0f, .stringParameter = "Audience_Big"};
    // Starts empty, so both values can only have come from the parameter, which here carries the
    // whole event.
    AnimationEvent received;
    FromValue(event.Parameter(), received);
    EXPECT_EQ(received.stringParameter, "Audience_Big");
    EXPECT_FLOAT_EQ(received.floatParameter, 2.0f);
}

}  // namespace Engine
