#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/actions/runner/ActionRunnerComposition.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGamePitchStates.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/pvp/NetUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Step = InGameFlyStateHelper::Step;

/// Notes, in the fixed step in which it first sees it, the step of the play at which the play's end told the
/// fielders that the play is over.
class PlayEndWatch final : public Component {
public:
    const InGameFlyStateHelper* helper = nullptr;
    Ref<InGameControlManager> control;
    int endStep = -1;

protected:
    void OnFixedStep() override {
        if (endStep < 0 && helper && control && helper->AddScorePhase() == 3) endStep = control->FrameCounter();
    }
};

class NormalGamePitchStatesTest : public ::Testing::EngineTest {
protected:
    NormalGamePitchStatesTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Global = object->AddComponent<GlobalDataManager>();
        m_Manager = object->AddComponent<InGameManager>();
        m_Clock = object->AddComponent<TimeManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        m_Bus = object->AddComponent<InGameEventManager>();
        RunFrames(1);
    }

    /// Steps the state once a frame until it finishes; the number of frames it took, or -1.
    static int StayUntilFinished(StateBase& state, int limit, const std::function<void()>& eachFrame = {}) {
        for (int frame = 1; frame <= limit; ++frame) {
            ::Testing::EngineTest::RunFrames(1);
            if (eachFrame) eachFrame();
            state.OnUpdate();
            if (state.IsFinished()) return frame;
        }
        return -1;
    }

    /// The managers a runner's run needs, and a runner on his way from first to second.
    struct RunnerOnHisWay {
        Ref<InGameCharacterManager> Characters;
        Ref<InGameFieldManager> Field;
        Ref<AI::InGameAIMaster> Master;
        Ref<RunnerControllerSkelton> Runner;

        /// Removes them at once, so that the next case of a table can set up its own.
        void DestroyImmediate() const {
            for (SceneObject* object : {&Characters->Object(), &Field->Object(), &Master->Object(), &Runner->Object()})
                Engine::DestroyImmediate(Ref<SceneObject>(*object));
        }
    };

    /// Sets up a runner who has left first for second; his run stands still there, as nobody steps it.
    static RunnerOnHisWay RunnerFromFirstToSecond() {
        RunnerOnHisWay scene;
        scene.Characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        scene.Field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        scene.Master = SceneObject::Create("AIMaster")->AddComponent<AI::InGameAIMaster>();
        scene.Runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
        ::Testing::EngineTest::RunFrames(1);
        scene.Master->Setup();
        scene.Characters->SpawnRunner(scene.Runner, false);
        scene.Runner->SetupOnBase(BaseType::First);
        scene.Runner->OnStartSupervised();
        auto* run = scene.Master->GetAction<AI::ActionRunnerNext>();
        run->Setup(scene.Runner, BaseType::Second, false);
        scene.Runner->ChangeAction(run);
        run->Process(GameCharacterController::kFixedStep);
        return scene;
    }

    Ref<GlobalDataManager> m_Global;
    Ref<InGameManager> m_Manager;
    Ref<TimeManager> m_Clock;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameEventManager> m_Bus;
};

TEST_F(NormalGamePitchStatesTest, InitAndViewStatesGoOnAtOnce) {
    std::vector<std::unique_ptr<NormalGameStateBase>> states;
    states.push_back(std::make_unique<NormalGameStateBattingInit>(nullptr));
    states.push_back(std::make_unique<NormalGameStatePitchingInit>(nullptr));
    states.push_back(std::make_unique<NormalGameStateBattingView>(nullptr));
    states.push_back(std::make_unique<NormalGameStatePitchingView>(nullptr));
    for (const auto& state : states) {
        state->OnBegin();
        EXPECT_TRUE(state->IsFinished()) << state->ToString();
        EXPECT_EQ(state->RequestNext(), InGameState::Next) << state->ToString();
        state->OnEnd();
    }
}

// A stand-alone pitcher closes the time-out window as his pitch starts; the next pitch's view opens it again.
TEST_F(NormalGamePitchStatesTest, EveryPitchViewLetsTimeBeCalledAgain) {
    std::vector<std::unique_ptr<NormalGameStateBase>> views;
    views.push_back(std::make_unique<NormalGameStateBattingView>(nullptr));
    views.push_back(std::make_unique<NormalGameStatePitchingView>(nullptr));
    for (const auto& state : views) {
        ASSERT_TRUE(NetUmpire::SendUnableTimeSignal());
        ASSERT_TRUE(NetUmpire::IsUnableTime());
        state->OnBegin();
        EXPECT_FALSE(NetUmpire::IsUnableTime()) << state->ToString();
        state->OnEnd();
    }
}

