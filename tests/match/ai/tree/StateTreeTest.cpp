#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/GameCharacterController.h"
#include "tests/support/EngineTest.h"

// A small role tree built the way every role tree is: a root whose top layer has an own state and children, one of
// them a layer of its own, conditions that are predicates of the states, and messages from the brain and from a
// state to its parent.

namespace Korvex {
namespace {

using namespace Korvex::AI;

class DrillController final : public GameCharacterController {
    REFLECT(DrillController, GameCharacterController)
};
REGISTER(DrillController)

/// What the states did, in order, so that a test can read a whole step at once.
using Journal = std::vector<std::string>;

/// A leaf that writes its hooks into the journal, and finishes on the message it waits for.
class DrillStep : public StateCharacter<DrillController> {
public:
    DrillStep(std::string name, Journal& journal, MessageID finishOn)
        : m_Name(std::move(name)), m_Journal(journal), m_FinishOn(finishOn) {}

    void OnEnter() override {
        IsFinished = false;
        m_Journal.push_back(m_Name + " enter");
    }
    void OnUpdate() override { m_Journal.push_back(m_Name + " update"); }
    void OnExit() override { m_Journal.push_back(m_Name + " exit"); }
    bool OnMessage(const Message& msg) override {
        if (msg.Id != m_FinishOn) return false;
        m_Journal.push_back(m_Name + " finished");
        IsFinished = true;
        SendMessageToParent(Message(MessageID::StateEnd));  // the layer's own state picks what comes next
        return true;
    }
    void Setup(Ref<GameCharacterController>) override { SetUpFor = Owner(); }
    void Initialize() override { IsFinished = false; }

    bool IsFinished = false;
    Ref<DrillController> SetUpFor;

private:
    std::string m_Name;
    Journal& m_Journal;
    MessageID m_FinishOn;
};

/// The own state of the inner layer: it hears every message first, and takes the end of its children's work.
class DrillChaseOwn final : public StateCharacter<DrillController> {
public:
    explicit DrillChaseOwn(Journal& journal) : m_Journal(journal) {}

    bool OnMessage(const Message& msg) override {
        if (msg.Id == MessageID::Foul) {
            m_Journal.push_back("chase own took foul");
            return true;  // the active child never sees it
        }
        if (msg.Id != MessageID::StateEnd) return false;
        EndCount++;
        return true;
    }
    void Initialize() override { EndCount = 0; }

    int EndCount = 0;

private:
    Journal& m_Journal;
};

/// Wait (0) for the pitch; then the chase layer (1): run (0) until the ball is hit, then catch (1) until it is
/// caught; then done (2). A plugin would pick the first child where that depends on the situation.
class DrillRoot final : public StateCharacterRoot<DrillController> {
public:
    DrillRoot() {
        m_Wait = m_Root->AddChild(std::make_unique<DrillStep>("wait", journal, MessageID::StartPitching));
        auto chase = std::make_unique<StateLayerCharacter>();
        m_ChaseOwn = chase->SetOwnState(std::make_unique<DrillChaseOwn>(journal));
        m_Run = chase->AddChild(std::make_unique<DrillStep>("run", journal, MessageID::Impact));
        m_Catch = chase->AddChild(std::make_unique<DrillStep>("catch", journal, MessageID::BallCatched));
        chase->AddCondition(0, 1, [this] { return m_Run->IsFinished; });
        m_Root->AddChild(std::move(chase));
        m_Root->AddChild(std::make_unique<StateCommonIdle>());
        m_Root->AddCondition(0, 1, [this] { return m_Wait->IsFinished; });
        m_Root->AddCondition(1, 2, [this] { return m_Catch->IsFinished; });
        m_Root->AddCondition(1, 0, [this] { return m_Catch->IsFinished; });  // added later: never fires
    }

    Journal journal;
    DrillStep* m_Wait;
    DrillChaseOwn* m_ChaseOwn;
    DrillStep* m_Run;
    DrillStep* m_Catch;
};

class StateTreeTest : public ::Testing::EngineTest {
protected:
    /// One fixed step of the brain, and what the tree did in it.
    Journal Step() {
        tree.journal.clear();
        controller->Brain().Update();
        return tree.journal;
    }
    void Send(MessageID id) { controller->SendMessageToAI(Message(id)); }

