/*
 * Plays camera animations by name through the camera controller and checks how each one ends. A
 * known name runs the graph of its node, with the effect camera moved under that node until the
 * end. The end comes from the graph's last action, a time limit or another play, while an unknown
 * name ends by itself a frame later. Each way out must run the caller's completion exactly once.
 */
#include "engine/graph/FlowActions.h"
#include "engine/graph/Graph.h"
#include "src/match/presentation/camera/CameraAnimationController.h"
#include "src/match/presentation/camera/CameraAnimationParts.h"
#include "tests/match/presentation/camera/CameraFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using CameraAnimationTest = ::Testing::EngineTest;
using Access = InGameCameraControllerTestAccess;

/// An animation node whose graph starts on "START" and either reaches the end action after a second or never ends.
Ref<Engine::Graph> AddAnimation(Ref<SceneObject> parent, const char* name, bool ends) {
    const Ref<SceneObject> node = SceneObject::Create(name, parent);
    const Ref<Engine::Graph> graph = node->AddComponent<Engine::Graph>();
    graph->SetGraphName(name);
    // The graph waits here for its start event, so building the node does not yet play the
    // animation.
    graph->AddState("Wait").On(Engine::Graph::kStartEvent, "Move");
    Engine::GraphState& move = graph->AddState("Move");
    // Without this branch "Move" has no action and no transition out, so only a time limit or
    // another play can end the animation.
    if (ends) {
        move.AddAction<Engine::Actions::Delay>().time.value = 1.0F;
        move.On(Engine::Graph::kFinishedEvent, "End");
        graph->AddState("End").AddAction<FinishCameraAnimation>();
    }
    return graph;
}

// Fields are built in the order they are declared, so the camera controller exists first. Both
// animation nodes are in place before the player is added to their parent.
struct Rig {
    Ref<InGameCameraController> cameras = Access::Make();
    Ref<SceneObject> animations = SceneObject::Create("CameraAnimations");
    Ref<InGameCameraAnimationController> player;

    Rig() {
        AddAnimation(animations, "GameSet", true);
        AddAnimation(animations, "VSBasic", false);
        player = animations->AddComponent<InGameCameraAnimationController>();
    }
};

TEST_F(CameraAnimationTest, AnUnknownNameEndsOnTheNextFrameWithItsCompletionRunOnce) {
    Rig rig;
    for (const bool withGraph : {true, false}) {
        SCOPED_TRACE(withGraph ? "graph" : "animator only");
        ExpectError("unknown camera animation:NoSuchShot");
        int completions = 0;
        // Starts as true, so the later check fails both if the completion never runs and if it
        // runs while the flag is still set.
        bool flagSeenByCompletion = true;
        const Action done = [&] {
            ++completions;
            flagSeenByCompletion = rig.cameras->IsPlayingCameraAnimaton();
        };
        if (withGraph) {
            rig.cameras->PlayCameraAnimation("NoSuchShot", 0, done);
        } else {
            rig.cameras->PlayCameraAnimatonNoStateMachine("NoSuchShot", done);
        }
        EXPECT_TRUE(rig.cameras->IsPlayingCameraAnimaton());
        EXPECT_EQ(completions, 0) << "callers set their state after the play call";
        RunFrames(1);
        EXPECT_FALSE(rig.cameras->IsPlayingCameraAnimaton());
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(flagSeenByCompletion);
        RunFrames(3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(CameraAnimationTest, AGraphAnimationEndsByItsEndActionItsTimeLimitOrTheNextPlay) {
    Rig rig;
    int ended = 0;
    rig.cameras->PlayCameraAnimation("GameSet", 0, [&] { ++ended; });
    EXPECT_TRUE(rig.cameras->IsPlayingCameraAnimaton());
    EXPECT_EQ(rig.cameras->EffectCamera()->Object().Parent()->Name(), "GameSet");
    RunSeconds(1.2F);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rig.cameras->IsPlayingCameraAnimaton());
    EXPECT_EQ(rig.cameras->EffectCamera()->Object().Parent()->Name(), "Cameras") << "the camera goes back";

    int limited = 0;
    // The limit is 2 s. The checks at 1.9 s and 2.1 s lie on either side of it.
    rig.cameras->PlayCameraAnimation("VSBasic", 2, [&] { ++limited; });
    RunSeconds(1.9F);
    EXPECT_EQ(limited, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(limited, 1) << "a graph that never reaches its end action stops at its time limit";

    int first = 0;
    int second = 0;
    rig.cameras->PlayCameraAnimation("VSBasic", 0, [&] { ++first; });
    rig.cameras->PlayCameraAnimation("GameSet", 0, [&] {
        ++second;
        // Checked inside the second completion, to show that the first animation's completion had
        // run before it.
        EXPECT_EQ(first, 1);
    });
    EXPECT_EQ(first, 1) << "a second play ends the first one";
    RunSeconds(1.2F);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace Korvex
