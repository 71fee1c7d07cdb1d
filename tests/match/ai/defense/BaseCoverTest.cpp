#include "src/match/ai/defense/cover/StateDefenseBaseCover.h"
#include "tests/match/ai/defense/FielderFixture.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Status = RunnerThinking::RunningStatus;

/// The shortstop covers second base; the runner who began on first is the one who may have to go back there.
class BaseCoverTest : public FielderFixture {
protected:
    void SetUp() override {
        FielderFixture::SetUp();
        m_Other = SceneObject::Create("Second baseman")->AddComponent<DefenseControllerSkelton>();
        m_Other->SetMyRole(RoleType::Second);
        Work().SetBaseCoverRole(BaseType::Second, RoleType::Short, true);
    }

    template <class S>
    void Enter(S& state) {
        state.SetParent(&m_Parent);
        state.SetOwner(m_Fielder);
        state.Initialize();
        state.OnEnter();
    }

    static Message GoToBase(BaseType base, Ref<DefenseControllerSkelton> who) {
        Message msg(MessageID::GoToBase);
        msg.TargetBase = base;
        msg.TargetDefense = std::move(who);
        return msg;
    }

    EndListener m_Parent;
    Ref<DefenseControllerSkelton> m_Other;
};

TEST_F(BaseCoverTest, AnotherFielderTakingTheSameBaseSendsTheFirstCoverManNeutral) {
    StateDefenseBaseCover own;
    Enter(own);
    EXPECT_EQ(own.TargetBase(), BaseType::Second);
    EXPECT_FALSE(Orders().RequestForNeutral());

    // His own announcement and one for another base change nothing, but none of them reaches the children.
    EXPECT_TRUE(own.OnMessage(GoToBase(BaseType::Second, m_Fielder)));
    EXPECT_TRUE(own.OnMessage(GoToBase(BaseType::First, m_Other)));
    EXPECT_FALSE(Orders().RequestForNeutral());
    EXPECT_TRUE(own.OnMessage(GoToBase(BaseType::Second, m_Other)));
    EXPECT_TRUE(Orders().RequestForNeutral());

    // A finished child leaves him as the ball owner only when he holds the ball.
    EXPECT_TRUE(own.OnMessage(Message(MessageID::StateEnd)));
    EXPECT_FALSE(Orders().RequestForBallOwner());

    // Named for no base, he gives the role up at once.
    Work().Clear();
    StateDefenseBaseCover lost;
    Enter(lost);
    EXPECT_TRUE(Orders().RequestForNeutral());
}

TEST_F(BaseCoverTest, TheRunToTheBaseTurnsToReceivingWhenAThrowToItIsAnnounced) {
    struct Case {
        const char* name;
        BaseType thrownTo;
        bool onTheRun;
        bool waits;
        bool runs;
    };
    const Case cases[] = {
        {"a throw to his base, caught standing", BaseType::Second, false, true, false},
        {"a throw to his base, caught on the run", BaseType::Second, true, false, true},
        {"a throw to another base", BaseType::First, false, false, false},
    };
    for (const Case& c : cases) {
        Work().SetBaseCoverRole(BaseType::Second, RoleType::Short, true);
        Work().PassInfo().Clear();
        StateDefenseBaseCoverMove move;
        Enter(move);
        // Going to the base takes the request off and records him as its cover.
        EXPECT_FALSE(Work().IsRequestBaseCoverRole(RoleType::Short)) << c.name;
        EXPECT_EQ(Work().GetBaseCoverRole(BaseType::Second), RoleType::Short) << c.name;
        EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::DefenseCover) << c.name;

        Work().PassInfo().SetTargetBase(c.thrownTo);
        Work().PassInfo().SetIsRunCatch(c.onTheRun);
        EXPECT_TRUE(move.OnMessage(Message(MessageID::StartThrow))) << c.name;
        EXPECT_EQ(move.CheckToWaitForPass(), c.waits) << c.name;
        EXPECT_EQ(move.CheckToReceivePassWithRun(), c.runs) << c.name;
        EXPECT_FALSE(move.CheckToWait()) << c.name;

        // Standing at the base he receives any throw to it standing, and keeps that until the next play.
        StateDefenseBaseCoverWait wait;
        wait.SetOwner(m_Fielder);
        wait.Initialize();
        EXPECT_TRUE(wait.OnMessage(Message(MessageID::StartThrow))) << c.name;
        EXPECT_EQ(wait.CheckToWaitForPass(), c.thrownTo == BaseType::Second) << c.name;
        wait.OnEnter();
        EXPECT_EQ(wait.CheckToWaitForPass(), c.thrownTo == BaseType::Second) << c.name;
        EXPECT_FALSE(wait.OnMessage(Message(MessageID::Throw))) << c.name;
    }
}

TEST_F(BaseCoverTest, AfterACaughtFlyTheCoverStaysOnlyForARunnerWhoMayHaveToTagUp) {
    // The runner who began on first is the one the cover of first waits for.
    Work().SetBaseCoverRole(BaseType::Second, RoleType::Unassigned, false);
    Work().SetBaseCoverRole(BaseType::First, RoleType::Short, true);
    for (const Status status : {Status::Return, Status::Stop}) {
        m_Parent.ended = false;
        RunnerMind().SetStatus(status);
        StateDefenseBaseCoverMove move;
        Enter(move);
        EXPECT_TRUE(move.OnMessage(Message(MessageID::FlyCatched)));
        EXPECT_EQ(m_Parent.ended, status == Status::Stop) << static_cast<int>(status);
    }
}

}  // namespace
}  // namespace Testing
