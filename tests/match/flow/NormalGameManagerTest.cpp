#include <algorithm>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "engine/scene/Time.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/flow/scene/NormalGameRoot.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// A match scene that plays its one mode root.
class MatchManagerProbeScene final : public InGameScene {
protected:
    void Initialize() override {
        InGameScene::Initialize();
        SetCurrentMode(Object().GetComponentInChildren<RootBase>());
    }

    REFLECT(MatchManagerProbeScene, InGameScene)
};

REGISTER(MatchManagerProbeScene)

namespace {

using enum InGameState;

// The real wiring: the manager sends its events to the graph of the scene's current root, whose states find the
// director through the manager.
class NormalGameManagerTest : public ::Testing::EngineTest {
protected:
    NormalGameManagerTest() {
        m_Global = MakeTestSystemObject()->AddComponent<GlobalDataManager>();
        const Ref<SceneObject> scene = SceneObject::Create("MatchScene");
        const Ref<SceneObject> managers = SceneObject::Create("InGameManagers", scene);
        managers->AddComponent<InGameManager>();
        managers->AddComponent<InGameUmpire>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        m_Manager = managers->AddComponent<NormalGameManager>();
        const Ref<SceneObject> mode = SceneObject::Create("Normal", scene);
        m_Director = mode->AddComponent<NormalGameDirector>();
        m_Root = mode->AddComponent<NormalGameRoot>();
        m_Manager->SetCurrentScene(scene->AddComponent<MatchManagerProbeScene>());
        // A match that ends sends the user home, to a scene that this test does not have.
        AllowError("SafetySceneTransition");
        RunFrames(1);
    }

    // Runs the opening down to VS, then makes each request in turn.
    void Reach(const std::vector<InGameState>& requests) {
        m_Root->Run();
        RunFrames(8);
        for (const InGameState request : requests) {
            m_Director->RequestNext(request);
            RunFrames(2);
        }
    }
    /// The states passed through over `frames` frames, each once, in order.
    std::vector<std::string> Trail(int frames) {
        std::vector<std::string> trail;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            if (trail.empty() || trail.back() != Where()) trail.push_back(Where());
        }
        return trail;
    }
    std::string Where() const {
        return std::string(m_Root->Flow()->ActiveStateName()) + "/" + m_Director->GetCurrentStateName();
    }

    Ref<GlobalDataManager> m_Global;
    /// The game set marks the book finished as it is entered. A give-up it may leave at once: a user who gave up a
    /// match without a connection has no result screen to wait for.
    bool ReachedGameSet() {
        const bool reached = m_Book->IsGameSet();
        m_Book->Clear();
        return reached;
    }

    Ref<InGameScoreManager> m_Book;
    Ref<NormalGameManager> m_Manager;
    Ref<NormalGameDirector> m_Director;
    Ref<NormalGameRoot> m_Root;
};

TEST_F(NormalGameManagerTest, GlobalEventsEndTheMatchOrTheReplayFromAnyState) {
    const std::vector<std::vector<InGameState>> paths = {
        {},                                                    // VS
        {Next, Skip},                                          // BatterNext, through Start
        {Next, Skip, NormalBattingInit, Next},                 // Syncronize
        {Next, Skip, NormalPitchingInit, Next, PitchingIdle},  // PitchingView
        {Next, Skip, NormalBattingInit, Next, BattingIdle, Next, PitchingAndBatting, Homerun},
    };
    struct Case {
        void (NormalGameManager::*jump)();
        std::string target;
        bool giveupMe;
        bool giveupOpponent;
    };
    const std::vector<Case> cases = {
        {&NormalGameManager::JumpGiveupLose, "GameSet", true, false},
        {&NormalGameManager::JumpGiveupWin, "GameSet", false, true},
        {&NormalGameManager::JumpTrainingFailed, "GameSet", false, false},
        // With no replay recorded, the replay end returns to the game set at once.
        {&NormalGameManager::ForceReplayEnd, "GameSet", false, false},
    };
    for (size_t path = 0; path < paths.size(); ++path) {
        for (const Case& test : cases) {
            m_Manager->SetIsGiveupGame(false);
            m_Manager->SetIsGiveupWin(false);
            Reach(paths[path]);
            const std::string before = Where();
            ASSERT_NE(before.substr(0, before.find('/')), test.target) << path;
            (m_Manager.Get()->*test.jump)();
            RunFrames(3);
            if (test.target == "GameSet") {
                EXPECT_TRUE(ReachedGameSet()) << before;
            } else {
                EXPECT_EQ(Where(), test.target + "/" + test.target) << before;
            }
            EXPECT_EQ(NormalGameManager::IsGiveupMe(), test.giveupMe) << before;
            EXPECT_EQ(NormalGameManager::IsGiveupOpponent(), test.giveupOpponent) << before;
            m_Root->Shutdown();
        }
    }
}