TEST_F(NormalGamePitchStatesTest, TheInitStatesClearTheBuntButTheStealOnlyWhenThePitchingSideIsTheUsers) {
    InGameSettings& settings = *InGameManager::GameSettings();
    for (const InGamePhaseType phase : {InGamePhaseType::Pitching, InGamePhaseType::TutorialBatting}) {
        InGameManager::SetPhase(phase);
        settings.BuntMode = true;
        settings.StealMode = true;
        NormalGameStatePitchingInit state(nullptr);
        state.OnBegin();
        EXPECT_FALSE(settings.BuntMode) << EnumName(phase);
        EXPECT_EQ(settings.StealMode, phase != InGamePhaseType::Pitching) << EnumName(phase);
    }
    settings.BuntMode = true;
    settings.PreBuntMode = true;
    NormalGameStateBattingInit batting(nullptr);
    batting.OnBegin();
    EXPECT_FALSE(settings.BuntMode);
    EXPECT_FALSE(settings.PreBuntMode);
}

TEST_F(NormalGamePitchStatesTest, WithoutAPeerTheBarrierLeadsToTheIdleStateOfThePhase) {
    for (const auto& [phase, idle] : {std::pair{InGamePhaseType::Batting, InGameState::BattingIdle},
                                      std::pair{InGamePhaseType::Pitching, InGameState::PitchingIdle}}) {
        InGameManager::SetPhase(phase);
        InGameManager::GameSettings()->BuntDirection = 2;
        NormalGameStateSyncronize state(nullptr);
        state.OnBegin();
        EXPECT_TRUE(state.EndSendBattingStats());
        EXPECT_EQ(InGameManager::GameSettings()->BuntDirection, 0);
        EXPECT_GT(StayUntilFinished(state, 3), 0) << EnumName(phase);
        EXPECT_EQ(state.RequestNext(), idle);
        state.OnEnd();
    }
}

TEST_F(NormalGamePitchStatesTest, ATimeOutRequestedDuringTheIdleWaitLeadsToThePause) {
    NormalGameStateBattingIdle batting(nullptr);
    NormalGameStatePitchingIdle pitching(nullptr);
    for (NormalGameStateBase* state : std::vector<NormalGameStateBase*>{&batting, &pitching}) {
        state->OnBegin();
        RunFrames(1);
        state->OnUpdate();
        EXPECT_FALSE(state->IsFinished()) << state->ToString();
        m_Manager->RequestTimePause(true);
        state->OnUpdate();
        EXPECT_TRUE(state->IsFinished()) << state->ToString();
        EXPECT_EQ(state->RequestNext(), InGameState::Pause) << state->ToString();
        state->OnEnd();
        m_Manager->EndTimePause();
    }
}

TEST_F(NormalGamePitchStatesTest, ANotableOpponentIsIntroducedOnceAMatch) {
    NormalGameStateBattingIdle batting(nullptr);
    batting.IntroducePitcher(11, 4, false);
    batting.IntroducePitcher(12, 3, false);
    batting.IntroducePitcher(11, 4, true);  // back after an inning break
    batting.IntroducePitcher(12, 3, false);
    EXPECT_EQ(batting.IntroducedPitchers(), std::vector<int64_t>{11});
    NormalGameStatePitchingIdle pitching(nullptr);
    pitching.IntroduceBatter(21, 5);
    pitching.IntroduceBatter(22, 2);
    pitching.IntroduceBatter(21, 5);
    EXPECT_EQ(pitching.IntroducedBatters(), std::vector<int64_t>{21});
}

TEST_F(NormalGamePitchStatesTest, TheBallInPlayPassesEachStepAndEndsWithTheNextPlay) {
    NormalGameStateBattingFly state(nullptr);
    const InGameFlyStateHelper& helper = state.Helper();
    state.OnBegin();
    EXPECT_EQ(helper.CurrentStep(), Step::Stay);
    std::vector<Step> steps;
    const int frames = StayUntilFinished(state, 200, [&] { steps.push_back(helper.CurrentStep()); });
    ASSERT_GT(frames, 0);
    // Without a ball the play may end at once; the wait of 0.375 s follows, and with no runs the add-score step
    // takes two frames.
    EXPECT_EQ(steps.front(), Step::Stay);
    const auto count = [&](Step step) { return std::count(steps.begin(), steps.end(), step); };
    const int waitFrames = static_cast<int>(count(Step::WaitTime));
    EXPECT_NEAR(waitFrames * Time::Delta(), NormalGameStateFlyCommon::WAIT_TIME, Time::Delta() * 1.01F);
    EXPECT_EQ(count(Step::AddScore), 2);
    EXPECT_TRUE(helper.CanTrans());
    EXPECT_EQ(helper.AddScorePhase(), 3);
    state.OnEnd();
}

