/*
 * Runs single graph actions inside a real graph and checks what they do to objects, widgets,
 * materials and graph variables. Add places the action in the state "Run", the test fills in its
 * fields, and the frames that follow carry it out, so the fields belong before the first frame. An
 * action can show its end in two ways that the tests keep apart: through the variable "done",
 * bound to TweenDone, and through an event "DONE" that moves the graph to its end state.
 */
#include "engine/graph/Graph.h"
#include "engine/render/Material.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/statemachine/LegacyTweenActions.h"
#include "src/ui/statemachine/ObjectActions.h"
#include "src/ui/statemachine/TweenStateMachineAction.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Korvex {
namespace {

using Engine::Graph;

/// A graph on its own object whose first state holds the action under test and goes to "End" on "DONE".
class GraphActionsTest : public Testing::EngineTest {
protected:
    // "Run" is added first because the graph starts in its first state. The reference returned is
    // to the action that the state holds, so the test can still change it after adding.
    template <class T>
    T& Add() {
        Engine::GraphState& state = m_Graph->AddState("Run");
        state.On("DONE", Graph::kEndState);
        T& action = state.template AddAction<T>();
        m_Graph->AddState(Graph::kEndState);
        return action;
    }

    // The fixture creates the variable together with the graph, so Find has something to return
    // even if no action was bound to it.
    bool Done() { return *m_Graph->Variables().bools.Find("done"); }

    Ref<SceneObject> m_Object = SceneObject::Create("Animated");
    // Must stay below m_Object: members are initialised in the order of their declaration, and
    // this one adds its component to that object.
    Ref<Graph> m_Graph = [this] {
        const Ref<Graph> graph = m_Object->AddComponent<Graph>();
        graph->Variables().bools.emplace("done", false);
        return graph;
    }();
};

TEST_F(GraphActionsTest, AMoveFromJumpsToThePointAndComesBackThenReports) {
    auto& move = Add<TweenMoveFrom>();
    // In a "from" tween this is the start, and the object's own position is the goal. After two
    // frames y is still above 90 on its way from 100 to 0.
    move.vectorPosition = Vector3(0, 100, 0);
    move.time = 0.5f;
    move.TweenDone = Engine::GraphParam<bool>::Variable("done");
    move.finishEvent = "DONE";
    RunFrames(2);
    EXPECT_GT(m_Object->LocalPosition().y, 90);
    EXPECT_EQ(m_Graph->ActiveStateName(), "Run");
    RunSeconds(0.6F);
    EXPECT_TRUE(Engine::Near(m_Object->LocalPosition(), Vector3::Zero));
    EXPECT_TRUE(Done());
    EXPECT_EQ(m_Graph->ActiveStateName(), Graph::kEndState);
}

TEST_F(GraphActionsTest, AMoveToGoesToTheMarkerInTheParentsSpacePlusTheOffset) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetPosition(Vector3(10, 0, 0));
    m_Object->SetParent(parent, Engine::Keep::LocalValues);
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->SetPosition(Vector3(15, 5, 0));
    auto& move = Add<TweenMoveTo>();
    move.transformPosition = marker;
    move.vectorPosition = Vector3(0, 10, 0);
    move.time = 0.2f;
    RunSeconds(0.5F);
    // The marker at (15, 5, 0) less the parent at (10, 0, 0) is (5, 5, 0), and the offset of 10 in
    // y makes it (5, 15, 0).
    EXPECT_TRUE(Engine::Near(m_Object->LocalPosition(), Vector3(5, 15, 0)));
}

TEST_F(GraphActionsTest, SeveralWidgetsFadeTogetherWithOneStartAndOneFinish) {
    std::vector<Ref<Engine::Widget>> widgets;
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> child = SceneObject::Create("W");
        child->SetParent(m_Object, Engine::Keep::LocalValues);
        widgets.push_back(child->AddComponent<Engine::Sprite>());
    }
    widgets[1] = nullptr;  // an empty slot is skipped
    // Only the list entry was emptied. The sprite still sits on the second child and is fetched
    // from there, to show that its alpha stays at 1.
    const Ref<Engine::Widget> skipped = m_Object->Children()[1]->GetComponent<Engine::Widget>();
    auto& fade = Add<TweenWidgetAlphaFrom>();
    fade.targets = widgets;
    fade.time = 0.3f;
    fade.TweenDone = Engine::GraphParam<bool>::Variable("done");
    RunFrames(3);
    EXPECT_LT(widgets[0]->Alpha(), 0.5F);
    // Equal values in mid fade show that both widgets keep the same time.
    EXPECT_FLOAT_EQ(widgets[0]->Alpha(), widgets[2]->Alpha());
    RunSeconds(0.4F);
    EXPECT_FLOAT_EQ(widgets[0]->Alpha(), 1);
    EXPECT_FLOAT_EQ(widgets[2]->Alpha(), 1);
    EXPECT_FLOAT_EQ(skipped->Alpha(), 1);
    EXPECT_TRUE(Done());
}

