/*
 * Races a runner against a throw to his next base and finds the exact frame at which RunnerHelper
 * changes its verdict. The fixture sets up a ball in flight and one pass, kept in the AI master's
 * blackboard. The first two tests change only that pass's catch frame, then ask how long the
 * defense needs and whether the runner may go. The last test leaves the throw aside and varies the
 * thinking record of the runner ahead, to see which bases StateRunnerUtil leaves open to the man
 * behind him.
 */
#include <climits>

#include "engine/physics/Body.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;

/// A batted ball in flight over a flat ground, a first baseman about to receive a throw at (20, 0, 20), and a runner.
/// No field is laid out, so every base point is the origin. Margins: 6 frames, 9 to home.
class RunnerRaceTest : public EngineTest {
protected:
    RunnerRaceTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        data->SetConfig(ConfigParameter::Runner_RunningSpeed, {1, 100, 8, 8});
        data->SetConfig(ConfigParameter::Runner_Acceleration, {1, 100, 1, 1});
        data->SetConfig(ConfigParameter::Defense_ThrowForce, {1, 100, 30, 30, 0});
        data->SetConfig(ConfigParameter::AI_BaseRunningCoeff, {6, 3, 0, 0, 9});
        managers->AddComponent<InGameBallShotManager>();
        const Ref<InGameCharacterManager> characters = managers->AddComponent<InGameCharacterManager>();

        BallFixtures::PlaceGround(0.4f);
        const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
        const float d = BallFixtures::kBallDiameter;
        ballObject->SetLocalScale(Vector3(d, d, d));
        ballObject->AddComponent<Engine::Body>();
        m_Ball = ballObject->AddComponent<BattingBallBehaviour>();
        m_Ball->SetBalls(BallFixtures::MakeSimulator("ball"), BallFixtures::MakeSimulator("dryRunBall"));
        SceneObject::Create("Field")->AddComponent<InGameFieldManager>()->SetBall(m_Ball);
        m_Master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
        m_Receiver = SceneObject::Create("First")->AddComponent<DefenseControllerSkelton>();
        m_Runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
        // The components get one frame of life before Setup, OnSpawn and Hit are called on them.
        RunFrames(1);
        m_Master->Setup();
        m_Receiver->SetMyRole(RoleType::First);
        characters->CreateBuilder(true);
        characters->Builder()->CurrentDefenses().push_back(m_Receiver);
        m_Ball->OnSpawn();
        m_Ball->OnStartSupervised();
        m_Ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);

        // This refers to the pass inside the blackboard. The tests fetch the same object again and
        // set its catch frame, relying on the roles and the catch position given here.
        PassInfo& pass = m_Master->GetBlackboard()->DefenseWork().PassInfo();
        pass.SetThrowerRole(RoleType::Second);
        pass.SetReceiverRole(RoleType::First);
        pass.SetCatchPosition(Vector3(20, 0, 20));
    }

    /// The runner's frames from `from` to the origin, starting at rest.
    static int RunnerFrames(const Vector3& from) {
        // The two eights have to match the configured runner, 8 m/s reached in 1 s and so 8 m/s².
        // Otherwise the tie worked out from this count would miss the real one by some frames.
        return PathPlanner::MakePathRunToTarget(Vector3::Zero, from, Vector3::Zero, 8, 8).TotalFrame();
    }

    Ref<BattingBallBehaviour> m_Ball;
    Ref<InGameAIMaster> m_Master;
    Ref<DefenseControllerSkelton> m_Receiver;
    Ref<RunnerControllerSkelton> m_Runner;
};

TEST_F(RunnerRaceTest, TheDefenseCountsFromTheReceiversCatchAndARunnerWinsATie) {
    PassInfo& pass = m_Master->GetBlackboard()->DefenseWork().PassInfo();
    pass.SetCatchFrame(30);
    int catchFrames = 0;
    int throwFrames = 0;
    // Every base point is the origin, so the throw measured here for first is just as long for
    // home, and throwFrames can serve both cases below.
    const int defense =
        RunnerHelper::I()->GetFrameToThrowingTargetBase(m_Runner, BaseType::First, catchFrames, throwFrames);
    EXPECT_EQ(catchFrames, 30);
    // The limits below are built from this throw time, so the test stops here if no throw was
    // counted.
    ASSERT_GT(throwFrames, 0);
    EXPECT_EQ(defense, catchFrames + throwFrames);

    struct Case {
        const char* name;
        BaseType onBase;
        BaseType target;
        int margin;
    };
    for (const Case& c : {Case{"to first", BaseType::Home, BaseType::First, 6},
                          Case{"to home, with the margin for the plate", BaseType::Third, BaseType::Home, 9}}) {
        m_Runner->SetupOnBase(c.onBase);
        m_Runner->Object().SetPosition(Vector3(0, 0, -20));
        // A runner linked to home is the batter-runner, whose next base is first; one linked to
        // third is bound for home, which brings in the larger margin.
        ASSERT_EQ(m_Runner->TargetOccupation(), c.target) << c.name;
        const int needed = c.margin + RunnerFrames(Vector3(0, 0, -20));
        // The defense now takes exactly as long as the run plus the margin. With a run of 180
        // frames, a throw of 40 and a margin of 6, needed is 186: a catch at frame 146 is a tie
        // and he may go, a catch at 145 holds him.
        pass.SetCatchFrame(needed - throwFrames);
        EXPECT_TRUE(RunnerHelper::I()->CanMoveToNextBase(m_Runner, c.target)) << c.name;
        pass.SetCatchFrame(needed - throwFrames - 1);
        EXPECT_FALSE(RunnerHelper::I()->CanMoveToNextBase(m_Runner, c.target)) << c.name;
    }
}

