/*
 * Drives a small director with probe states through a mode graph and checks which requests move
 * it, and in what order states exit and enter. The fixture builds a scene with a mode object under
 * it, and `RootBase` starts the flow. `Request` finishes the current probe state, whose `OnFinish`
 * asks the director for the next step, and the frames that follow let the graph answer. The states
 * write to one shared log, which the tests compare and empty with `TakeLog`. A last test covers
 * `DirectorStateHelper` alone, without scene or graph.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/helpers/DirectorStateHelper.h"
#include "src/match/flow/scene/PlayDirectorNormalGame.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

// The numbers matter: `StateOf` turns a step into an index by subtracting 1, so Title (1) must
// stay first after Idle (0). Back has no state of its own and serves only as a request.
NAMED_ENUM(ProbeStep, int, Idle, Title, Menu, Play, Back)

/// Notes its steps; `Leave` finishes it with a request for the next step.
class ProbeState final : public StateBase {
public:
    ProbeState(std::shared_ptr<std::vector<std::string>> log, std::string name)
        : m_Log(std::move(log)), m_Name(std::move(name)) {}

    // Director and step must be stored before `Finish`, because `OnFinish` reads both to make the
    // request.
    void Leave(Ref<DirectorBase> director, ProbeStep next) {
        m_Director = director;
        m_Next = next;
        Finish();
    }

    void OnEnter() override { m_Log->push_back("enter " + m_Name); }
    void OnExit() override { m_Log->push_back("exit " + m_Name); }
    // A state finished without `Leave` has no director yet and so requests nothing.
    void OnFinish() override {
        if (m_Director) m_Director->RequestNext(static_cast<int>(m_Next));
    }

private:
    std::shared_ptr<std::vector<std::string>> m_Log;
    std::string m_Name;
    Ref<DirectorBase> m_Director;
    ProbeStep m_Next = ProbeStep::Idle;
};

class ProbeDirector final : public TypedDirector<ProbeStep> {
public:
    void Initialize() override {
        DirectorBase::Initialize();
        for (const ProbeStep step : {ProbeStep::Title, ProbeStep::Menu, ProbeStep::Play}) {
            // The probes are also kept by their own type, so that tests can call `Leave` on them.
            // The loop's order must follow the enum's, as `StateOf` relies on it.
            states.push_back(std::make_shared<ProbeState>(log, EnumName(step)));
            AddState(step, states.back());
        }
    }

    // A menu goes forward to play or back to the title; play can only end.
    void DefineGraph(Engine::Graph& graph) override {
        using Graph = ModeGraph<ProbeStep, PlaySceneDirector>;
        // A lone step in a list is both the request and its target; a pair names the request first
        // and the target second. From Menu, a request for Back therefore enters Title, while a
        // request for Title matches nothing.
        Graph(graph)
            .Entry(RootBase::kStartEvent, ProbeStep::Title)
            .State(ProbeStep::Title, {ProbeStep::Menu})
            .State(ProbeStep::Menu, {ProbeStep::Play, {ProbeStep::Back, ProbeStep::Title}})
            .State(ProbeStep::Play);
    }

    // Menu is 2, so it reads index 1. Idle and Back have no entry, and `at` throws for them
    // instead of reading past the vector.
    ProbeState& StateOf(ProbeStep step) const { return *states.at(static_cast<size_t>(step) - 1); }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<ProbeState>> states;

    REFLECT(ProbeDirector, DirectorBase)
};

/// A scene whose director is its mode's.
class DirectorScene final : public GameScene {
protected:
    void Initialize() override {
        GameScene::Initialize();
        // Searches the children, so the director must already sit on the mode object when this
        // runs; the fixture adds it before the scene component.
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

    REFLECT(DirectorScene, GameScene)
};

REGISTER(ProbeDirector)
REGISTER(DirectorScene)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DirectorGraphTest : public ::Testing::EngineTest {
protected:
    DirectorGraphTest() {
        MakeTestSystemObject();
        const Ref<SceneObject> scene = SceneObject::Create("ProbeScene");
        const Ref<SceneObject> mode = SceneObject::Create("Mode", scene);
        m_Director = mode->AddComponent<ProbeDirector>();
        m_Root = mode->AddComponent<RootBase>();
        scene->AddComponent<DirectorScene>();
        RunFrames(1);
        // The flow starts after a frame has run, and one more frame brings it into Title. Each
        // test thus begins with "enter Title" already in the log.
        m_Root->Run();
        RunFrames(1);
    }

    // `current` must be the step the director is in, since it picks the state that finishes. Two
    // frames pass before the caller checks the outcome.
    void Request(ProbeStep current, ProbeStep next) {
        m_Director->StateOf(current).Leave(m_Director, next);
        RunFrames(2);
    }
    // Empties the vector itself and not the pointer, so the states go on writing to the same log
    // and the next call returns only newer steps.
    std::vector<std::string> TakeLog() { return std::exchange(*m_Director->log, {}); }

    Ref<ProbeDirector> m_Director;
    Ref<RootBase> m_Root;
};

TEST_F(DirectorGraphTest, RequestsMoveOnlyAlongTheGraphsPairs) {
    EXPECT_EQ(m_Director->CurrentState(), ProbeStep::Title);
    EXPECT_THAT(TakeLog(), ElementsAre("enter Title"));

    Request(ProbeStep::Title, ProbeStep::Menu);
    EXPECT_EQ(m_Director->CurrentState(), ProbeStep::Menu);
    EXPECT_EQ(m_Root->Flow()->ActiveStateName(), "Menu");
    EXPECT_THAT(TakeLog(), ElementsAre("exit Title", "enter Menu"));

    // The menu has no pair for the title itself: the request waits, and the stall report shows it.
    Request(ProbeStep::Menu, ProbeStep::Title);
    EXPECT_EQ(m_Director->CurrentState(), ProbeStep::Menu);
    EXPECT_THAT(TakeLog(), ElementsAre());
    EXPECT_THAT(m_Director->DescribeProgress(), HasSubstr("unanswered request for Title"));

    // The same Menu state finishes a second time. This request has a pair, and once it is answered
    // the earlier one for Title is no longer reported either.
    Request(ProbeStep::Menu, ProbeStep::Back);
    EXPECT_EQ(m_Director->CurrentState(), ProbeStep::Title);
    EXPECT_THAT(TakeLog(), ElementsAre("exit Menu", "enter Title"));
    EXPECT_THAT(m_Director->DescribeProgress(), Not(HasSubstr("unanswered")));
}

TEST_F(DirectorGraphTest, AHaltedDirectorStillChangesAndAShutdownStopsIt) {
    m_Director->Halt();
    Request(ProbeStep::Title, ProbeStep::Menu);
    EXPECT_EQ(m_Director->CurrentState(), ProbeStep::Menu);

    m_Root->Shutdown();
    EXPECT_FALSE(m_Director->IsRunning());
    // The log was not taken before, so it still starts with the fixture's own "enter Title". The
    // closing "exit Menu" comes from the shutdown.
    EXPECT_THAT(TakeLog(), ElementsAre("enter Title", "exit Title", "enter Menu", "exit Menu"));
    // After the shutdown a request must neither enter nor exit a state, even when frames go on
    // running.
    m_Director->RequestNext(static_cast<int>(ProbeStep::Play));
    RunFrames(2);
    EXPECT_THAT(TakeLog(), ElementsAre());

    // Running again starts from the graph's entry; the number 0 that Exit left has no flow state to exit.
    m_Root->Run();
    RunFrames(1);
    EXPECT_EQ(m_Director->CurrentState(), ProbeStep::Title);
    EXPECT_THAT(TakeLog(), ElementsAre("enter Title"));
}

TEST_F(DirectorGraphTest, TheClocksTemporaryChangeHaltsTheScenesDirector) {
    TimeManager& clock = *TimeManager::I();
    clock.TemporaryChangeTimeScale(0);
    EXPECT_FALSE(m_Director->IsAllowTransition());
    // Reverting lets the director go again, unlike `InitTimeScale` below, which ends the same
    // temporary change but keeps transitions blocked.
    clock.RevertTimeScale();
    EXPECT_TRUE(m_Director->IsAllowTransition());
    clock.TemporaryChangeTimeScale(0);
    clock.InitTimeScale();  // leaves the director halted
    EXPECT_FALSE(m_Director->IsAllowTransition());
}

// The stray object carries a graph but no `PlayDirectorNormalGame`, the director this mode graph
// is typed for. The error is announced first because it is expected during the steps below. The
// flow must still reach Title, and the condition that returns false keeps it from going on to
// Menu.
TEST_F(DirectorGraphTest, AStateWithoutADirectorSaysSo) {
    ExpectError("Missing Director");
    const Ref<SceneObject> stray = SceneObject::Create("Stray");
    Engine::Graph& graph = *stray->AddComponent<Engine::Graph>();
    const auto noDirector = [] { return false; };
    ModeGraph<ProbeStep, PlayDirectorNormalGame>(graph)
        .Entry(RootBase::kStartEvent, ProbeStep::Title)
        .State(ProbeStep::Title, {{ProbeStep::Menu, ProbeStep::Menu, noDirector}});
    RunFrames(1);
    graph.SendEvent(RootBase::kStartEvent);
    EXPECT_EQ(graph.ActiveStateName(), "Title");
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

class FinishProbe final : public StateBase {
public:
    void OnFinish() override { ++finishes; }
    int finishes = 0;
};

TEST(DirectorStateHelperTest, FinishingEndsTheOwnerBeforeTheNextStepIsReported) {
    const auto owner = std::make_shared<FinishProbe>();
    std::vector<int> reported;
    // The sign records the order: 7 is reported if the owner had already finished, -7 if the step
    // came first.
    DirectorStateHelper helper(
        owner.get(), [&reported, owner](int next) { reported.push_back(owner->IsFinished() ? next : -next); });
    helper.Finish(7);
    EXPECT_EQ(owner->finishes, 1);
    EXPECT_EQ(reported, std::vector<int>{7});

    // With an empty callback the owner still finishes, which brings its count to 2.
    DirectorStateHelper silent(owner.get(), {});
    silent.Finish(8);
    EXPECT_EQ(owner->finishes, 2);

    // With no owner the step is still reported, so 9 joins the 7 from the first helper.
    DirectorStateHelper orphan(nullptr, [&reported](int next) { reported.push_back(next); });
    orphan.Finish(9);
    EXPECT_EQ(reported, (std::vector<int>{7, 9}));
}

}  // namespace
}  // namespace Korvex
