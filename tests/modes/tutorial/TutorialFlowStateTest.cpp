/*
 * Checks that a tutorial tied to a flow state opens when the director enters that state and not
 * before, and that the state then hears the tutorial's calls and its end. A small director with
 * two states runs inside a small scene, next to an event manager that holds one script for
 * "Lesson". The fixture brings the mode as far as Intro; the test asks for Lesson and reads the
 * log that each state has written.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "src/data/records/MasterRecords.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventEnums.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

// The names count, not just the values: the trigger row "SceneStart,Lesson" is matched against the
// name of the state being entered.
NAMED_ENUM(LessonStep, int, Idle, Intro, Lesson)

/// Notes what the tutorial tells it.
class LessonState final : public StateBase {
public:
    // The log is shared with the director, so the test can read it without reaching the state
    // itself.
    explicit LessonState(std::shared_ptr<std::vector<std::string>> log) : m_Log(std::move(log)) {}

    void OnEnter() override { m_Log->push_back("enter"); }
    void OnTutorialEnd() override { m_Log->push_back("tutorial end"); }
    void OnTutorialCallFunc(const std::string& param) override { m_Log->push_back("call " + param); }

private:
    std::shared_ptr<std::vector<std::string>> m_Log;
};

class LessonDirector final : public TypedDirector<LessonStep> {
public:
    void Initialize() override {
        DirectorBase::Initialize();
        AddState(LessonStep::Intro, std::make_shared<LessonState>(intro));
        AddState(LessonStep::Lesson, std::make_shared<LessonState>(lesson));
    }

    // The start event leads to Intro, and Intro may go on to Lesson, which is the step that the
    // test requests.
    void DefineGraph(Engine::Graph& graph) override {
        ModeGraph<LessonStep, PlaySceneDirector>(graph)
            .Entry(RootBase::kStartEvent, LessonStep::Intro)
            .State(LessonStep::Intro, {LessonStep::Lesson})
            .State(LessonStep::Lesson);
    }

    // Both logs exist from construction on, before Initialize hands them to the states.
    std::shared_ptr<std::vector<std::string>> intro = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> lesson = std::make_shared<std::vector<std::string>>();

    REFLECT(LessonDirector, DirectorBase)
};

/// Keeps the list it finds, as the opening scene does.
class LessonScene final : public GameScene {
protected:
    // The fixture loads its list before the scene exists, and the test depends on that list
    // staying in place.
    bool ReloadInitTutorial() const override { return false; }

    void Initialize() override {
        GameScene::Initialize();
        // The director sits on the child object "Mode", not on the scene's own object.
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

    REFLECT(LessonScene, GameScene)
};

REGISTER(LessonDirector)
REGISTER(LessonScene)

namespace {

using testing::ElementsAre;

class TutorialFlowStateTest : public ::Testing::EngineTest {
protected:
    TutorialFlowStateTest() {
        const Ref<SceneObject> system = MakeTestSystemObject();
        m_Tutorials = system->AddComponent<TutorialEventManager>();
        TutorialModel model{.id = 900, .tutorialType = 1, .sceneName = "Unknown"};
        model.startDate = TimeManager::I()->now().AddSeconds(-60);
        model.endDate = TimeManager::I()->now().AddSeconds(60);
        // Closed without a report, so no server is needed.
        for (const auto& [command, param] : std::vector<std::pair<TutorialEventCommandId, std::string>>{
                 {TutorialEventCommandId::Trigger, "SceneStart,Lesson,99"},
                 {TutorialEventCommandId::Talk, "Look"},
                 {TutorialEventCommandId::CallFunc, "hint"}}) {
            model.tutorialEvent.push_back({static_cast<uint32_t>(command), param});
        }
        m_Tutorials->InitDataList({model});

        // The scene component is added last because its Initialize looks for the director among
        // the children.
        const Ref<SceneObject> scene = SceneObject::Create("LessonScene");
        const Ref<SceneObject> mode = SceneObject::Create("Mode", scene);
        m_Director = mode->AddComponent<LessonDirector>();
        m_Root = mode->AddComponent<RootBase>();
        scene->AddComponent<LessonScene>();
        // One frame passes before Run, and one after it in which the start event brings the
        // director into Intro.
        RunFrames(1);
        m_Root->Run();
        RunFrames(1);
    }

    Ref<TutorialEventManager> m_Tutorials;
    Ref<LessonDirector> m_Director;
    Ref<RootBase> m_Root;
};

TEST_F(TutorialFlowStateTest, OnlyTheFlowStateOfTheTutorialsNameOpensIt) {
    EXPECT_THAT(*m_Director->intro, ElementsAre("enter"));
    // Intro has been entered with the tutorial loaded, but the trigger names Lesson, so nothing
    // opens.
    EXPECT_FALSE(m_Tutorials->IsTutorial());

    m_Director->RequestNext(static_cast<int>(LessonStep::Lesson));
    RunFrames(4);
    // The whole log is compared in order: the state is entered before the tutorial speaks to it,
    // and the end is told once. The talk row leaves no entry.
    EXPECT_THAT(*m_Director->lesson, ElementsAre("enter", "call hint", "tutorial end"));
    EXPECT_FALSE(m_Tutorials->IsTutorial());
    EXPECT_THAT(*m_Director->intro, ElementsAre("enter"));
}

}  // namespace
}  // namespace Korvex