TEST_F(NormalGamePitchStatesTest, ARunThatScoresSkipsTheWaitAndPlaysTheAddScorePhases) {
    NormalGameStateBattingFly state(nullptr);
    const InGameFlyStateHelper& helper = state.Helper();
    state.OnBegin();
    RunFrames(1);
    state.OnUpdate();  // the play may end
    ASSERT_EQ(helper.CurrentStep(), Step::WaitTime);
    // The batter-runner has finished his run and a runner came home.
    m_Bus->SetIsAddScore(true);
    RunFrames(1);
    state.OnUpdate();
    EXPECT_EQ(helper.CurrentStep(), Step::AddScore);
    std::vector<int> phases;
    StayUntilFinished(state, 10, [&] { phases.push_back(helper.AddScorePhase()); });
    EXPECT_TRUE(state.IsFinished());
    // Phase 1 goes at once without a batter-runner; with no batter there is no add-score camera to wait for.
    EXPECT_EQ(phases.front(), 0);
    EXPECT_EQ(helper.AddScorePhase(), 3);
    EXPECT_FALSE(m_Bus->IsAddScore());
    state.OnEnd();
}

TEST_F(NormalGamePitchStatesTest, AfterTheAddScorePhasesThePlayWaitsForARunnerStillOnHisWayToABase) {
    // A run came home, and the batter-runner is still on his way from first to second: the two clients of a
    // real-time match show productions of different lengths, so the play must not end before he stands.
    const RunnerOnHisWay scene = RunnerFromFirstToSecond();
    const Ref<RunnerControllerSkelton>& runner = scene.Runner;
    ASSERT_TRUE(runner->IsRunning());

    NormalGameStateBattingFly state(nullptr);
    const InGameFlyStateHelper& helper = state.Helper();
    state.OnBegin();
    RunFrames(1);
    state.OnUpdate();  // the play may end
    m_Bus->SetIsAddScore(true);
    EXPECT_EQ(StayUntilFinished(state, 120), -1);
    EXPECT_EQ(helper.AddScorePhase(), 3);
    EXPECT_FALSE(helper.CanTrans());
    // He stands on second: the play goes on to its result.
    runner->EndAction();
    EXPECT_GT(StayUntilFinished(state, 10), 0);
    state.OnEnd();
}

TEST_F(NormalGamePitchStatesTest, InARealTimeMatchTheAddScoreProductionStartsOnlyOnceTheRunnersStand) {
    // A walk-off run came home and the batter-runner is still on his way from first to second. The production that
    // follows ends his run on the batting client only (the other plays none), so a real-time match starts it once he
    // stands; a match on one client starts it after the usual second.
    using Pvp = PvpMode;
    for (const Pvp mode : {Pvp::None, Pvp::Pvp, Pvp::Friend}) {
        SCOPED_TRACE(EnumName(mode));
        InGameManager::GameSettings()->PVPMode = mode;
        const RunnerOnHisWay scene = RunnerFromFirstToSecond();
        const Ref<RunnerControllerSkelton>& runner = scene.Runner;
        ASSERT_TRUE(runner->IsRunning());

        NormalGameStatePitchingFly state(nullptr);
        const InGameFlyStateHelper& helper = state.Helper();
        state.OnBegin();
        RunFrames(1);
        state.OnUpdate();  // the play may end
        m_Umpire->OnWalkOff();
        m_Bus->SetIsAddScore(true);
        // Two seconds: twice the production's usual wait.
        EXPECT_EQ(StayUntilFinished(state, static_cast<int>(2.0F / Time::Delta())), -1);
        if (mode == Pvp::None) {
            EXPECT_EQ(helper.AddScorePhase(), 3);
            EXPECT_FALSE(m_Bus->IsAddScore());
        } else {
            EXPECT_EQ(helper.AddScorePhase(), 1);
            EXPECT_TRUE(m_Bus->IsAddScore());
        }
        // He stands on second: the production runs and the play goes on to its result.
        runner->EndAction();
        EXPECT_GT(StayUntilFinished(state, 10), 0);
        EXPECT_EQ(helper.AddScorePhase(), 3);
        EXPECT_FALSE(m_Bus->IsAddScore());
        state.OnEnd();
        scene.DestroyImmediate();
    }
}

