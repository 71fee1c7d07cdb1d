/*
 * Checks that animation events reach a character's components twice, once under their own name and
 * once through a relay that adds _Wrapper to it. Start builds the body from a controller
 * definition and pauses the animator, after which Step advances time by hand: it moves the
 * animator and then lets the relay look for events that were crossed. EventProbe records the calls
 * of both kinds in order, so the tests can count them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using testing::ElementsAre;

constexpr float kStep = 1.0f / 60;

struct EventProbe : Component {
    std::vector<std::string> calls;

    void Mark(int value) { calls.push_back(Format("plain {0}", value)); }
    void Mark_Wrapper(int value) { calls.push_back(Format("relayed {0}", value)); }
    void Value_Wrapper(float value) { calls.push_back(Format("value {0}", value)); }
    void Name_Wrapper(std::string text) { calls.push_back("name " + text); }

    // Events find their receivers by name, so a handler has to be listed here to be called.
    REFLECT(EventProbe, Component, Mark, Mark_Wrapper, Value_Wrapper, Name_Wrapper)
};

REGISTER(EventProbe)

class AnimatorEventWrapperTest : public Testing::EngineTest {
protected:
    void Start(Engine::ControllerDefinition definition) {
        animator->SetController(std::make_shared<Engine::AnimatorController>(std::move(definition)));
        avatar = body->AddComponent<GameCharacterAvatar>();
        probe = body->AddComponent<EventProbe>();
        relay = avatar->EventWrapper();
        // Pausing comes before the first frame, which could otherwise play the clip and use up an
        // event at time 0.
        avatar->PauseAnimator();
        RunFrames(1);
    }
    /// One hand step, as a supervised body takes it.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The relay looks at the time the animator has just reached, so it has to come second.
            animator->Step(kStep);
            relay->ManualUpdate();
        }
    }
    int Count(std::string_view call) const { return static_cast<int>(std::ranges::count(probe->calls, call)); }

    Ref<SceneObject> body = SceneObject::Create("Fielder");
    Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    Ref<GameCharacterAvatar> avatar;
    Ref<EventProbe> probe;
    Ref<AnimatorEventWrapper> relay;
};

TEST_F(AnimatorEventWrapperTest, EveryEventGoesOutPlainAndRelayedOncePerCrossingAndMissingReceiversAreIgnored) {
    Engine::ControllerDefinition definition;
    Engine::ClipDefinition throwing{.length = 1.0f};
    throwing.Event(0.0f, "Mark").intParameter = 1;
    // The probe has no method of this name; the event must pass without disturbing the one after
    // it.
    throwing.Event(0.4f, "Nobody");
    throwing.Event(0.5f, "Mark").intParameter = 2;
    definition.State("BaseLayer.Throw", throwing);
    definition.State("BaseLayer.A_Idle", {.length = 1.0f, .loop = true});
    definition.Transition({.from = {"Throw"}, .to = "A_Idle", .exitTime = 0.9f, .fade = 0.05f});
    Start(definition);

    Step(1);
    EXPECT_THAT(probe->calls, ElementsAre("plain 1", "relayed 1"));
    // With the first step this makes 30 steps, or 0.5 s, where the second Mark sits.
    Step(29);
    relay->ManualUpdate();  // a second check without a step fires nothing
    EXPECT_EQ(Count("relayed 2"), 1);
    EXPECT_EQ(Count("plain 2"), 1);
    // Two more seconds lead through the exit at 0.9 into the idle loop, which has no events, so
    // the counts must stay.
    Step(120);
    EXPECT_EQ(Count("relayed 1"), 1);
    EXPECT_EQ(Count("relayed 2"), 1);
    EXPECT_TRUE(animator->CurrentState().IsName("A_Idle"));
}

TEST_F(AnimatorEventWrapperTest, ALoopingStateFiresItsEventsEachCycleAndTheParameterFollowsItsPreference) {
    Engine::ControllerDefinition definition;
    Engine::ClipDefinition run{.length = 0.5f, .loop = true};
    run.Event(0.1f, "Mark").intParameter = 3;
    auto& value = run.Event(0.2f, "Value");
    // Both parameters are set, and the float wins: Value_Wrapper receives 0.5 and the text is
    // dropped.
    value.floatParameter = 0.5f;
    value.stringParameter = "ignored";
    run.Event(0.3f, "Name").stringParameter = "Gloves_Hold";
    definition.State("BaseLayer.Run", run);
    Start(definition);

    Step(60);  // two cycles
    EXPECT_EQ(Count("relayed 3"), 2);
    EXPECT_EQ(Count("value 0.5"), 2);
    EXPECT_EQ(Count("name Gloves_Hold"), 2);
    EXPECT_TRUE(relay->HasExecFunc(kStep));  // past its first cycle
}

TEST_F(AnimatorEventWrapperTest, ANewStateReportsItsEventRecordsToTheMotionStartCallback) {
    Engine::ControllerDefinition definition;
    Engine::ClipDefinition pitch{.length = 2.0f};
    pitch.Event(1.5f, "OnBallReleaseFromAnimation");
    definition.State("BaseLayer.Pitcher.Release", pitch);
    Start(definition);
    std::vector<float> times;
    avatar->SetAnimatorEventStartCallBack([&times](const std::vector<AnimationEventData>& records) {
        for (const AnimationEventData& record : records) times.push_back(record.normalizedTime);
    });
    animator->Play("BaseLayer.Pitcher.Release", 0.0f);
    Step(1);
    // The event at 1.5 s of a 2 s clip is reported as 1.5 / 2 = 0.75, already on the first step
    // and long before it is due.
    EXPECT_THAT(times, ElementsAre(0.75f));
}

}  // namespace
}  // namespace Korvex