TEST_F(NormalGameManagerTest, AForcedReplayEndAndAForcedGameSetFollowEachOther) {
    Reach({});
    m_Manager->JumpTrainingFailed();
    RunFrames(1);
    ASSERT_EQ(Where(), "GameSet/GameSet");
    ASSERT_TRUE(ReachedGameSet());
    m_Manager->ForceReplayEnd();
    RunFrames(3);
    // No replay is recorded: the replay end restores the book and goes back to the game set.
    EXPECT_EQ(Where(), "GameSet/GameSet");
    EXPECT_TRUE(m_Book->isReplayPlayed());
    EXPECT_TRUE(ReachedGameSet());
    m_Manager->JumpGiveupLose();
    RunFrames(1);
    EXPECT_TRUE(ReachedGameSet());
    EXPECT_TRUE(NormalGameManager::IsGiveupMe());
}

// Without a connection a career match fails its training and a match set up against a player is lost; both end
// the pause and force the game set.
TEST_F(NormalGameManagerTest, AGiveupWithoutAConnectionForcesTheGameSet) {
    struct Case {
        MainGameMode main;
        NormalGameScene::PvpMode pvp;
        bool giveupMe;
    };
    for (const Case test : {Case{MainGameMode::Career, NormalGameScene::PvpMode::None, false},
                            Case{MainGameMode::Pvp, NormalGameScene::PvpMode::Pvp, true}}) {
        InGameSettings& settings = *InGameManager::GameSettings();
        settings.MainGameMode = test.main;
        settings.PVPMode = test.pvp;
        m_Manager->SetIsGiveupGame(false);
        Reach({Next, Skip});
        InGameManager::I()->ToggleInGamePause();
        ASSERT_TRUE(InGameManager::I()->IsGamePausing());
        m_Manager->SendGiveup();
        RunFrames(1);
        EXPECT_TRUE(ReachedGameSet()) << EnumName(test.main);
        EXPECT_FALSE(InGameManager::I()->IsGamePausing());
        EXPECT_EQ(m_Manager->IsGiveupGame(), test.giveupMe);
        EXPECT_EQ(NormalGameManager::IsGiveupMe(), test.giveupMe);
        m_Root->Shutdown();
    }
}

TEST_F(NormalGameManagerTest, GiveupFlagsNeedAGiveup) {
    m_Manager->SetIsGiveupWin(true);
    EXPECT_FALSE(NormalGameManager::IsGiveupMe());
    EXPECT_FALSE(NormalGameManager::IsGiveupOpponent());
    EXPECT_TRUE(m_Manager->IsAllowCharacterControl());
}

TEST_F(NormalGameManagerTest, StartChoosesWhereTheMatchGoesOn) {
    struct Case {
        MainGameMode main;
        InGameMode inGame;
        NormalGameScene::PvpMode pvp;
        bool continued;
        std::string target;
    };
    using Pvp = NormalGameScene::PvpMode;
    const std::vector<Case> cases = {
        {MainGameMode::Solo, InGameMode::Normal, Pvp::None, false, "BatterNext"},
        {MainGameMode::Career, InGameMode::Digest, Pvp::None, false, "StartForDigest"},
        {MainGameMode::Pvp, InGameMode::Normal, Pvp::Friend, true, "BatterNext"},
        {MainGameMode::Pvp, InGameMode::Normal, Pvp::Pvp, true, "WaitForParticipant"},
    };
    for (const Case& test : cases) {
        InGameSettings& settings = *InGameManager::GameSettings();
        settings.MainGameMode = test.main;
        settings.InGameMode = test.inGame;
        settings.PVPMode = test.pvp;
        m_Global->SetIsPvpContinuePlay(test.continued);
        // A continued match skips the versus opening and goes from Load straight to Start; otherwise the
        // introductions, which end at once without cameras, lead there.
        m_Root->Run();
        std::vector<std::string> trail = Trail(8);
        if (!test.continued) {
            m_Director->RequestNext(Next);
            for (const std::string& state : Trail(12)) trail.push_back(state);
        }
        EXPECT_EQ(std::ranges::count(trail, "Start/Start"), 1) << test.target;
        EXPECT_EQ(std::ranges::count(trail, test.target + "/" + test.target), 1)
            << test.target << " " << EnumName(test.pvp);
        m_Root->Shutdown();
    }
}

/// A barrier state whose own work takes a given number of frames.
class ProbeSyncState final : public NormalGameStateSynchronizeBase {
public:
    explicit ProbeSyncState(float timeOut) : NormalGameStateSynchronizeBase(Syncronize, nullptr) {
        m_SyncWaitTimeOut = timeOut;
    }
    int workFrames = 0;
    int transitions = 0;

protected:
    bool ExecuteOnStay() override { return --workFrames <= 0; }
    void ExecuteOnTrans() override { ++transitions; }
};

