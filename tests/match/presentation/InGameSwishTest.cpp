/*
 * Plays a screen wipe through a real animator and checks when the callback handed to it is called.
 * The clip's events pass from the wipe object through its receiver to the component: the
 * transition event calls the waiting callback, and the finish event ends play and hides the wipe.
 * The wipe must be attached before Play for this path to run, since Play without one calls its
 * callback at once.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerDefinition.h"
#include "src/match/presentation/InGameSwish.h"
#include "src/match/presentation/camera/utility/SwishEventReciever.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// Hangs a wipe on the component, as its set-up does with the bundle's template.
class InGameSwishTestAccess {
public:
    static void Attach(InGameSwish& swish, Ref<SceneObject> wipe) {
        swish.m_SwishInstance = wipe;
        swish.m_AnimSwish = wipe->GetComponent<Engine::Animator>();
        // Clip events arrive at the wipe's own object, so its receiver must point at the component
        // that owns the callback.
        wipe->GetComponent<SwishEventReciever>()->Reciever = Ref<Component>(&swish);
        // Runs last, once the animator is set. The wipe is hidden afterwards, until the first Play
        // shows it.
        swish.InitAnimation();
    }
};

namespace {

using InGameSwishTest = ::Testing::EngineTest;

/// A wipe whose clip covers the screen at 0.3 s and ends at 0.6 s.
Ref<SceneObject> MakeWipe(Ref<SceneObject> parent) {
    Engine::ClipDefinition sweep{.name = "sweep", .length = 0.6F};
    sweep.Event(0.3F, "OnTransition");
    sweep.Event(0.6F, "OnFinish");
    Engine::ControllerDefinition definition;
    definition.State("Base.prd_swish_new", sweep);
    const Ref<SceneObject> wipe = SceneObject::Create("prd_swish_main", parent);
    wipe->AddComponent<SwishEventReciever>();
    wipe->AddComponent<Engine::Animator>()->SetController(
        std::make_shared<Engine::AnimatorController>(std::move(definition)));
    return wipe;
}

TEST_F(InGameSwishTest, TheCutComesOnceWhileTheWipeCoversTheScreenAndTheWipeThenHides) {
    const Ref<InGameSwish> swish = SceneObject::Create("UI")->AddComponent<InGameSwish>();
    const Ref<SceneObject> wipe = MakeWipe(swish->Object());
    InGameSwishTestAccess::Attach(*swish, wipe);
    EXPECT_FALSE(wipe->ActiveSelf());

    int cuts = 0;
    swish->Play([&] { ++cuts; });
    EXPECT_TRUE(wipe->ActiveSelf());
    EXPECT_TRUE(swish->IsPlaying());
    RunSeconds(0.2F);
    EXPECT_EQ(cuts, 0);
    // The clip goes from 0.2 s to 0.4 s and so passes the transition event at 0.3 s, but not the
    // finish at 0.6 s.
    RunSeconds(0.2F);
    EXPECT_EQ(cuts, 1);
    EXPECT_TRUE(wipe->ActiveSelf()) << "the wipe still covers the cut";
    swish->OnTransition();
    EXPECT_EQ(cuts, 1) << "a second transition event calls nobody";
    RunSeconds(0.3F);
    EXPECT_FALSE(swish->IsPlaying());
    EXPECT_FALSE(wipe->ActiveSelf());
}

TEST_F(InGameSwishTest, ANewWipeReplacesAWaitingCallbackAndAMatchWithoutAWipeStillCuts) {
    const Ref<InGameSwish> swish = SceneObject::Create("UI")->AddComponent<InGameSwish>();
    int cuts = 0;
    swish->Play([&] { ++cuts; });
    EXPECT_EQ(cuts, 1) << "without the wipe the cut happens at once";
    EXPECT_FALSE(swish->IsPlaying());

    const Ref<SceneObject> wipe = MakeWipe(swish->Object());
    InGameSwishTestAccess::Attach(*swish, wipe);
    int dropped = 0;
    swish->Play([&] { ++dropped; });
    // The finish comes before any transition, so the first callback is still waiting when the next
    // Play replaces it.
    swish->OnFinish();
    swish->Play([&] { ++cuts; });
    RunSeconds(0.7F);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(cuts, 2);
}

}  // namespace
}  // namespace Korvex