TEST_F(GraphActionsTest, AnEndlessLoopNeverCompletesButAStartEventFinishesTheAction) {
    const Ref<Engine::Sprite> sprite = m_Object->AddComponent<Engine::Sprite>();
    sprite->SetSize(100, 100);
    auto& rect = Add<TweenWidgetRectTo>();
    rect.target = sprite;
    rect.width = 200;
    rect.height = Engine::GraphParam<int>();  // unset: keeps the height
    rect.time = 0.2f;
    rect.loopType = TweenLoopTypeOption::Yoyo;
    rect.TweenDone = Engine::GraphParam<bool>::Variable("done");
    rect.startEvent = "DONE";
    // 1.1 seconds are five and a half passes of 0.2, so the loop is caught between two ends and
    // "done" is still false.
    RunSeconds(1.1F);
    EXPECT_EQ(m_Graph->ActiveStateName(), Graph::kEndState);  // by the start event
    EXPECT_FALSE(Done());
    EXPECT_EQ(sprite->Height(), 100);
    rect.Replay();  // stops the tween where it is
    // Read after the stop, since the width depends on where in its pass the loop was halted.
    const int width = sprite->Width();
    RunSeconds(0.3F);
    EXPECT_EQ(sprite->Width(), width);
}

TEST_F(GraphActionsTest, AValueTweenFollowsTheGamesClock) {
    // The action finds its variable by this name, so it is created before the first frame.
    m_Graph->Variables().floats.emplace("speed", 0.0f);
    auto& value = Add<TweenWidgetValueTo>();
    value.target = "speed";
    value.valueTo = 10.0f;
    value.time = 1.0f;
    value.finishEvent = "DONE";
    // At half speed the tween of 1 second needs 2. After 1.1 seconds it has used 0.55 and is still
    // running; after 2.2 it has ended.
    Time::SetScale(0.5F);
    RunSeconds(1.1F);
    EXPECT_EQ(m_Graph->ActiveStateName(), "Run");
    RunSeconds(1.1F);
    EXPECT_FLOAT_EQ(*m_Graph->Variables().floats.Find("speed"), 10);
    EXPECT_EQ(m_Graph->ActiveStateName(), Graph::kEndState);
}

TEST_F(GraphActionsTest, ActivatingAListRecursivelyReachesEveryDescendant) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < 2; ++i) {
        children.push_back(SceneObject::Create("Child"));
        children.back()->SetParent(parent, Engine::Keep::LocalValues);
    }
    const Ref<SceneObject> grandchild = SceneObject::Create("Grandchild");
    grandchild->SetParent(children[0], Engine::Keep::LocalValues);
    auto& activate = Add<ActivateObjectList>();
    // Only the parent is listed, so the other three objects can be reached by recursion alone. The
    // null entry must be skipped.
    activate.list = {parent, nullptr};
    activate.activate = false;
    activate.recursive = true;
    RunFrames(1);
    for (const Ref<SceneObject>& object : {parent, children[0], children[1], grandchild}) {
        // ActiveSelf is each object's own flag, which an inactive parent does not change, so the
        // action must have set it on every one.
        EXPECT_FALSE(object->ActiveSelf()) << object->Name();
    }
}

TEST_F(GraphActionsTest, CopyPositionKeepsTheLockedAxes) {
    const Ref<SceneObject> from = SceneObject::Create("From");
    from->SetPosition(Vector3(1, 2, 3));
    m_Object->SetPosition(Vector3(7, 8, 9));
    auto& copy = Add<CopyPosition>();
    copy.CopyFrom = from;
    copy.CopyTo = m_Object;
    // Position (1, 2, 3) copied onto (7, 8, 9) with y locked gives (1, 8, 3).
    copy.ConstrainY = true;
    EXPECT_EQ(copy.ErrorCheck(), "");
    RunFrames(1);
    EXPECT_TRUE(Engine::Near(m_Object->Position(), Vector3(1, 8, 3)));
    // With neither source nor target set, both messages come in one string with a space between
    // them.
    EXPECT_EQ(CopyPosition().ErrorCheck(), "コピー元を設定してください コピー先を設定してください");
}

