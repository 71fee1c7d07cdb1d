/*
 * Drives the Homerun state of the match flow over real managers and checks who scores, where the
 * batter-runner ends up, which production and commentary are chosen and whose crowd cheers. The
 * fixture creates the managers first, then two runners and a batter-runner, so a full home run is
 * worth three runs here. A test sets its condition on the umpire, the settings or the score book
 * before OnBegin, because the awards are already made when that call returns. The called-game test
 * leaves the state out and asks the static helper, which reads the same managers.
 */
#include <vector>

#include "engine/scene/Time.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/helpers/InGameHomerunStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGamePitchStates.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

/// Runners on second and third and a batter-runner, for the awards of a ball out of play.
class HomerunAwardTest : public TeamTest {
protected:
    HomerunAwardTest() {
        const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
        m_Manager = managers->AddComponent<InGameManager>();
        managers->AddComponent<TimeManager>();
        m_Umpire = managers->AddComponent<InGameUmpire>();
        managers->AddComponent<InGameEventManager>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        managers->AddComponent<InGameControlManager>();
        m_Characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Characters->CreateBuilder(true);
        AddNineBatters(*m_Characters);
        m_Second = m_Characters->MakeRunnerAt(BaseType::Second, 0, false);
        m_Third = m_Characters->MakeRunnerAt(BaseType::Third, 1, false);
        // The third of the nine batters is made the current batter and then spawned as a runner,
        // so one controller serves as both batter and batter-runner.
        const Ref<BatterControllerSkelton> batter = m_Characters->Builder()->CurrentBatters()[2];
        m_Characters->ReplaceBatterForReplay(batter);
        m_Characters->SpawnRunner(batter, true);
        m_BatterRunner = batter;
        RunFrames(1);
    }

    /// Runs the Homerun state until it finishes; the seconds it took, or -1.
    static float RunUntilFinished(NormalGameStateHomerun& state) {
        // The limit of 600 frames makes a state that never finishes fail its test instead of
        // hanging it, as -1 is far from the expected wait. The frame runs before OnUpdate, so a
        // state that finishes on its first update has taken one frame. The answer is a whole
        // number of frames, hence the caller's tolerance of slightly more than one.
        for (int frame = 1; frame <= 600; ++frame) {
            RunFrames(1);
            state.OnUpdate();
            if (state.IsFinished()) return static_cast<float>(frame) * Time::Delta();
        }
        return -1;
    }

    Ref<InGameManager> m_Manager;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameCharacterManager> m_Characters;
    Ref<RunnerControllerSkelton> m_Second;
    Ref<RunnerControllerSkelton> m_Third;
    Ref<RunnerControllerSkelton> m_BatterRunner;
};

TEST_F(HomerunAwardTest, ABallOutOfPlayScoresTheRunnersFromSecondAndThirdInOneReport) {
    ASSERT_TRUE(m_Second->IsAlive());
    ASSERT_TRUE(m_Third->IsAlive());
    m_Umpire->JudgeEntitled2B = true;
    NormalGameStateHomerun state(nullptr);
    state.OnBegin();
    // No frame has run since OnBegin, so the award itself has taken the runners off; they did not
    // have to run home.
    EXPECT_FALSE(m_Second->IsAlive());
    EXPECT_FALSE(m_Third->IsAlive());
    // Two entries and not three: the batter-runner is awarded second base and brings in no run.
    EXPECT_EQ(m_Book->OnePlayHomeinRunnerList().size(), 2U);
    // The batter-runner stands on second, out of the computer's hands.
    EXPECT_EQ(m_BatterRunner->CurrentOccupation(), BaseType::Second);
    EXPECT_TRUE(m_BatterRunner->IsGettingBase());
    EXPECT_EQ(m_BatterRunner->CurrentControlState(), GameCharacterController::ControlState::None);
    // Runs lengthen the wait.
    EXPECT_NEAR(RunUntilFinished(state), InGameHomerunStateHelper::END_WAIT_TIME_FOR_ADD_SCORE, Time::Delta() * 1.01F);
    state.OnEnd();
}

