/*
 * Steps the batter's state classes by hand and checks how they move and what they leave in the
 * runner's record. The fixture sets up an AI master whose blackboard holds that record for home
 * base; the tests prepare it, send messages or updates straight to a state, and read it back.
 * Lower states are tried alone first, and the last test runs the whole tree, which picks its top
 * state from the category in the record.
 */
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/batter/StateBatter.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Category = RunnerThinking::ThinkCategory;
using Step = StateBatterBatting::Step;

class BatterTreeTest : public EngineTest {
protected:
    // The states are built without being handed this master, yet they work on its blackboard, so
    // it must be set up before any of them is used.
    BatterTreeTest() { m_Master->Setup(); }

    // Returns a reference into the blackboard, so a value set through it is what the states see.
    RunnerThinking& Home() { return m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(BaseType::Home); }

    Ref<InGameAIMaster> m_Master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
};

TEST_F(BatterTreeTest, ThePlaysEndMessagesBecomeTheBatterRunnersCategory) {
    StateBatterRootOwnState own;
    const struct {
        MessageID id;
        Category category;
    } cases[] = {
        {MessageID::Foul, Category::Foul},
        {MessageID::Homerun, Category::Homerun},
        {MessageID::ChangeFor3Out, Category::Change},
        {MessageID::Out, Category::Out},
        {MessageID::HomeIn, Category::HomeIn},
    };
    for (const auto& c : cases) {
        // Cleared before each message, so that a category left by the previous case cannot pass
        // for this one's result.
        Home().SetCategory(Category::None);
        EXPECT_TRUE(own.OnMessage(Message(c.id))) << EnumName(c.id);
        EXPECT_EQ(Home().Category(), c.category);
    }
    Home().SetCategory(Category::None);
    // A message that does not end the play is left unconsumed, and the category stays as it was.
    EXPECT_FALSE(own.OnMessage(Message(MessageID::StartPitching)));
    EXPECT_EQ(Home().Category(), Category::None);
}

TEST_F(BatterTreeTest, ABatterRunnerStoppedShortOfFirstRunsOnWhenTheBallComesDown) {
    using Status = RunnerThinking::RunningStatus;
    const Ref<BatterControllerSkelton> batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
    StateBatterRootOwnState own;
    own.SetOwner(batter);
    // The message acts only on a runner who is stopped and has last touched home. He is set moving
    // and his target is brought back from second to first; if either condition fails, the message
    // is not consumed and status and target stay as set.
    const struct {
        const char* name;
        BaseType lastTouched;
        Status before;
        bool consumed;
        Status after;
        BaseType target;
    } cases[] = {
        // Stopped for a fly that was to drop foul, which was fumbled over fair ground instead.
        {"stopped short of first", BaseType::Home, Status::Stop, true, Status::MoveUp, BaseType::First},
        {"already running", BaseType::Home, Status::MoveUp, false, Status::MoveUp, BaseType::Second},
        {"safe at first", BaseType::First, Status::Stop, false, Status::Stop, BaseType::Second},
    };
    for (const auto& c : cases) {
        batter->SetupOnBase(BaseType::Home);
        batter->UpdateDutyTo(RunnerDuty::Advance);
        // Comes after SetupOnBase, which places the runner at home, so that the base given by the
        // case is the one that counts.
        batter->SetCurrentLinkBase(c.lastTouched);
        Home().SetStatus(c.before);
        Home().SetTargetBase(BaseType::Second);
        EXPECT_EQ(own.OnMessage(Message(MessageID::BallTouchGround)), c.consumed) << c.name;
        EXPECT_EQ(Home().Status(), c.after) << c.name;
        EXPECT_EQ(Home().TargetBase(), c.target) << c.name;
        EXPECT_EQ(Home().Category(), Category::None) << c.name;
    }
}

TEST_F(BatterTreeTest, TheAtBatWaitsForTheLeaveToPitchAndThenForTheRelease) {
    StateBatterBatting batting;
    batting.OnEnter();
    batting.OnUpdate();
    EXPECT_EQ(batting.CurrentStep(), Step::WaitCanPitch);
    m_Master->CanPitch = true;
    batting.OnUpdate();
    EXPECT_EQ(batting.CurrentStep(), Step::WaitPitching);
    // A further update changes nothing: from here it takes the StartPitching message to go on, and
    // Impact is turned down.
    batting.OnUpdate();
    EXPECT_EQ(batting.CurrentStep(), Step::WaitPitching);
    EXPECT_FALSE(batting.OnMessage(Message(MessageID::Impact)));
    EXPECT_TRUE(batting.OnMessage(Message(MessageID::StartPitching)));
    EXPECT_EQ(batting.CurrentStep(), Step::WaitThinking);
    batting.OnUpdate();  // nobody to swing for: the pitch is taken
    EXPECT_EQ(batting.CurrentStep(), Step::End);
    EXPECT_FALSE(batting.Swing().DoSwing);

    // A release that comes before the leave to pitch skips the bunt decision and goes straight to the thinking.
    m_Master->CanPitch = false;
    // Entering again starts the same object over from its first step, although it had reached End.
    batting.OnEnter();
    EXPECT_TRUE(batting.OnMessage(Message(MessageID::StartPitching)));
    EXPECT_EQ(batting.CurrentStep(), Step::WaitThinking);
}

TEST_F(BatterTreeTest, TheTopLayerFollowsTheCategoryToTheEndStates) {
    StateBatter tree;
    tree.OnEnter();
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), static_cast<int>(StateBatter::LayerRoot::Batting));
    // Without an owner the batter has no record to follow, and stays at bat.
    Home().SetCategory(Category::Foul);
    // The tree looks at the category when it is updated, so setting it has no effect by itself.
    // Here even the update leaves the top state at Batting.
    tree.OnUpdate();
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), static_cast<int>(StateBatter::LayerRoot::Batting));

    const Ref<BatterControllerSkelton> batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
    tree.Setup(batter);
    AllowError("Fatal Error");  // the runner's end states ask for a body this batter has not got
    // Replaces the Foul left from above before the first update with an owner, which would
    // otherwise act on that.
    Home().SetCategory(Category::Homerun);
    tree.OnUpdate();
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), static_cast<int>(StateBatter::LayerRoot::Homerun));
    // From the home-run trot, the home-in.
    Home().SetCategory(Category::HomeIn);
    // The tree must also leave an end state: a category that changes during Homerun still takes it
    // to HomeIn.
    tree.OnUpdate();
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), static_cast<int>(StateBatter::LayerRoot::HomeIn));
}

}  // namespace
}  // namespace Testing