TEST_F(GraphActionsTest, LookingLevelTurnsOnlyAboutTheVertical) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    // The target is 10 ahead and 10 up. Ignoring the height leaves the direction (0, 0, 1), where
    // a full look would tilt the object by 45 degrees.
    target->SetPosition(Vector3(0, 10, 10));
    auto& look = Add<LookAtOffset>();
    look.targetObject = target;
    look.everyFrame = false;
    RunFrames(1);
    EXPECT_TRUE(Engine::Near(m_Object->Forward(), Vector3(0, 0, 1)));
    // Following the target here would turn the object to (1, 0, 0).
    target->SetPosition(Vector3(10, 10, 0));
    look.everyFrame = true;
    m_Graph->SendEvent("DONE");
    EXPECT_TRUE(Engine::Near(m_Object->Forward(), Vector3(0, 0, 1)));  // finished: no longer follows
}

TEST_F(GraphActionsTest, AFlipBookStepsOneCellPerInterval) {
    auto material = std::make_shared<Engine::Material>();
    auto& book = Add<PlayPataAnimation>();
    book.m_Material = material;
    // The x and y are the offset of the first cell, and the width of 0.25 is the step. Four cells
    // give 0, 0.25, 0.5 and 0.75 before x returns to 0, while y stays at 0.5.
    book.m_SetRect = Rect(0, 0.5f, 0.25f, 0.5f);
    book.m_Interval = 0.1f;
    book.m_Length = 4;
    EXPECT_EQ(book.ErrorCheck(), "");
    std::vector<float> offsets;
    // Several frames can show the same cell, so an offset is noted only when it changes. Nine
    // entries cover two rounds and the start of a third, and the limit of 200 frames ends the loop
    // if the book stands still.
    for (int frame = 0; frame < 200 && offsets.size() < 9; ++frame) {
        RunFrames(1);
        const float x = material->MainTextureOffset().x;
        if (offsets.empty() || offsets.back() != x) offsets.push_back(x);
        EXPECT_FLOAT_EQ(material->MainTextureOffset().y, 0.5F);
    }
    EXPECT_THAT(offsets, testing::ElementsAre(0, 0.25F, 0.5F, 0.75F, 0, 0.25F, 0.5F, 0.75F, 0));
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using LegacyTweenActionsTest = GraphActionsTest;

TEST_F(LegacyTweenActionsTest, AFadeRunsFromTheWidgetsAlphaAndReportsItsEnd) {
    const Ref<Engine::Sprite> sprite = m_Object->AddComponent<Engine::Sprite>();
    sprite->SetAlpha(0.8f);
    auto& fade = Add<LegacyTweenWidgetAlphaTo>();
    fade.target = sprite;
    fade.alpha = 0.0f;
    fade.time = 0.5f;
    fade.finishEvent = "DONE";
    RunSeconds(0.25F);
    // Half of the time takes the alpha from 0.8 halfway to 0. The tolerance leaves room for the
    // length of a frame.
    EXPECT_NEAR(sprite->Alpha(), 0.4F, 0.05F);
    RunSeconds(0.35F);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
    EXPECT_EQ(m_Graph->ActiveStateName(), Graph::kEndState);
}

TEST_F(LegacyTweenActionsTest, ASizeFromJumpsAndComesBackAndLeavingStopsTheObjectsTweens) {
    const Ref<Engine::Sprite> sprite = m_Object->AddComponent<Engine::Sprite>();
    sprite->SetSize(200, 100);
    auto& rect = Add<LegacyTweenWidgetRect>();
    rect.target = sprite;
    // With isZoomFrom set, 300 is the start and the sprite's own width of 200 the goal. The height
    // has no value and stays at 100.
    rect.width = 300.0f;
    rect.height = Engine::GraphParam<float>();
    rect.isZoomFrom = true;
    rect.time = 1.0f;
    RunFrames(2);
    EXPECT_GT(sprite->Width(), 290);
    EXPECT_EQ(sprite->Height(), 100);
    m_Graph->SendEvent("DONE");  // leaving stops it where it is
    const int width = sprite->Width();
    // A tween still running would move on towards 200 in this half second, so an unchanged width
    // shows that it has stopped.
    RunSeconds(0.5F);
    EXPECT_EQ(sprite->Width(), width);
}

}  // namespace
}  // namespace Korvex
