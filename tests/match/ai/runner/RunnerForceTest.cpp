#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/runner/StateRunnerMoveUp.h"
#include "src/match/ai/runner/StateRunnerReturn.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/support/ContentStage.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Status = RunnerThinking::RunningStatus;

/// Two runners on a stage of the game's content, whose base zones tell who stands on a base: the runner ahead, who
/// began on second, and the runner behind him, who began on first.
class RunnerForceTest : public EngineTest {
protected:
    void SetUp() override {
        const Ref<InGameStageManager> stage = AddStageManagers();
        AllowError("no stadium record");
        ASSERT_TRUE(BuildContentStage(stage, "stg_05", FieldType::TokyoDoom));
        const Ref<SceneObject> managers = SceneObject::Create("MatchManagers");
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        data->SetConfig(ConfigParameter::Runner_RunningSpeed, {1, 100, 8, 8});
        data->SetConfig(ConfigParameter::Runner_Acceleration, {1, 100, 1, 1});
        data->SetConfig(ConfigParameter::AI_BaseRunningCoeff, {6, 3, 0, 0, 9});
        managers->AddComponent<InGameManager>();
        managers->AddComponent<InGameScoreManager>();
        managers->AddComponent<InGameUmpire>();
        m_Characters = managers->AddComponent<InGameCharacterManager>();
        m_Field = stage->Object().AddComponent<InGameFieldManager>();
        m_Master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
        m_Ahead = SceneObject::Create("Ahead")->AddComponent<RunnerControllerSkelton>();
        m_Behind = SceneObject::Create("Behind")->AddComponent<RunnerControllerSkelton>();
        RunFrames(1);
        m_Field->Load();
        m_Field->CheckBaseStatusForRunners = true;
        m_Master->Setup();
        m_Characters->SpawnRunner(m_Ahead, false);
        m_Characters->SpawnRunner(m_Behind, false);
        m_Ahead->SetupOnBase(BaseType::Second);
        m_Behind->SetupOnBase(BaseType::First);
    }

    RunnerThinking& Thinking(const Ref<RunnerControllerSkelton>& runner) {
        return m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(runner->BeginningOccupation());
    }

    /// Forced while the batter may still be put out, then for certain once he is safe at first.
    static void Force(const Ref<RunnerControllerSkelton>& runner) {
        runner->UpdateDutyTo(RunnerDuty::Maybe);
        runner->UpdateDutyTo(RunnerDuty::Advance);
    }

    /// The runner behind has run past second, forced, and heads on for third, 5 m short of it.
    void SendBehindToThird() {
        const Vector3 second = m_Field->GetBasePoint(BaseType::Second);
        const Vector3 third = m_Field->GetBasePoint(BaseType::Third);
        m_Behind->SetCurrentLinkBase(BaseType::Second);
        m_Behind->Object().SetPosition(third + (second - third).Normalized() * 5.0f);
        Thinking(m_Behind).SetStatus(Status::MoveUp);
        Thinking(m_Behind).SetTargetBase(BaseType::Third);
        // As after a throw gone astray: he watches the runner ahead from the start.
        Thinking(m_Behind).SetRethinkMoveUp(true);
        m_MoveUp.SetOwner(m_Behind);
        m_MoveUp.OnEnter();
        ASSERT_EQ(m_MoveUp.CurrentStep(), StateRunnerMoveUp::Step::WatchPriorRunner);
    }

    Ref<InGameCharacterManager> m_Characters;
    Ref<InGameFieldManager> m_Field;
    Ref<InGameAIMaster> m_Master;
    Ref<RunnerControllerSkelton> m_Ahead;
    Ref<RunnerControllerSkelton> m_Behind;
    StateRunnerMoveUp m_MoveUp;
};

TEST_F(RunnerForceTest, ARunnerPastHisForcedBaseGoesBackWhenTheRunnerAheadHoldsTheNextOne) {
    // The runner ahead reached third while the batter might still be put out, so that touch did not free him, and
    // the batter was safe afterwards: his duty says forced, but he has met the force and stays on third.
    m_Ahead->UpdateDutyTo(RunnerDuty::Maybe);
    m_Ahead->SetPositionOnBase(BaseType::Third);
    m_Field->UpdateBasesStatus();
    m_Ahead->UpdateDutyTo(RunnerDuty::Advance);
    ASSERT_EQ(m_Ahead->Duty(), RunnerDuty::Advance);
    ASSERT_TRUE(m_Ahead->IsOnBase());
    Thinking(m_Ahead).SetStatus(Status::Stop);
    Thinking(m_Ahead).SetTargetBase(BaseType::Third);
    Force(m_Behind);
    SendBehindToThird();

    m_MoveUp.OnUpdate();
    EXPECT_EQ(m_Behind->Duty(), RunnerDuty::None);
    m_MoveUp.OnUpdate();
    EXPECT_EQ(Thinking(m_Behind).Status(), Status::Return);
    EXPECT_EQ(Thinking(m_Behind).TargetBase(), BaseType::Second);
}

