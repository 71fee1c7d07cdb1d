/*
 * Tests the pool that lends out action objects and AI trees, using stubs that count how often they
 * are initialised. The table of which class belongs to which id is static and shared by all pools,
 * so the fixture swaps in the stubs and puts the former entries back. Every test makes its own
 * pool after that swap. Actions come from slots that grow on demand, whereas a tree exists once
 * per AI type and is marked busy while lent.
 */
#include <set>

#include "src/match/ai/Pool.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;

// A stand-in action: remembers being initialised, and can name an element in place of itself as composites do.
class StubAction : public IActionEntity {
public:
    bool IsInactive() const override { return m_Status == GoalStatus::Inactive; }
    bool IsActive() const override { return m_Status == GoalStatus::Active; }
    bool IsCompleted() const override { return m_Status == GoalStatus::Completed; }
    void Activate() override { m_Status = GoalStatus::Active; }
    void Terminate() override {}
    GoalStatus Process(float) override { return m_Status; }
    bool HandleMessage(const Message&) override { return false; }
    bool AllowTransition() const override { return true; }
    // While an element runs, this names the element and not the action. A pool that filed by this
    // value too early would use the wrong id.
    ActionID ActionId() const override { return m_RunningElement.value_or(m_Id); }
    void Initialize() override {
        m_Status = GoalStatus::Inactive;
        // Dropping the element makes ActionId give the object's own id again, which is why a
        // returned action has to be initialised before it is filed.
        m_RunningElement.reset();
        ++initializeCount;
    }

    ActionID m_Id = ActionID::DefenseDecelerate;
    GoalStatus m_Status = GoalStatus::Inactive;
    std::optional<ActionID> m_RunningElement;
    int initializeCount = 0;
};

// A second class with its own id, needed to look up an id by class and to spawn by type.
class OtherAction final : public StubAction {
public:
    OtherAction() { m_Id = ActionID::DefenseRunStop; }
};
// Inherits the id DefenseDecelerate from its base, but its class is bound to none. It thus names
// an id whose slots belong to another class.
class UnboundAction final : public StubAction {};

// Has both bases because the pool hands the same tree out as a node and as a state character. Only
// the calls to Initialize are recorded.
class StubTree final : public INode, public IStateCharacter {
public:
    INode* Parent() const override { return nullptr; }
    void SetParent(INode*) override {}
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    bool OnMessage(const Message&) override { return false; }
    void Initialize() override { ++initializeCount; }
    NodeID ID() const override { return NodeID::Unregisterd; }
    void SetOwner(Ref<GameCharacterController>) override {}
    void ClearOwner() override {}
    void Setup(Ref<GameCharacterController>) override {}

    int initializeCount = 0;
};

class PoolTest : public EngineTest {
protected:
    // The initialiser list runs before the body, so the former bindings are saved before the stubs
    // replace them.
    PoolTest()
        : m_SavedDecelerate(Pool::BindingOf(ActionID::DefenseDecelerate)),
          m_SavedRunStop(Pool::BindingOf(ActionID::DefenseRunStop)),
          m_SavedBatter(Pool::TreeBindingOf(Pool::AIType::Batter)) {
        Pool::BindAction(ActionID::DefenseDecelerate, typeid(StubAction), &Pool::MakeAction<StubAction>);
        Pool::BindAction(ActionID::DefenseRunStop, typeid(OtherAction), &Pool::MakeAction<OtherAction>);
        Pool::BindTree(Pool::AIType::Batter, &Pool::MakeTree<StubTree>);
    }
    // The bindings outlive the fixture; without this, later tests in the same process would get
    // stubs from their pools.
    ~PoolTest() override {
        Pool::RestoreBinding(ActionID::DefenseDecelerate, m_SavedDecelerate);
        Pool::RestoreBinding(ActionID::DefenseRunStop, m_SavedRunStop);
        Pool::BindTree(Pool::AIType::Batter, m_SavedBatter);
    }

    Pool::ActionBinding m_SavedDecelerate;
    Pool::ActionBinding m_SavedRunStop;
    Pool::TreeFactory m_SavedBatter;
};

