/*
 * Checks the shared state through which the AI's fielders and runners coordinate: catch plans,
 * base covers, the pass and each player's requests. One test fills a Blackboard, clears it and
 * tells apart what is wiped and what survives. The other works on a bare DefenseWork and shows how
 * its setters affect one another, such as a catch kind that discards the planned frame.
 */
#include "src/match/ai/Blackboard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;

using BlackboardTest = EngineTest;

TEST_F(BlackboardTest, ClearLeavesNoPlanCoverOrPass) {
    const Engine::Ref<Blackboard> board = Engine::SceneObject::Create("AI")->AddComponent<Blackboard>();
    // This reference is used again after Clear(), so the test relies on Clear() resetting the
    // object in place.
    DefenseWork& work = board->DefenseWork();
    work.GetCatchData(DefenseIndex::Short).SetIsReady(true);
    work.GetCatchData(DefenseIndex::Short).SetCatchFrame(40);
    // A planned error on a single fielder is enough for IsScheduledToError() to report true for
    // the whole defense.
    work.GetCatchData(DefenseIndex::Left).SetErrorType(CatchErrorType::Tunnel);
    work.SetBaseCoverRole(BaseType::Second, RoleType::Second, true);
    work.PassInfo().SetThrowerRole(RoleType::Short);
    work.PassInfo().SetReceiverRole(RoleType::First);
    work.GetThinking(DefenseIndex::Catcher).SetRequestForKillRunner(true);
    work.GetThinking(DefenseIndex::Catcher).SetRequestForCatch(true);
    board->OffenseWork().GetRunnerThinking(BaseType::First).SetStatus(RunnerThinking::RunningStatus::Steal);
    board->OffenseWork().GetRunnerThinking(BaseType::First).SetAttemptSteal(true);
    // These two checks prove that the setup took effect; without them the matching checks after
    // Clear() could pass on state that was never set.
    EXPECT_TRUE(work.PassInfo().IsPassFixed());
    EXPECT_TRUE(work.IsScheduledToError());

    board->Clear();

    // The loop casts plain indices to DefenseIndex, so it depends on the enum values running from
    // 0 to CatchDataNum - 1.
    for (int i = 0; i < DefenseWork::CatchDataNum; ++i) {
        const CatchData& data = work.GetCatchData(static_cast<DefenseIndex>(i));
        EXPECT_FALSE(data.IsReady());
        EXPECT_EQ(data.Kind(), CatchData::CatchKind::None);
        EXPECT_EQ(data.CatchFrame(), kNoFrame);
    }
    for (int b = 0; b < DefenseWork::BaseCoverNum; ++b) {
        EXPECT_EQ(work.GetBaseCoverRole(static_cast<BaseType>(b)), RoleType::Unassigned);
    }
    EXPECT_FALSE(work.IsRequestBaseCoverRole(RoleType::Second));
    EXPECT_FALSE(work.PassInfo().IsPassFixed());
    EXPECT_FALSE(work.IsScheduledToError());
    EXPECT_FALSE(work.GetThinking(DefenseIndex::Catcher).RequestForCatch());
    // These two are kept on purpose: the kill-runner request and the steal intent outlive a clear.
    EXPECT_TRUE(work.GetThinking(DefenseIndex::Catcher).RequestForKillRunner());
    const RunnerThinking& runner = board->OffenseWork().GetRunnerThinking(BaseType::First);
    // The status drops from Steal to Stop while the attempt flag stays set, so the flag alone does
    // not mean that the runner is moving.
    EXPECT_EQ(runner.Status(), RunnerThinking::RunningStatus::Stop);
    EXPECT_TRUE(runner.AttemptSteal());
}

TEST_F(BlackboardTest, CoversAndPlans) {
    DefenseWork work;
    // The last argument says whether the cover is also requested. With false the role is stored
    // for the base, but IsRequestBaseCoverRole() stays false.
    work.SetBaseCoverRole(BaseType::First, RoleType::Pitcher, false);
    work.SetBaseCoverRole(BaseType::Third, RoleType::Pitcher, false);
    // The pitcher is entered for both first and third; the lookup returns a single base, here
    // first.
    EXPECT_EQ(work.GetRoleCoverBase(RoleType::Pitcher), BaseType::First);
    EXPECT_FALSE(work.GetRoleCoverBase(RoleType::Short).has_value());
    EXPECT_FALSE(work.IsRequestBaseCoverRole(RoleType::Pitcher));
    work.SetBaseCoverRole(BaseType::Home, RoleType::Catcher, true);
    EXPECT_TRUE(work.IsRequestBaseCoverRole(RoleType::Catcher));
    // Withdrawing the request keeps the assignment: the catcher still covers home.
    work.ClearRequestBaseCoverRole(BaseType::Home);
    EXPECT_FALSE(work.IsRequestBaseCoverRole(RoleType::Catcher));
    EXPECT_EQ(work.GetBaseCoverRole(BaseType::Home), RoleType::Catcher);

    CatchData& data = work.GetCatchData(DefenseIndex::Center);
    data.SetCatchFrame(120);
    data.SetKind(CatchData::CatchKind::CatchWithStop);
    EXPECT_EQ(data.CatchFrame(), 120);
    // Switching to Backup drops the frame 120 set above, whereas CatchWithStop kept it. Code that
    // needs a frame must therefore look at the kind too.
    data.SetKind(CatchData::CatchKind::Backup);
    EXPECT_EQ(data.CatchFrame(), kNoFrame);
    // A finished plan is ready but has no kind, so IsReady() alone does not promise a catch.
    data.Finish();
    EXPECT_TRUE(data.IsReady());
    EXPECT_EQ(data.Kind(), CatchData::CatchKind::None);

    PassInfo& pass = work.PassInfo();
    const RoleType notFielders[] = {RoleType::Unassigned, RoleType::Batter, RoleType::Runner_OnFirst};
    // A pass is fixed only when both ends are fielders. The thrower is valid in each round, so the
    // receiver alone decides the result.
    for (const RoleType role : notFielders) {
        pass.SetThrowerRole(RoleType::Second);
        pass.SetReceiverRole(role);
        EXPECT_FALSE(pass.IsPassFixed());
    }
    // The thrower is still Second from the last round, so a fielder as receiver completes the
    // pass.
    pass.SetReceiverRole(RoleType::Right);
    EXPECT_TRUE(pass.IsPassFixed());
}

}  // namespace
}  // namespace Testing