    Ref<DrillController> controller = SceneObject::Create("Fielder")->AddComponent<DrillController>();
    DrillRoot tree;
};

TEST_F(StateTreeTest, SetupReachesEveryCharacterStateAndInitializeLetsGo) {
    tree.Setup(controller);
    for (DrillStep* step : {tree.m_Wait, tree.m_Run, tree.m_Catch}) {
        EXPECT_EQ(step->Owner(), controller);
        EXPECT_EQ(step->SetUpFor, controller);
    }
    EXPECT_EQ(tree.m_ChaseOwn->Owner(), controller);
    tree.Initialize();
    EXPECT_FALSE(tree.Owner());
    EXPECT_FALSE(tree.m_Catch->Owner());
    EXPECT_FALSE(tree.RootLayer().IsChildActive());
}

TEST_F(StateTreeTest, APlayRunsThroughTheLayersOneStepAtATime) {
    tree.Setup(controller);
    controller->ChangeControlState(GameCharacterController::ControlState::AI);
    controller->ChangeAIState(&tree);

    // The first update only enters the tree; its first update comes one step later.
    EXPECT_EQ(Step(), Journal{"wait enter"});
    EXPECT_EQ(Step(), Journal{"wait update"});

    // A message finishes the wait; the root's condition then enters the chase layer and its first child, which is
    // not updated in the step in which it was entered.
    Send(MessageID::StartPitching);
    EXPECT_EQ(Step(), (Journal{"wait finished", "wait exit", "run enter"}));
    EXPECT_EQ(Step(), Journal{"run update"});

    // The inner layer's own state takes what it is sent first, and its children never see it.
    Send(MessageID::Foul);
    Send(MessageID::Impact);
    EXPECT_EQ(Step(), (Journal{"chase own took foul", "run finished", "run exit", "catch enter"}));
    EXPECT_EQ(tree.m_ChaseOwn->EndCount, 1);

    // Of two conditions that hold, the one added first fires, and the chain is followed to its end.
    Send(MessageID::BallCatched);
    EXPECT_EQ(Step(), (Journal{"catch finished", "catch exit"}));
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), 2);
    EXPECT_EQ(tree.m_ChaseOwn->EndCount, 2);

    // A message that nobody takes is dropped; the brain lets the tree go without exiting it.
    Send(MessageID::Homerun);
    EXPECT_EQ(Step(), Journal{});
    controller->ResetBrain();
    Send(MessageID::Homerun);
    EXPECT_EQ(controller->Brain().QueuedMessageCount(), 0);
    EXPECT_EQ(Step(), Journal{});
}

TEST_F(StateTreeTest, TheBrainSwitchesAtTheEndOfAnActiveStepAndLosesNoMessage) {
    StateCommonIdle other;
    tree.Setup(controller);
    // Requested while inactive, the switch waits for the first active step.
    controller->ChangeAIState(&tree);
    EXPECT_EQ(Step(), Journal{});
    controller->SetUseAI(true);
    EXPECT_EQ(Step(), Journal{"wait enter"});

    // More messages than the brain keeps in stock arrive before its next update: all are delivered, in order.
    for (int i = 0; i < 11; ++i) Send(i % 2 == 0 ? MessageID::Foul : MessageID::Homerun);
    Send(MessageID::StartPitching);
    EXPECT_EQ(controller->Brain().QueuedMessageCount(), 12);
    EXPECT_EQ(Step(), (Journal{"wait finished", "wait exit", "run enter"}));

    // The last request wins; the old node exits and the new one enters in the same step.
    controller->ChangeAIState(nullptr);
    controller->ChangeAIState(&other);
    EXPECT_EQ(Step(), (Journal{"run update", "run exit"}));
    EXPECT_EQ(controller->Brain().ActiveNode(), &other);
    EXPECT_EQ(other.ID(), NodeID::Idle);
    EXPECT_EQ(tree.RootLayer().ID(), NodeID::LayerChara);
    ExpectError("no node id is bound");
    EXPECT_EQ(tree.ID(), NodeID::Unregisterd);
}