TEST_F(PoolTest, HandsOutTheStockThenGrowsOnceAndReuseDoesNotGrow) {
    Pool pool;
    EXPECT_EQ(pool.SlotCount(ActionID::DefenseDecelerate), 9);
    EXPECT_EQ(pool.SlotCount(ActionID::DefenseRunStop), 9);
    std::vector<IActionEntity*> out;
    // Nine come from the stock and the tenth makes the pool add one slot.
    for (int i = 0; i < 10; ++i) out.push_back(pool.SpawnAction(ActionID::DefenseDecelerate));
    EXPECT_EQ(std::set<IActionEntity*>(out.begin(), out.end()).size(), 10u);
    EXPECT_EQ(pool.SlotCount(ActionID::DefenseDecelerate), 10);
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseDecelerate), 0);
    for (IActionEntity* action : out) pool.ReturnAction(action);
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseDecelerate), 10);

    // A second round takes the same objects back out, lowest slot first, without making any.
    for (int round = 0; round < 3; ++round) {
        std::vector<IActionEntity*> again;
        for (int i = 0; i < 10; ++i) again.push_back(pool.SpawnAction(ActionID::DefenseDecelerate));
        // The ten were returned in the order they were taken, so slot 0 holds the first again and
        // spawning from the lowest slot repeats the same order.
        EXPECT_EQ(again, out);
        for (IActionEntity* action : again) pool.ReturnAction(action);
        EXPECT_EQ(pool.SlotCount(ActionID::DefenseDecelerate), 10);
    }

    // Returns fill the lowest empty slots, and spawns take the lowest full one.
    std::vector<IActionEntity*> all;
    for (int i = 0; i < 10; ++i) all.push_back(pool.SpawnAction(ActionID::DefenseDecelerate));
    // All ten slots are empty here, so number 6 goes into slot 0 and number 2 into slot 1. They
    // come back out in that order, by slot and not by their former places.
    pool.ReturnAction(all[6]);
    pool.ReturnAction(all[2]);
    EXPECT_EQ(pool.SpawnAction(ActionID::DefenseDecelerate), all[6]);
    EXPECT_EQ(pool.SpawnAction(ActionID::DefenseDecelerate), all[2]);
}

TEST_F(PoolTest, ReturningInitialisesAndFilesUnderTheActionsOwnId) {
    Pool pool;
    auto* action = static_cast<StubAction*>(pool.SpawnAction(ActionID::DefenseDecelerate));
    action->Activate();
    // From here the action reports the element's id. That it still lands among the
    // DefenseDecelerate slots shows that it was initialised first.
    action->m_RunningElement = ActionID::RunElemSliding;  // an element runs while it is given back
    pool.ReturnAction(action);
    EXPECT_TRUE(action->IsInactive());
    // One call in total: returning initialises the object, spawning does not.
    EXPECT_EQ(action->initializeCount, 1);
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseDecelerate), 9);

    // Given back twice, it is still kept once.
    pool.ReturnAction(action);
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseDecelerate), 9);
    pool.ReturnAction(nullptr);

    // An object of another class that names this id is initialised and dropped.
    UnboundAction stranger;
    // Frees a slot first, so that the stranger is turned away for its class and not for lack of
    // room. It lives on the stack, so the pool must not keep a pointer to it.
    pool.SpawnAction(ActionID::DefenseDecelerate);
    pool.ReturnAction(&stranger);
    EXPECT_EQ(stranger.initializeCount, 1);
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseDecelerate), 8);
}

TEST_F(PoolTest, OnlyPooledIdsAndBoundClassesComeFromTheStock) {
    Pool pool;
    // None of these ids has a stock, so spawning by them gives null instead of a new object.
    for (const ActionID id : {ActionID::ActionNum, ActionID::CmnWaitFrame, ActionID::CommonContext, ActionID::None}) {
        EXPECT_EQ(pool.SpawnAction(id), nullptr) << static_cast<int>(id);
    }
    EXPECT_EQ(Pool::GetID<OtherAction>(), ActionID::DefenseRunStop);
    OtherAction* pooled = pool.SpawnAction<OtherAction>();
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseRunStop), 8);
    pool.ReturnAction(pooled);
    EXPECT_EQ(pool.FreeCount(ActionID::DefenseRunStop), 9);

    ExpectError("no action id is bound");
    // A class without an id is still served, but each spawn reports an error and makes a new
    // object, as the two different pointers show. The expected error is announced before each
    // call.
    UnboundAction* first = pool.SpawnAction<UnboundAction>();
    ExpectError("no action id is bound");
    UnboundAction* second = pool.SpawnAction<UnboundAction>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
}

TEST_F(PoolTest, TreesAreLentOneAtATime) {
    Pool pool;
    for (int i = 0; i < Pool::AITypeNum; ++i) EXPECT_FALSE(pool.IsAIBusy(static_cast<Pool::AIType>(i)));
    auto* tree = static_cast<StubTree*>(pool.TreeNode(Pool::AIType::Batter));
    ASSERT_NE(tree, nullptr);

    // The tree is not lent yet, so giving it back does nothing and does not initialise it.
    pool.DespawnAI(Pool::AIType::Batter);
    EXPECT_EQ(tree->initializeCount, 0);
    IStateCharacter* batter = pool.SpawnAI(Pool::AIType::Batter);
    // The cast moves the pointer to the right base of the stub, since its two bases lie at
    // different addresses within one object.
    EXPECT_EQ(batter, static_cast<IStateCharacter*>(tree));
    EXPECT_TRUE(pool.IsAIBusy(Pool::AIType::Batter));
    EXPECT_EQ(tree->initializeCount, 0);
    // Asking again while it is busy gives the same tree, but initialised, so the earlier
    // borrower's state is gone. The first loan did not initialise it.
    EXPECT_EQ(pool.SpawnAI(Pool::AIType::Batter), batter);
    EXPECT_EQ(tree->initializeCount, 1);

    pool.DespawnAll();
    EXPECT_FALSE(pool.IsAIBusy(Pool::AIType::Batter));
    // Giving back a lent tree initialises it once more, which takes the count from 1 to 2 and
    // leaves it ready for the next loan.
    EXPECT_EQ(tree->initializeCount, 2);
}

}  // namespace
}  // namespace Testing
