/*
 * Drives the fielders' decision trees by hand, calling setup, enter, message and update directly
 * instead of letting a match run them. A tree's answer is read in two places: the active child of
 * its root layer, and the plans and thoughts on the defense board that the AI master holds.
 * Messages leave their mark on the board at once, while the root layer is checked after the next
 * update. The board and the trees are reused within a test, so each case first clears the board.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/common/StateDefenseThinkFirst.h"
#include "src/match/ai/defense/tree/StateCatcher.h"
#include "src/match/ai/defense/tree/StateInfielder.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/characters/FielderBody.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using namespace Korvex::AI;
using Kind = CatchData::CatchKind;

/// Fielders on the fielders' animation asset, with the AI master's pool and blackboard, and no ball in play.
class FielderTreeTest : public ::Testing::EngineTest {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so the controls and the master made by
    // the member initialisers already exist here. One frame runs before the test body starts.
    void SetUp() override {
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
        SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        master->Setup();
        RunFrames(1);
    }

    template <class T = DefenseControllerSkelton>
    Ref<T> MakeFielder(RoleType role) {
        return ::Testing::MakeFielderBody<T>(role);
    }

    // This is a reference to the master's own board, so whatever a test writes through it is what
    // the trees read, and the reverse.
    DefenseWork& Work() { return master->GetBlackboard()->DefenseWork(); }

    Ref<InGameControlManager> controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<InGameAIMaster> master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
};

TEST_F(FielderTreeTest, APlayEndingMessageIsTakenAtTheRootAndEndsTheFieldersPlayAtHisNextUpdate) {
    struct Case {
        MessageID message;
        int layerRootId;
        int rootChild;
    };
    const Case cases[] = {
        {MessageID::Foul, 1, 1},
        {MessageID::ChangeFor3Out, 2, 2},
        {MessageID::Homerun, 3, 3},
    };
    const Ref<DefenseControllerSkelton> third = MakeFielder(RoleType::Third);
    StateInfielder tree;
    for (const Case& c : cases) {
        // The previous case left the end-of-play flag set and a root id in the third baseman's
        // thoughts. Without this clear, both would carry over into the next message's case.
        Work().Clear();
        tree.Initialize();
        tree.Setup(third);
        tree.OnEnter();
        ASSERT_EQ(tree.RootLayer().ActiveIndex(), 0) << EnumName(c.message);
        // True means the root took the message itself. The board gets the layer id straight away;
        // for Foul that is 1, and the update below then moves the root layer from child 0 to child
        // 1.
        EXPECT_TRUE(tree.OnMessage(Message(c.message))) << EnumName(c.message);
        EXPECT_EQ(Work().GetThinking(DefenseIndex::Third).LayerRootId(), c.layerRootId);
        tree.OnUpdate();
        EXPECT_EQ(tree.RootLayer().ActiveIndex(), c.rootChild) << EnumName(c.message);
        // Nothing leads out of a play-end state: not even the end of the play.
        Work().SetIsEndOnePlay(true);
        tree.OnUpdate();
        EXPECT_EQ(tree.RootLayer().ActiveIndex(), c.rootChild) << EnumName(c.message);
        tree.OnExit();
    }

    // A call for a backup is written down and consumed; other messages go on to the inner states.
    Work().Clear();
    tree.Initialize();
    tree.Setup(third);
    tree.OnEnter();
    EXPECT_TRUE(tree.OnMessage(Message(MessageID::RequestThrowBackup)));
    EXPECT_TRUE(Work().GetThinking(DefenseIndex::Third).RequestForBackup());
    // False shows that the root did not consume this message, unlike the backup call above it.
    EXPECT_FALSE(tree.OnMessage(Message(MessageID::BallCatched)));
    // The end of the play moves a fielder who is still in his defense layer.
    Work().SetIsEndOnePlay(true);
    // The same flag that left children 1 to 3 alone in the loop moves the root layer here, because
    // the tree is still in child 0.
    tree.OnUpdate();
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), 4);
}

TEST_F(FielderTreeTest, TheCatchersTreeIsAnInfieldersTreeThatHeOwns) {
    const Ref<CatcherControllerSkelton> catcher = MakeFielder<CatcherControllerSkelton>(RoleType::Catcher);
    StateCatcher tree;
    tree.Initialize();
    tree.Setup(catcher);
    EXPECT_EQ(tree.Owner(), catcher);
    // One Setup call on the outer tree also reaches the inner one: both get the same owner, and
    // the inner tree names the outer one as its parent.
    EXPECT_EQ(tree.Infielder().Owner(), catcher);
    EXPECT_EQ(tree.Infielder().Parent(), &tree);
    tree.OnEnter();
    // Sent to the outer tree, the foul has to travel down to the inner infielder's root, which
    // then moves to child 1 at the update just as a plain infielder's does.
    EXPECT_TRUE(tree.OnMessage(Message(MessageID::Foul)));
    tree.OnUpdate();
    EXPECT_EQ(tree.Infielder().RootLayer().ActiveIndex(), 1);
    // Initialize has to let go of the inner tree's owner too, or a reused tree would still hold
    // the former catcher.
    tree.Initialize();
    EXPECT_FALSE(tree.Infielder().Owner());
}

TEST_F(FielderTreeTest, OfTheSecondBasemanAndTheShortstopBothSentForTheBallTheLaterGivesWay) {
    InGameUmpire::I()->IsBatted = true;
    const Ref<DefenseControllerSkelton> second = MakeFielder(RoleType::Second);
    MakeFielder(RoleType::Short);
    struct Case {
        int secondFrame;
        int shortFrame;
        bool secondKeeps;
        bool shortKeeps;
    };
    // The lower catch frame wins: with 40 against 50 the shortstop's plan falls to None, with 50
    // against 40 the second baseman's does. On a tie, 45 against 45, neither gives way.
    const Case cases[] = {{40, 50, true, false}, {50, 40, false, true}, {45, 45, true, true}};
    for (const Case& c : cases) {
        Work().Clear();
        for (const auto& [index, frame] :
             {std::pair{DefenseIndex::Second, c.secondFrame}, std::pair{DefenseIndex::Short, c.shortFrame}}) {
            CatchData& plan = Work().GetCatchData(index);
            plan.SetIsReady(true);
            plan.SetKind(Kind::RunCatchDirect);
            plan.SetCatchFrame(frame);
        }
        // The second baseman decides first, as in the fielders' order; he asks for the catch even when he gave way.
        StateDefenseThinkFirst secondThinks;
        secondThinks.SetOwner(second);
        // Only the second baseman's state is run, so this one call settles both plans: it can drop
        // his own or the shortstop's.
        secondThinks.OnEnter();
        EXPECT_TRUE(Work().GetThinking(DefenseIndex::Second).RequestForCatch()) << c.secondFrame;
        EXPECT_EQ(Work().GetCatchData(DefenseIndex::Second).Kind() != Kind::None, c.secondKeeps) << c.secondFrame;
        EXPECT_EQ(Work().GetCatchData(DefenseIndex::Short).Kind() != Kind::None, c.shortKeeps) << c.secondFrame;
        // Giving way empties the kind but leaves the plan ready, so the shortstop still counts as
        // having decided.
        EXPECT_TRUE(Work().GetCatchData(DefenseIndex::Short).IsReady());
    }
}

}  // namespace
}  // namespace Korvex
