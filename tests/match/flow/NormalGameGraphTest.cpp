/*
 * Checks the match graph twice over: as a table, by comparing its edges with a full list, and in
 * motion, by sending entry events and requests and watching where it goes. The fixture builds a
 * scene with managers, a director and a graph; a request is made to the director, and the graph
 * follows it on a later frame if the active state lists it. Where reports both sides as one text,
 * so a disagreement between graph and director shows up. The last test lets the real root choose
 * the entry event instead.
 */
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graph/Graph.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/PlayDirector.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/flow/scene/NormalGameRoot.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// A scene whose director is the match director beside it.
class MatchFlowProbeScene final : public GameScene {
protected:
    void Initialize() override {
        // The base class initializes first, so that the director found below the scene object is
        // the one that remains set.
        GameScene::Initialize();
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

    REFLECT(MatchFlowProbeScene, GameScene)
};

REGISTER(MatchFlowProbeScene)

namespace {

using enum InGameState;
using Pair = std::tuple<InGameState, InGameState, InGameState>;  // state, request, target

// Every edge of the match graph; nothing else may lead anywhere.
const std::vector<Pair> kEdges = {
    {InitializeSetup, Next, SetupBeforeLoading},
    {ResumeSetup, Next, SetupBeforeLoading},
    {SetupBeforeLoading, Next, LoadSynchronize},
    {LoadSynchronize, Next, VS},
    {VS, Next, Load},
    {Load, Next, Start},
    {Load, Next, InningPitcher},
    {InningPitcher, InningBatter, InningBatter},
    {InningPitcher, Skip, Start},
    {InningBatter, Start, Start},
    {InningBatter, Skip, Start},
    {Start, BatterNext, BatterNext},
    {Start, StartForDigest, StartForDigest},
    {Start, WaitForParticipant, WaitForParticipant},
    {BatterNext, NormalBattingInit, NormalBattingInit},
    {BatterNext, NormalPitchingInit, NormalPitchingInit},
    {NormalBattingInit, Next, Syncronize},
    {NormalPitchingInit, Next, Syncronize},
    {Syncronize, BattingIdle, BattingView},
    {Syncronize, PitchingIdle, PitchingView},
    {BattingView, Next, BattingIdle},
    {PitchingView, Next, PitchingIdle},
    {BattingIdle, PitchingAndBatting, PitchingAndBatting},
    {BattingIdle, Pause, Pause},
    {BattingIdle, NormalBattingInit, NormalBattingInit},
    {PitchingIdle, PitchingAndBatting, PitchingAndBatting},
    {PitchingIdle, Pause, Pause},
    {PitchingIdle, NormalPitchingInit, NormalPitchingInit},
    {Pause, Next, Syncronize},
    {PitchingAndBatting, Next, Result},
    {PitchingAndBatting, BattingFly, BattingFly},
    {PitchingAndBatting, PitchingFly, PitchingFly},
    {PitchingAndBatting, Result, Result},
    {PitchingAndBatting, Homerun, Homerun},
    {BattingFly, Result, Result},
    {BattingFly, Homerun, Homerun},
    {PitchingFly, Result, Result},
    {PitchingFly, Homerun, Homerun},
    {Homerun, Next, Result},
    {Result, Syncronize, Syncronize},
    {Result, BatterNext, BatterNext},
    {Result, Change, Change},
    {Result, GameSet, GameSet},
    {Result, PrepareForDigest, PrepareForDigest},
    {Result, WaitForParticipant, WaitForParticipant},
    {Result, ReplayEnd, ReplayEnd},
    {Change, Next, BatterNext},
    {WaitForParticipant, Syncronize, Syncronize},
    {WaitForParticipant, BatterNext, BatterNext},
    {WaitForParticipant, Change, Change},
    {WaitForParticipant, GameSet, GameSet},
    {WaitForParticipant, Start, GameSet},
    {StartForDigest, Digest, Digest},
    {Digest, Next, BatterNext},
    {Digest, GameSet, GameSet},
    {PrepareForDigest, BatterNext, BatterNext},
    {PrepareForDigest, InstructionResult, InstructionResult},
    {InstructionResult, Digest, Digest},
    {InstructionResult, GameSet, GameSet},
    {GameSet, TrainingResult, TrainingResult},
    {GameSet, PvpResult, PvpResult},
    {GameSet, ReplayInit, ReplayInit},
    {ReplayInit, ReplayStart, ReplayStart},
    {ReplayStart, BatterNext, BatterNext},
    {ReplayEnd, ReplayStart, ReplayStart},
    {ReplayEnd, GameSet, GameSet},
};

InGameState Named(std::string_view name) {
    // A name that cannot be parsed becomes -1 instead of stopping the test, which leaves it to the
    // comparison of the edge sets to show the mismatch.
    return static_cast<InGameState>(Engine::EnumInfoOf<InGameState>().Parse(name).value_or(-1));
}

class NormalGameGraphTest : public ::Testing::EngineTest {
protected:
    NormalGameGraphTest() {
        m_Global = MakeTestSystemObject()->AddComponent<GlobalDataManager>();
        // The mode and the managers are children of the scene object, and the probe scene is added
        // last, so the director already exists when Initialize searches the children for it.
        const Ref<SceneObject> scene = SceneObject::Create("MatchScene");
        const Ref<SceneObject> mode = SceneObject::Create("Normal", scene);
        const Ref<SceneObject> managers = SceneObject::Create("InGameManagers", scene);
        managers->AddComponent<InGameManager>();
        managers->AddComponent<InGameUmpire>();
        m_Director = mode->AddComponent<NormalGameDirector>();
        m_Graph = mode->AddComponent<Engine::Graph>();
        NormalGameDirector::DefineMatchGraph<PlaySceneDirector>(*m_Graph);
        scene->AddComponent<MatchFlowProbeScene>();
        RunFrames(1);
    }