TEST_F(NormalGameManagerTest, TheBarrierTimesOutCountedFromTheEntry) {
    Engine::Time::UseVirtualClock();
    ProbeSyncState state(NormalGameStateSynchronizeBase::SYNC_WAIT_TIME_DEFAULT);
    state.OnEnter();
    Engine::Time::SkipVirtualTime(19.5);
    EXPECT_TRUE(state.CheckTimeOut());
    Engine::Time::SkipVirtualTime(1.0);
    ExpectError(
        "SyncTimeout(None)[Syncronize]:IsStandAlone=True,m_Step=DerivedProcess,m_TargetStatus=None,"
        "m_CheckNetwork=False");
    EXPECT_FALSE(state.CheckTimeOut());
    // A new entry starts the count again.
    state.OnExit();
    state.OnEnter();
    EXPECT_TRUE(state.CheckTimeOut());

    ProbeSyncState untimed(0);
    untimed.OnEnter();
    Engine::Time::SkipVirtualTime(1000.0);
    EXPECT_TRUE(untimed.CheckTimeOut());
}

TEST_F(NormalGameManagerTest, WithoutAPeerTheBarrierEndsOnceTheStatesWorkIsDone) {
    ProbeSyncState state(NormalGameStateSynchronizeBase::SYNC_WAIT_TIME_DEFAULT);
    state.workFrames = 3;
    state.OnEnter();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(state.CurrentStep(), NormalGameStateSynchronizeBase::Step::DerivedProcess) << frame;
        state.OnStay();
    }
    EXPECT_EQ(state.CurrentStep(), NormalGameStateSynchronizeBase::Step::End);
    EXPECT_EQ(state.transitions, 0);  // acted on from the next frame
    state.OnStay();
    state.OnStay();
    EXPECT_EQ(state.transitions, 2);
    state.OnExit();
}

TEST_F(NormalGameManagerTest, ARejoinedMatchGoesOnFromItsLoadedSituation) {
    using Status = BattleResultModel::BattleStatus;
    struct Case {
        Status status;
        bool isExistStepIn;
        InGameState next;
    };
    const std::vector<Case> cases = {
        {Status::WIN_VISITOR, false, GameSet}, {Status::WIN_HOME, true, GameSet}, {Status::DRAW, false, GameSet},
        {Status::RUNNING, true, BatterNext},   {Status::RUNNING, false, GameSet}, {Status::INVALID, true, Start},
    };
    for (const Case& test : cases) {
        m_Global->SetPvpGameRandomSeed(12345);
        NormalGameStateWaitForParticipant state(nullptr);
        state.OnEnter();  // no connection: the situation is asked for at once
        EXPECT_EQ(state.ParticipantStep(), NormalGameStateWaitForParticipant::Step::Load);
        state.OnStay();
        EXPECT_EQ(state.CurrentStep(), NormalGameStateSynchronizeBase::Step::DerivedProcess);
        state.OnSituationLoaded(test.status, test.isExistStepIn);
        EXPECT_EQ(state.NextState(), test.next) << EnumName(test.status);
        state.OnStay();  // the barrier is skipped without a peer
        state.OnStay();
        EXPECT_EQ(state.RequestNext(), test.next) << EnumName(test.status);
        EXPECT_EQ(m_Global->PvpGameRandomSeed(), 0);  // the match's streams took the seed once
        state.OnExit();
    }
}

TEST_F(NormalGameManagerTest, ARejoinedMatchThatWasGivenUpIsWon) {
    m_Manager->SetIsGiveupGame(true);
    NormalGameStateWaitForParticipant state(nullptr);
    state.OnEnter();
    state.OnSituationLoaded(BattleResultModel::BattleStatus::RUNNING, true);
    EXPECT_TRUE(NormalGameManager::IsGiveupOpponent());
    EXPECT_EQ(state.NextState(), Start);
    state.OnExit();
}

TEST_F(NormalGameManagerTest, OnlyMeetingStatesAreValidDestinations) {
    for (const InGameState dest : {Syncronize, BatterNext, Change, GameSet})
        EXPECT_TRUE(NormalGameStateWaitForParticipant::IsValidDestination(dest)) << EnumName(dest);
    for (const InGameState dest : {Start, Result, PitchingIdle, ReplayEnd})
        EXPECT_FALSE(NormalGameStateWaitForParticipant::IsValidDestination(dest)) << EnumName(dest);
}

// Start replaces the handlers of the play events and leaves the pitching action's and the swing's alone.
TEST_F(NormalGameManagerTest, StartInstallsThePlayHandlers) {
    const Ref<InGameEventManager> bus = SceneObject::Create("Bus")->AddComponent<InGameEventManager>();
    int nextPlays = 0;
    int swings = 0;
    bus->SetEventCallback(InGameEventManager::EventType::NextPlay, [&](const auto&) { ++nextPlays; });
    bus->SetEventCallback(InGameEventManager::EventType::BattingSwing, [&](const auto&) { ++swings; });
    NormalGameStateStart::SetupEventCallbacks();
    bus->OnNextPlay();
    bus->OnBattingSwing();
    EXPECT_EQ(nextPlays, 0);
    EXPECT_EQ(swings, 1);
}

}  // namespace
}  // namespace Korvex