TEST_F(RunnerRaceTest, APassThatNobodyWillCatchLeavesTheDefenseTooLateInsteadOfWrappingRound) {
    PassInfo& pass = m_Master->GetBlackboard()->DefenseWork().PassInfo();
    // With no catch coming, the total must stay at INT_MAX. A sum that wrapped to a negative
    // number would look like a defense that is earlier than any runner, and he would be held for
    // nothing.
    pass.SetCatchFrame(kNoFrame);
    int catchFrames = 0;
    int throwFrames = 0;
    EXPECT_EQ(RunnerHelper::I()->GetFrameToThrowingTargetBase(m_Runner, BaseType::First, catchFrames, throwFrames),
              INT_MAX);
    // The throw time is still filled in, even though the total no longer depends on it.
    EXPECT_GT(throwFrames, 0);
    m_Runner->SetupOnBase(BaseType::Home);
    m_Runner->Object().SetPosition(Vector3(0, 0, -20));
    EXPECT_TRUE(RunnerHelper::I()->CanMoveToNextBase(m_Runner, BaseType::First));
}

TEST_F(RunnerRaceTest, TheRunnerBehindKeepsOffABaseThatTheRunnerAheadMayStillGoBackTo) {
    // The runner ahead is linked to second and the runner behind to first, both well short of the next base (every
    // base point is the origin, so each is half-way along his leg): a gap of 100.
    const Ref<RunnerControllerSkelton> ahead = SceneObject::Create("Ahead")->AddComponent<RunnerControllerSkelton>();
    RunFrames(1);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    characters->SpawnRunner(ahead, false);
    characters->SpawnRunner(m_Runner, false);
    ahead->SetupOnBase(BaseType::Second);
    m_Runner->SetupOnBase(BaseType::First);
    ahead->Object().SetPosition(Vector3(0, 0, 10));
    m_Runner->Object().SetPosition(Vector3(0, 0, 10));
    ASSERT_EQ(characters->GetAliveNextRunner(m_Runner), ahead);
    // Both stand at the same point, so they differ by exactly one leg. The gap stays the same for
    // the whole table, and a change of verdict can only come from the record of the runner ahead.
    ASSERT_FLOAT_EQ(ahead->GetProgress() - m_Runner->GetProgress(), 100.0f);

    using Status = RunnerThinking::RunningStatus;
    struct Case {
        const char* name;
        Status status;
        BaseType aheadTarget;  // Home: the cleared record, no base chosen yet
        bool toSecond;
        bool toThird;
    };
    // Second opens only when the runner ahead is advancing to third; every other status could
    // still bring him back to it. Third is open in each case, since the rule guards the base
    // behind the runner ahead and not the one in front of him.
    const Case table[] = {
        {"still leading off second", Status::Lead, BaseType::Home, false, true},
        {"waiting to see the ball, perhaps to go back to second", Status::WaitAndSee, BaseType::Home, false, true},
        {"advancing to third", Status::MoveUp, BaseType::Third, true, true},
        {"going back to second", Status::Return, BaseType::Second, false, true},
        {"stopped on second", Status::Stop, BaseType::Second, false, true},
    };
    // The record belongs to the runner ahead and is filed under second, the base he is linked to.
    RunnerThinking& thinking = m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(BaseType::Second);
    for (const Case& c : table) {
        thinking.SetStatus(c.status);
        thinking.SetTargetBase(c.aheadTarget);
        EXPECT_EQ(StateRunnerUtil::CanMoveUp(m_Runner, BaseType::Second), c.toSecond) << c.name;
        EXPECT_EQ(StateRunnerUtil::CanMoveUp(m_Runner, BaseType::Third), c.toThird) << c.name;
    }
}

}  // namespace
}  // namespace Testing