    // What the root does when it runs.
    void Begin(const std::string& event) {
        // The director is enabled and reset before the event is sent, because the event enters the
        // first state inside the call and that state may already make its request.
        m_Director->SetEnabled(true);
        m_Director->Reset();
        m_Graph->SetEnabled(true);
        m_Graph->SendEvent(event);
    }
    // Leaves the director and the graph stopped, so that a test can call Begin again for another
    // pass.
    void End() {
        m_Director->Exit();
        m_Graph->SetEnabled(false);
    }
    void Request(InGameState state) {
        m_Director->RequestNext(state);
        // The graph follows a request on the next frame. The second frame lets the new state
        // settle, and a request that is not listed has had its chance to be followed.
        RunFrames(2);
    }
    /// The states passed through over `frames` frames, each once, in order.
    std::vector<std::string> Trail(int frames) {
        std::vector<std::string> trail;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            // Only consecutive repeats are dropped. A state that is left and entered again appears
            // twice, which is what lets the tests count visits.
            if (trail.empty() || trail.back() != Where()) trail.push_back(Where());
        }
        return trail;
    }
    std::string Where() const {
        return std::string(m_Graph->ActiveStateName()) + "/" + m_Director->GetCurrentStateName();
    }

    Ref<GlobalDataManager> m_Global;
    Ref<NormalGameDirector> m_Director;
    Ref<Engine::Graph> m_Graph;
};

TEST_F(NormalGameGraphTest, HoldsExactlyTheListedEdges) {
    std::set<Pair> found;
    for (const Engine::GraphState& state : m_Graph->States()) {
        for (const auto& action : state.actions) {
            // A graph state can hold other actions too; only those that drive a director state
            // carry edges.
            const auto* play = dynamic_cast<const PlayDirectorBase*>(action.get());
            if (!play) continue;
            EXPECT_FALSE(play->watchOnly) << state.name;
            // The graph state's name and the director state it plays must match, since the edges
            // below are built from the name.
            EXPECT_EQ(Engine::EnumName(static_cast<InGameState>(play->state)), state.name);
            for (const StateNextPair& pair : play->next) {
                // An edge takes two steps: the requested state maps to an event name, and the
                // transitions map that name to the target. The two can differ, as when Syncronize
                // is asked for BattingIdle and leads to BattingView. An event without a transition
                // ends the test here.
                const std::string* target = state.transitions.Find(pair.next);
                ASSERT_NE(target, nullptr) << state.name << " " << pair.next;
                found.insert({Named(state.name), static_cast<InGameState>(pair.key), Named(*target)});
            }
        }
    }
    // Comparing sets makes the order of the list irrelevant and fails on a missing edge as well as
    // on an extra one. The target is part of each entry because Load answers the same request,
    // Next, with either Start or InningPitcher.
    EXPECT_EQ(found, std::set<Pair>(kEdges.begin(), kEdges.end()));
}

TEST_F(NormalGameGraphTest, EntryEventsChooseTheSetUp) {
    // The event takes effect inside the call; the set-up asks for Next at once, which the graph follows next frame.
    Begin("CommonNext");
    EXPECT_EQ(Where(), "InitializeSetup/InitializeSetup");
    RunFrames(1);
    EXPECT_EQ(Where(), "SetupBeforeLoading/SetupBeforeLoading");
}

TEST_F(NormalGameGraphTest, AResumeSkipsTheInitialSetUp) {
    // Resume has its own first state but joins the common path at SetupBeforeLoading one frame
    // later.
    Begin("Resume");
    EXPECT_EQ(Where(), "ResumeSetup/ResumeSetup");
    RunFrames(1);
    EXPECT_EQ(Where(), "SetupBeforeLoading/SetupBeforeLoading");
}

TEST_F(NormalGameGraphTest, LoadGoesToStartOnlyForARejoinedOrContinuedOpening) {
    // The set-up states ask for Next on entry, so the opening runs down to VS by itself.
    for (const bool continued : {false, true}) {
        m_Global->SetIsPvpContinuePlay(continued);
        Begin("CommonNext");
        // A continued match skips the versus opening by itself; otherwise its panel holds it.
        const std::vector<std::string> opening = Trail(8);
        // VS is counted in the opening alone, because every Trail call starts a new list and may
        // repeat the state at the seam.
        EXPECT_EQ(std::ranges::count(opening, "VS/VS"), 1) << continued;
        // Only the fresh match needs this push; the continued one has already left VS by itself.
        if (!continued) m_Director->RequestNext(Next);
        // Without cameras the introductions end at once, and Start asks for the first batter in a match without a
        // peer; the batter's turn then waits in its idle state.
        std::vector<std::string> trail = opening;
        for (const std::string& state : Trail(16)) trail.push_back(state);
        EXPECT_EQ(std::ranges::count(trail, "InningPitcher/InningPitcher"), continued ? 0 : 1) << continued;
        EXPECT_EQ(trail.back(), "BattingIdle/BattingIdle") << continued;
        // Stopping here lets the next pass enter through CommonNext again with a reset director.
        End();
    }
}

TEST_F(NormalGameGraphTest, FollowsListedRequestsAndIgnoresOthers) {
    Begin("CommonNext");
    RunFrames(8);
    ASSERT_EQ(Where(), "VS/VS");  // the versus panel holds the opening
    Request(BatterNext);          // not listed here
    EXPECT_EQ(Where(), "VS/VS");
    // The director is asked directly, because Request would run two frames of its own and the
    // trail below would miss the first states.
    m_Director->RequestNext(Next);
    // The introductions, Start, the first batter, his Init, the barrier and the view before the idle state.
    const std::vector<std::string> expected = {"Load/Load",
                                               "InningPitcher/InningPitcher",
                                               "InningBatter/InningBatter",
                                               "Start/Start",
                                               "BatterNext/BatterNext",
                                               "NormalBattingInit/NormalBattingInit",
                                               "Syncronize/Syncronize",
                                               "BattingView/BattingView",
                                               "BattingIdle/BattingIdle"};
    // The whole list must match, so an additional, missing or reordered state fails. The 24 frames
    // leave room for the nine states, and the idle state then holds.
    EXPECT_EQ(Trail(24), expected);
    // This event goes straight to the graph and works from BattingIdle, although that state lists
    // no request for GameSet.
    m_Graph->SendEvent("ForceGameSet");
    RunFrames(1);
    EXPECT_EQ(Where(), "GameSet/GameSet");
    Request(Start);  // a plain Finish() before a scene jump asks for Start
    EXPECT_EQ(Where(), "GameSet/GameSet");
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

// The root picks the entry event; no match scene stands behind it here, so its graph finds no director.
TEST_F(NormalGameGraphTest, TheRootResumesOnlyAnInterruptedMatch) {
    for (const bool resume : {false, true}) {
        AllowError("Missing Director");
        // The flag must be set before Run, which chooses between the two entry events.
        AppSceneManager::I()->SetIsContinuePlay(resume);
        const Ref<SceneObject> mode = SceneObject::Create(resume ? "Resumed" : "Fresh");
        mode->AddComponent<NormalGameDirector>();
        const Ref<NormalGameRoot> root = mode->AddComponent<NormalGameRoot>();
        RunFrames(1);
        root->Run();
        // No frame is run in between, because the entry event takes effect within Run.
        EXPECT_EQ(root->Flow()->ActiveStateName(), resume ? "ResumeSetup" : "InitializeSetup");
        root->Shutdown();
    }
}

}  // namespace
}  // namespace Korvex