TEST_F(NormalGamePitchStatesTest, InARealTimeMatchThePlayEndsAtTheSameFixedStepAtAnyFrameRate) {
    // Decided once a frame, the end of the play would come some steps later on the client that runs 30 frames a
    // second than on the one at 60, and what the fielders did in those steps, a throw and its draws, would be one
    // client's alone. A match on one client still decides it once a frame, and ends as well.
    using Pvp = PvpMode;
    for (const Pvp mode : {Pvp::Pvp, Pvp::None}) {
        SCOPED_TRACE(EnumName(mode));
        InGameManager::GameSettings()->PVPMode = mode;
        std::vector<int> endSteps;
        for (const int rate : {60, 30}) {
            SCOPED_TRACE(rate);
            Time::SetTargetFrameRate(rate);
            const Ref<InGameControlManager> control =
                SceneObject::Create("Control")->AddComponent<InGameControlManager>();
            const Ref<PlayEndWatch> watch = SceneObject::Create("Watch")->AddComponent<PlayEndWatch>();
            RunFrames(1);
            control->ResetFrameCount();
            control->StartFrameCount();
            control->StartSupervising();

            NormalGameStateBattingFly state(nullptr);
            watch->helper = &state.Helper();
            watch->control = control;
            state.OnBegin();
            EXPECT_GT(StayUntilFinished(state, 120), 0);
            endSteps.push_back(watch->endStep);
            state.OnEnd();
            EXPECT_FALSE(control->IsSupervising());
            Engine::DestroyImmediate(Ref<SceneObject>(&control->Object()));
            Engine::DestroyImmediate(Ref<SceneObject>(&watch->Object()));
        }
        Time::SetTargetFrameRate(60);
        ASSERT_EQ(endSteps.size(), 2U);
        EXPECT_GT(endSteps[0], 0);
        if (mode == Pvp::Pvp) EXPECT_EQ(endSteps[0], endSteps[1]);
    }
}

TEST_F(NormalGamePitchStatesTest, AWalkOffCutsTheWaitShortAndLeavingRestoresTheGameSpeed) {
    NormalGameStatePitchingFly state(nullptr);
    state.OnBegin();
    RunFrames(1);
    state.OnUpdate();  // the play may end
    m_Umpire->OnWalkOff();
    RunFrames(1);
    state.OnUpdate();
    EXPECT_EQ(state.Helper().CurrentStep(), Step::AddScore);
    m_Clock->SetTimeScale(0.4F);
    state.OnEnd();
    EXPECT_FLOAT_EQ(m_Clock->ReserveTimeScale(), 1.0F);
}

TEST_F(NormalGamePitchStatesTest, ThePitcherChangeWaitsFiveSecondsAndTheSituationChangeNone) {
    NormalGameStatePitcherChange change(nullptr);
    change.OnBegin();
    const int frames = StayUntilFinished(change, 1000);
    EXPECT_NEAR(frames * Time::Delta(), NormalGameStatePitcherChange::kWaitSeconds, Time::Delta() * 1.01F);
    EXPECT_EQ(change.RequestNext(), InGameState::Start);

    NormalGameStateChangeSituation situation(nullptr);
    situation.OnBegin();
    EXPECT_TRUE(situation.IsFinished());
    EXPECT_EQ(situation.RequestNext(), InGameState::Syncronize);
}

TEST_F(NormalGamePitchStatesTest, ATwoBaseAwardWithNobodyScoringEndsAfterItsShortWait) {
    for (const bool deadBall : {false, true}) {
        m_Umpire->JudgeEntitled2B = !deadBall;
        m_Umpire->JudgeBallDead = deadBall;
        NormalGameStateHomerun state(nullptr);
        state.OnBegin();
        const int frames = StayUntilFinished(state, 500);
        EXPECT_NEAR(frames * Time::Delta(), InGameHomerunStateHelper::END_WAIT_TIME, Time::Delta() * 1.01F) << deadBall;
        EXPECT_EQ(state.RequestNext(), InGameState::Next);
        state.OnEnd();
    }
}