TEST_F(RunnerForceTest, AForcedRunnerKeepsHisForceWhileTheRunnerAheadIsForcedOffHisBase) {
    // The runner ahead still stands on second, the base he is forced from: he will leave it, so the runner behind,
    // heading for second, stays forced.
    m_Field->UpdateBasesStatus();
    Force(m_Ahead);
    ASSERT_TRUE(m_Ahead->IsOnBase());
    Thinking(m_Ahead).SetStatus(Status::WaitAndSee);
    Force(m_Behind);
    const Vector3 first = m_Field->GetBasePoint(BaseType::First);
    const Vector3 second = m_Field->GetBasePoint(BaseType::Second);
    m_Behind->Object().SetPosition(second + (first - second).Normalized() * 10.0f);
    Thinking(m_Behind).SetStatus(Status::MoveUp);
    Thinking(m_Behind).SetTargetBase(BaseType::Second);
    Thinking(m_Behind).SetRethinkMoveUp(true);
    m_MoveUp.SetOwner(m_Behind);
    m_MoveUp.OnEnter();
    ASSERT_EQ(m_MoveUp.CurrentStep(), StateRunnerMoveUp::Step::WatchPriorRunner);

    m_MoveUp.OnUpdate();
    EXPECT_EQ(m_Behind->Duty(), RunnerDuty::Advance);
    EXPECT_EQ(Thinking(m_Behind).Status(), Status::MoveUp);
}

TEST_F(RunnerForceTest, AfterAnErrorOnlyARunnerShortOfHisForcedBaseGoesForwardAgain) {
    // The runner behind, forced from first, was sent back by a fly that then went astray off a fielder's glove. Short
    // of second he goes forward again to it. Once he has touched second he has met the force: he goes back to second,
    // not on to third, where the runner ahead may be on his way back.
    struct Case {
        const char* name;
        BaseType linked;
        BaseType from;
        BaseType towards;
        Status status;
        BaseType target;
    };
    const Case cases[] = {
        {"short of second", BaseType::First, BaseType::Second, BaseType::First, Status::MoveUp, BaseType::Second},
        {"past second", BaseType::Second, BaseType::Third, BaseType::Second, Status::Return, BaseType::Second},
    };
    m_Field->UpdateBasesStatus();
    Force(m_Ahead);
    Thinking(m_Ahead).SetStatus(Status::Return);
    Thinking(m_Ahead).SetTargetBase(BaseType::Second);
    InGameUmpire::I()->ThrowErrorRole = RoleType::Left;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Behind->EndAction();
        m_Behind->UpdateDutyTo(RunnerDuty::None);
        Force(m_Behind);
        m_Behind->SetCurrentLinkBase(c.linked);
        const Vector3 base = m_Field->GetBasePoint(c.towards);
        m_Behind->Object().SetPosition(base + (m_Field->GetBasePoint(c.from) - base).Normalized() * 5.0f);
        m_Field->UpdateBasesStatus();
        ASSERT_FALSE(m_Behind->IsOnBase());
        ASSERT_EQ(m_Behind->Duty(), RunnerDuty::Advance);
        Thinking(m_Behind).SetStatus(Status::Return);
        Thinking(m_Behind).SetTargetBase(c.linked);
        StateRunnerReturn back;
        back.SetOwner(m_Behind);
        back.OnEnter();
        back.OnUpdate();
        ASSERT_EQ(back.CurrentStep(), StateRunnerReturn::Step::Running);
        back.OnUpdate();
        ASSERT_EQ(back.CurrentStep(), StateRunnerReturn::Step::Stop);
        back.OnUpdate();
        EXPECT_EQ(Thinking(m_Behind).Status(), c.status);
        EXPECT_EQ(Thinking(m_Behind).TargetBase(), c.target);
    }
}

}  // namespace
}  // namespace Testing
