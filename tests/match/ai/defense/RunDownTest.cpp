#include "src/match/ai/defense/rundown/StateDefenseKillRunner.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/ai/defense/FielderFixture.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Status = RunnerThinking::RunningStatus;

/// The catcher with the ball after an unbatted pitch, and one runner; no fielder covers a base.
class RunDownTest : public FielderFixture {
protected:
    void SetUp() override {
        FielderFixture::SetUp();
        m_Umpire = SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        m_Fielder->SetMyRole(RoleType::Catcher);
        RunFrames(1);
    }

    /// The runner from `base` with his mind set; the catcher enters the decision and it is stepped `updates` times.
    void Decide(BaseType base, Status status, bool attemptSteal, int updates) {
        Work().Clear();
        m_Fielder->EndAction();
        m_Runner->SetupOnBase(base);
        RunnerThinking& mind = m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(base);
        mind.SetStatus(status);
        mind.SetAttemptSteal(attemptSteal);
        m_Parent.ended = false;
        m_Idle.SetParent(&m_Parent);
        m_Idle.SetOwner(m_Fielder);
        m_Idle.OnEnter();
        for (int i = 0; i < updates; ++i) m_Idle.OnUpdate();
    }

    Ref<InGameUmpire> m_Umpire;
    EndListener m_Parent;
    StateDefenseKillRunnerIdle m_Idle;
};

TEST_F(RunDownTest, TheCatcherPlaysTheFirstRunnerOnTheMove) {
    // The decision is made at the second update.
    Decide(BaseType::Third, Status::MoveUp, false, 1);
    EXPECT_FALSE(m_Idle.CheckToBaseMove());
    m_Idle.OnUpdate();
    // Coming home: he covers the plate himself.
    EXPECT_TRUE(m_Idle.CheckToBaseMove());
    EXPECT_FALSE(m_Parent.ended);

    // Stealing second with nobody covering it: a fake throw at him, and the decision is over.
    Decide(BaseType::First, Status::Steal, false, 2);
    EXPECT_FALSE(m_Idle.CheckToBaseMove());
    EXPECT_FALSE(m_Idle.CheckToThrow());
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::DefenseThrowFeint);
    EXPECT_TRUE(m_Parent.ended);

    // Leading off to steal counts as on the move; a plain lead does not, but still draws a fake throw.
    for (const bool steal : {true, false}) {
        Decide(BaseType::Third, Status::Lead, steal, 2);
        EXPECT_EQ(m_Idle.CheckToBaseMove(), steal);
        EXPECT_EQ(m_Fielder->CurrentActionID() == ActionID::DefenseThrowFeint, !steal);
    }
    // Going back counts only during a squeeze.
    for (const bool squeeze : {true, false}) {
        m_Umpire->SetIsSqueezeOccured(squeeze);
        Decide(BaseType::Third, Status::Return, false, 2);
        EXPECT_EQ(m_Idle.CheckToBaseMove(), squeeze);
    }
}

TEST_F(RunDownTest, AfterASwingingStealTheCatcherWaitsThirtyFrames) {
    m_Umpire->SetIsStealOccured(true);
    m_Umpire->IsBatted = false;
    m_Umpire->JdBatterSwing();
    Decide(BaseType::Third, Status::MoveUp, false, 30);
    EXPECT_FALSE(m_Idle.CheckToBaseMove());
    m_Idle.OnUpdate();
    EXPECT_TRUE(m_Idle.CheckToBaseMove());
    // A pitch taken: the second update decides.
    m_Umpire->StartToJudgeBatting();
    Decide(BaseType::Third, Status::MoveUp, false, 2);
    EXPECT_TRUE(m_Idle.CheckToBaseMove());
}

}  // namespace
}  // namespace Testing