TEST(InGamePauseMovieTest, TheSubstitutionChoosesItsMovieAndTheNewPlayersWalk) {
    using Helper = InGamePauseStateHelper;
    using Hand = Baseball::Hand;
    const auto info = [](OrderChangeType type, BaseType base = BaseType::Home) {
        OrderChangeInfo change;
        change.type = type;
        change.baseType = base;
        return change;
    };
    EXPECT_EQ(Helper::MovieName(info(OrderChangeType::PinchHitter), false), "BatterChange");
    EXPECT_EQ(Helper::MovieName(info(OrderChangeType::PinchRunner, BaseType::Third), false), "RunnerChangeThird");
    EXPECT_EQ(Helper::MovieName(info(OrderChangeType::PinchRunner, BaseType::First), false), "RunnerChange");
    EXPECT_EQ(Helper::MovieName(info(OrderChangeType::Pitcher), false), "PitcherChange");
    EXPECT_EQ(Helper::MovieName(info(OrderChangeType::Defense), true), "DefenseChangeCatcher");
    EXPECT_EQ(Helper::MovieName(info(OrderChangeType::Defense), false), "DefenseChange");

    // A switch hitter against a right-hander walks up on the left.
    EXPECT_TRUE(Helper::IsLeftSideBatter(Hand::BOTH, Hand::RIGHT));
    EXPECT_FALSE(Helper::IsLeftSideBatter(Hand::BOTH, Hand::LEFT));
    EXPECT_TRUE(Helper::IsLeftSideBatter(Hand::LEFT, Hand::LEFT));
    EXPECT_FALSE(Helper::IsLeftSideBatter(Hand::RIGHT, Hand::RIGHT));
    EXPECT_EQ(Helper::BatterChangeEventState(false, 0), 20);
    EXPECT_EQ(Helper::BatterChangeEventState(true, 0), 21);
    EXPECT_EQ(Helper::BatterChangeEventState(false, 1), 22);
    EXPECT_EQ(Helper::BatterChangeEventState(true, 1), 23);
    EXPECT_EQ(Helper::PitcherChangeEventState(false, 0), 24);
    EXPECT_EQ(Helper::PitcherChangeEventState(true, 1), 27);
}

TEST_F(NormalGamePitchStatesTest, ThePauseWaitsForTheBenchTimerBesideTheMeeting) {
    EXPECT_FLOAT_EQ(NormalGameStatePause(nullptr).SyncWaitTimeOut(), 50.0F);
    m_Global->SetConfig(ConfigParameter::PVP_Timer, {45.0F});
    EXPECT_FLOAT_EQ(NormalGameStatePause(nullptr).SyncWaitTimeOut(), 65.0F);
}

TEST_F(NormalGamePitchStatesTest, APauseWithoutAnOpenBenchMenuEndsAtItsFirstFrame) {
    // The local user's time-out with the menu closed, and another side's time-out in a match without a peer.
    for (const bool local : {true, false}) {
        NormalGameStatePause pause(nullptr);
        m_Manager->RequestTimePause(local);
        pause.OnBegin();
        EXPECT_TRUE(m_Manager->IsGamePausing());
        EXPECT_EQ(StayUntilFinished(pause, 5), 1) << local;
        EXPECT_EQ(pause.RequestNext(), InGameState::Next);
        pause.OnEnd();
        EXPECT_FALSE(m_Manager->IsGamePausing());
        EXPECT_FALSE(m_Manager->IsTimePauseRequest());
    }
}

TEST_F(NormalGamePitchStatesTest, ABenchMenuOpenedButNotOnTheScreenDoesNotHoldThePauseForever) {
    // The change button pressed while the user's time-out is already called marks the menu open without showing it;
    // with no bench menu to show, the pause gives the substitution up and the play goes on.
    const Ref<InGameOrderManager> orders = SceneObject::Create("Orders")->AddComponent<InGameOrderManager>();
    m_Manager->RequestTimePause(true);
    orders->OpenOrderChange();
    ASSERT_TRUE(orders->IsOpenedMenuOrderChange());
    NormalGameStatePause pause(nullptr);
    pause.OnBegin();
    EXPECT_GT(StayUntilFinished(pause, 5), 0);
    EXPECT_EQ(pause.RequestNext(), InGameState::Next);
    EXPECT_FALSE(orders->IsOpenedMenuOrderChange());
    EXPECT_FALSE(orders->IsRequestPlayerChange());
    pause.OnEnd();
    EXPECT_FALSE(m_Manager->IsTimePauseRequest());
}

}  // namespace
}  // namespace Korvex