TEST_F(HomerunAwardTest, ADeadBallOnlyCreditsTheBatterRunnerWithSecond) {
    m_Umpire->JudgeBallDead = true;
    // The position is kept so that the exact comparison after OnBegin shows the base being
    // credited without the character moving.
    const Vector3 before = m_BatterRunner->Object().Position();
    NormalGameStateHomerun state(nullptr);
    state.OnBegin();
    EXPECT_EQ(m_BatterRunner->CurrentOccupation(), BaseType::Second);
    EXPECT_TRUE(m_BatterRunner->IsAlive());
    EXPECT_EQ(m_BatterRunner->Object().Position(), before);
    EXPECT_EQ(m_Book->OnePlayHomeinRunnerList().size(), 2U);
    state.OnEnd();
}

TEST_F(HomerunAwardTest, AHomeRunIsCalledOnlyWhereTheContentConfiguresAMargin) {
    // Three runners come home in the bottom half, at 0 to 0 before the play, with the called game switched on.
    InGameManager::GameSettings()->SetInning(9, 0, 12);
    InGameManager::GameSettings()->IsEnabledCalledGame = true;
    using Play = InGameHomerunStateHelper::PlayType;
    // Innings count from zero, so 8 is the last of the nine set above. An empty margin stands for
    // a configuration without one.
    struct Case {
        const char* name;
        std::vector<float> margin;
        int inning;
        Play play;
        int live;
    };
    // Three runs from 0 to 0 make a lead of 3. That misses a margin of 4, so the home run merely
    // opens the scoring (PreEmpt), but it reaches a margin of 3 and ends the match in the first
    // inning (Sayonara). Without a margin, Sayonara has to wait for the last inning.
    const std::vector<Case> cases = {
        {"no margin configured, first inning", {}, 0, Play::PreEmpt, 70203},
        {"no margin configured, last inning", {}, 8, Play::Sayonara, 70201},
        {"a margin that the lead misses", {4}, 0, Play::PreEmpt, 70203},
        {"a margin that the lead reaches", {3}, 0, Play::Sayonara, 70201},
    };
    for (const Case& c : cases) {
        m_Data->SetConfig(ConfigInfo::ConfigParameter::PVP_CalledGameSettings, c.margin);
        m_Book->Setup();
        m_Book->SetInningParamters(c.inning, false);
        const InGameHomerunStateHelper::Situation situation = InGameHomerunStateHelper::CurrentSituation();
        // The two runners and the batter-runner make three. The expected results rest on that
        // lead, so a wrong count stops the test here.
        ASSERT_EQ(situation.runners, 3) << c.name;
        EXPECT_EQ(InGameHomerunStateHelper::GetPlayType(), c.play) << c.name;
        EXPECT_EQ(InGameHomerunStateHelper::DecideLiveEvent(situation), c.live) << c.name;
    }
}

TEST_F(HomerunAwardTest, AHomeRunSetsTheBattingSidesCrowdCheeringAndLeavesTheOtherAsItWas) {
    const Ref<SceneObject> stadium = SceneObject::Create("Stadium");
    const Ref<InGameStageManager> stage = stadium->AddComponent<InGameStageManager>();
    stadium->AddComponent<InGameStadiumManager>();
    RunFrames(1);
    using Cheering = StageBuilder::CheeringType;
    for (const bool isTop : {true, false}) {
        SCOPED_TRACE(isTop ? "top" : "bottom");
        const HomeAway batting = isTop ? HomeAway::AWAY : HomeAway::HOME;
        const HomeAway fielding = isTop ? HomeAway::HOME : HomeAway::AWAY;
        // Both crowds go back to Normal in each round. Otherwise the away crowd, left Positive by
        // the top half, would still be Positive as the fielding side of the bottom half and fail
        // the second check.
        stage->SetAudienceCheeringType(HomeAway::HOME, Cheering::Normal, true);
        stage->SetAudienceCheeringType(HomeAway::AWAY, Cheering::Normal, true);
        m_Book->SetInningParamters(0, isTop);
        ASSERT_EQ(m_Book->BattingSide(), batting);
        NormalGameStateHomerun state(nullptr);
        state.OnBegin();
        EXPECT_EQ(stage->Builder().CurrentCheeringType(batting), Cheering::Positive);
        EXPECT_EQ(stage->Builder().CurrentCheeringType(fielding), Cheering::Normal);
        state.OnEnd();
    }
}

}  // namespace
}  // namespace Korvex::Testing