/// An action of three elements: a short wait, a move that lasts until the animation says it is over, and a
/// longer wait.
class DrillAction final : public ActionEntity<DrillController> {
public:
    DrillAction() : ActionEntity(ActionID::RunnerLead) {}

    void Setup(Ref<DrillController> owner, int firstWait, int lastWait) {
        SetOwner(std::move(owner));
        m_FirstWait = firstWait;
        m_LastWait = lastWait;
    }
    void Activate() override {
        SetMyStatus(GoalStatus::Active);
        RemoveAllSubgoals();
        for (Goal<DrillController>* element :
             {static_cast<Goal<DrillController>*>(&m_Before), static_cast<Goal<DrillController>*>(&m_Move),
              static_cast<Goal<DrillController>*>(&m_After)}) {
            element->Initialize();
        }
        m_Before.Setup(Owner(), m_FirstWait);
        m_Move.SetOwner(Owner());
        m_After.Setup(Owner(), m_LastWait);
        AddSubgoal(&m_Before);
        AddSubgoal(&m_Move);
        AddSubgoal(&m_After);
    }
    GoalStatus Process(float stepTime) override {
        ActivateIfInactive();
        SetMyStatus(ProcessSubgoals(stepTime));
        return MyStatus();
    }

    class Move final : public ActionElementMotionMove<DrillController> {
    public:
        Move() : ActionElementMotionMove(ActionID::RunElemUturn) {}
    };

    ActionElementWaitFrame<DrillController> m_Before;
    Move m_Move;
    ActionElementWaitFrame<DrillController> m_After;

private:
    int m_FirstWait = 0;
    int m_LastWait = 0;
};

TEST_F(StateTreeTest, AnActionRunsItsElementsInTurnAndEndsThroughTheContext) {
    DrillAction action;
    action.Setup(controller, 1, 2);
    controller->ChangeAction(&action);
    AI::ActionContext& context = *controller->ActionContext();
    const auto step = [&context] { return context.Process(GameCharacterController::kFixedStep); };

    EXPECT_EQ(step(), GoalStatus::Active);  // the first wait of one step completes, the move is next
    EXPECT_TRUE(action.m_Before.IsCompleted());
    EXPECT_EQ(step(), GoalStatus::Active);
    EXPECT_EQ(step(), GoalStatus::Active);
    EXPECT_EQ(action.ActiveChild(), &action.m_Move);
    EXPECT_EQ(controller->CurrentActionID(), ActionID::RunnerLead);
    EXPECT_FALSE(controller->CanTransAction());  // the move holds the action until it ends

    controller->OnMotionMoveEnd_Wrapper();
    EXPECT_TRUE(action.m_Move.IsCompleted());
    EXPECT_TRUE(controller->CanTransAction());
    EXPECT_EQ(step(), GoalStatus::Active);     // the last wait, first of its two steps
    EXPECT_EQ(step(), GoalStatus::Completed);  // the last element completes in its second
    EXPECT_EQ(controller->CurrentPlayAction(), &action);

    // Finished in one step, the action is ended in the next, and the brain is told.
    controller->ChangeControlState(GameCharacterController::ControlState::AI);
    controller->ChangeAIState(&tree);
    controller->Brain().Update();
    EXPECT_EQ(step(), GoalStatus::Completed);
    EXPECT_EQ(controller->CurrentPlayAction(), nullptr);
    EXPECT_EQ(controller->Brain().QueuedMessageCount(), 1);
}

TEST_F(StateTreeTest, WaitsCountWholeStepsAndAnEmptySequenceIsDone) {
    for (const auto& [frames, calls] : {std::pair{3, 3}, {1, 1}, {0, 1}, {-4, 1}}) {
        ActionElementWaitFrame<DrillController> wait;
        wait.Setup(controller, frames);
        int made = 0;
        while (wait.Process(GameCharacterController::kFixedStep) != GoalStatus::Completed) ++made;
        EXPECT_EQ(made + 1, calls) << frames;
    }
    DrillAction empty;
    EXPECT_EQ(empty.ProcessSubgoals(GameCharacterController::kFixedStep), GoalStatus::Completed);
    EXPECT_TRUE(empty.AllowTransition());
    EXPECT_FALSE(empty.HandleMessage(Message(MessageID::MotionMoveEnd)));
}

}  // namespace
}  // namespace Korvex
