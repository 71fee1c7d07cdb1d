#include "src/match/ai/defense/neutral/StateDefenseNeutral.h"
#include "tests/match/ai/defense/FielderFixture.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;

using NeutralTest = FielderFixture;

TEST_F(NeutralTest, AFielderSentForTheBallWithoutAPlanGivesUpHisBaseButChasesNothing) {
    // The re-selection after a throw that got away left him no plan: his catch frame is "never".
    Work().ClearCatchData();
    Work().SetBaseCoverRole(BaseType::Second, RoleType::Short, false);
    Orders().SetRequestForCatch(true);
    StateDefenseNeutralCatch chase;
    chase.SetOwner(m_Fielder);
    EXPECT_TRUE(chase.CheckToCatch());
    chase.OnEnter();
    EXPECT_FALSE(chase.CheckToCatch());
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::None);

    // With a plan he runs for his catch.
    CatchData& plan = Work().GetCatchData(DefenseIndex::Short);
    plan.SetKind(CatchData::CatchKind::RunCatchDirect);
    plan.SetCatchFrame(m_Controls->FrameCounter() + 60);
    plan.SetCatchPoint(Vector3(0, 0.5f, 5));
    plan.SetPositionOnCatch(Vector3(0, 0, 5));
    chase.OnEnter();
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::DefenseCatch);

    // Somebody else gets the ball: he slows down and stays.
    Message caught(MessageID::BallCatched);
    caught.TargetDefense = SceneObject::Create("Other")->AddComponent<DefenseControllerSkelton>();
    EXPECT_TRUE(chase.OnMessage(caught));
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::DefenseDecelerate);
    EXPECT_FALSE(chase.CheckToThrow());
}

TEST_F(NeutralTest, ABackupWithoutARecordedThrowGoesBackToStandingBy) {
    Orders().SetRequestForBackup(true);
    Work().PassInfo().SetTargetBase(BaseType::Third);
    StateDefenseNeutralBackup backup;
    backup.SetOwner(m_Fielder);
    EXPECT_TRUE(backup.CheckToBackup());
    backup.OnEnter();
    // Entering takes the request, so that the layer does not enter the state again and again.
    EXPECT_FALSE(backup.CheckToBackup());
    EXPECT_EQ(Work().PassInfo().BackupRole(), RoleType::Short);
    EXPECT_TRUE(backup.CheckToIdle());
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::None);
}

TEST_F(NeutralTest, ABackupOfARecordedThrowRunsBehindTheBaseAndOutlastsACatchByAnotherFielder) {
    const Ref<DefenseControllerSkelton> thrower = SceneObject::Create("Left")->AddComponent<DefenseControllerSkelton>();
    const Ref<DefenseControllerSkelton> cover = SceneObject::Create("Third")->AddComponent<DefenseControllerSkelton>();
    thrower->SetMyRole(RoleType::Left);
    cover->SetMyRole(RoleType::Third);
    m_Team->ThrowInfo().SetTarget(thrower, cover, Vector3::Zero, Vector3::Zero, ThrowBallBaseType::Third,
                                  ThrowErrorType::None, 30.0f);
    Work().SetBaseCoverRole(BaseType::Third, RoleType::Third, false);
    Work().PassInfo().SetTargetBase(BaseType::Third);
    Orders().SetRequestForBackup(true);
    StateDefenseNeutralBackup backup;
    backup.SetOwner(m_Fielder);
    backup.OnEnter();
    EXPECT_FALSE(backup.CheckToIdle());
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::DefenseBackupThrow);

    // A catch by anybody but the cover of the base changes nothing.
    Message caught(MessageID::BallCatched);
    caught.TargetDefense = thrower;
    EXPECT_TRUE(backup.OnMessage(caught));
    EXPECT_FALSE(backup.CheckToIdle());
    // Another fielder becoming the backup ends his run: he stands by.
    Work().PassInfo().SetBackupRole(RoleType::Center);
    backup.OnUpdate();
    EXPECT_EQ(m_Fielder->CurrentActionID(), ActionID::DefenseHaveNothingToDo);
}

}  // namespace
}  // namespace Testing
