/*
 * Drives scene changes from request to arrival, with scenes defined in memory from inert object
 * trees. The fixture defines the scenes, jumps to the title and clears its list of loads; the
 * tests then request jumps, added scenes or returns and step frames until the expected scene is
 * in. Probe components note parameters, returns and the steps they walk, and a listener notes the
 * name of each loaded scene. Because a change takes several frames, results are read after waiting
 * for a condition, not right after the request.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "engine/scene/Scenes.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/SafetySceneJump.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// A scene that notes what reaches it.
class ProbeScene final : public GameScene {
public:
    // Gives an empty text when there is no parameter, so a parameter lost on the way fails the
    // comparison instead of dereferencing null.
    std::string ParamText() const {
        const auto param = SceneParam<TextSceneParameter>();
        return param ? param->text : std::string();
    }

    int runs = 0;
    int returns = 0;
    SceneParameterPtr returned;

protected:
    // Counts entries into Run. A scene that was hidden and resumed stays at 1, while one that
    // started over would reach 2.
    void OnRun() override { ++runs; }
    void OnReturn(SceneParameterPtr param) override {
        ++returns;
        // Keeps the shared pointer itself, so a test can check that the very object it sent has
        // arrived.
        returned = param;
        GameScene::OnReturn(param);
    }

    REFLECT(ProbeScene, GameScene)
};

/// A scene that notes each step it walks.
class StepScene final : public GameScene {
public:
    /// Outlives the scene.
    std::shared_ptr<std::vector<std::string>> steps = std::make_shared<std::vector<std::string>>();

protected:
    // The comma operator makes Note run before the base step. The state is thus read before the
    // base has a chance to move on, and the list shows the step that was entered.
    void OnEnterGame() override { Note(), GameScene::OnEnterGame(); }
    void OnDownload() override { Note(), GameScene::OnDownload(); }
    void OnAssetBundleLoad() override { Note(), GameScene::OnAssetBundleLoad(); }
    void OnStageLoad() override { Note(), GameScene::OnStageLoad(); }
    void OnLoad() override { Note(), GameScene::OnLoad(); }
    void OnSetup() override { Note(), GameScene::OnSetup(); }
    void OnPreRun() override { Note(), GameScene::OnPreRun(); }
    void OnRun() override { Note(), GameScene::OnRun(); }
    void OnPostRun() override { Note(), GameScene::OnPostRun(); }
    void OnResult() override { Note(), GameScene::OnResult(); }
    void OnExitGame() override { Note(), GameScene::OnExitGame(); }

private:
    // The text comes from the current state, not from the hook that called, so the list also
    // proves that each hook runs in its own state: OnEnterGame gives "Enter".
    void Note() { steps->push_back(EnumName(CurrentState())); }

    REFLECT(StepScene, GameScene)
};

REGISTER(ProbeScene)
REGISTER(StepScene)

namespace {

using testing::ElementsAre;

class SceneSwitchingTest : public Testing::EngineTest {
protected:
    // The order matters: scenes, transition scene and system object must exist before the first
    // jump. That jump goes through the same path the tests use, so its loads are cleared from the
    // list at the end and each test sees just its own.
    SceneSwitchingTest() {
        for (const char* name : {"Title", "HomeLeague", "OutgameMenu"}) {
            const Ref<SceneObject> roots = SceneObject::CreateInert(name);
            const Ref<SceneObject> root = SceneObject::Create(std::string(name) + "Scene", roots);
            root->AddComponent<ProbeScene>();
            // A child of the scene's root, so that a search for it later tells whether the whole
            // tree has gone and not merely the scene component.
            SceneObject::Create(std::string(name) + "Stage", root);
            Engine::Scenes::Define(name, roots);
        }
        // Jumps pass through this scene and are carried on by the component placed in it. Without
        // it the wait for the title below would not succeed.
        const Ref<SceneObject> transition = SceneObject::CreateInert(AppSceneManager::kTransitionScene);
        SceneObject::Create("Jump", transition)->AddComponent<SafetySceneJump>();
        Engine::Scenes::Define(AppSceneManager::kTransitionScene, transition);

        MakeTestSystemObject();
        Engine::Scenes::Loaded().Add([this](const std::string& name) { m_Loaded.push_back(name); });

        AppSceneManager::I()->JumpScene(GameSceneType::Title);
        EXPECT_TRUE(RunUntil([] { return InRun("TitleScene"); }));
        m_Loaded.clear();
    }

    static Ref<ProbeScene> Current() { return GameScene::I().As<ProbeScene>(); }
    // False while no ProbeScene is current, as happens between two scenes or while a StepScene is
    // up. The root's name is compared because the title, the home league and the menu all use the
    // same component type.
    static bool InRun(const std::string& root) {
        const Ref<ProbeScene> scene = Current();
        return scene && scene->Object().Name() == root && scene->CurrentState() == GameScene::GameState::Run;
    }

    std::vector<std::string> m_Loaded;
};

TEST_F(SceneSwitchingTest, AJumpPassesThroughTheTransitionSceneWithItsParameter) {
    const Ref<ProbeScene> title = Current();
    title->RequestJumpScene(GameSceneType::HomeLeague, std::make_shared<TextSceneParameter>("from the title"));
    ASSERT_TRUE(RunUntil([] { return InRun("HomeLeagueScene"); }));

    // Exactly two loads: the transition scene first, then the target. The transition scene is gone
    // again by the time the target runs, as the list of loaded names below shows.
    EXPECT_THAT(m_Loaded, ElementsAre(AppSceneManager::kTransitionScene, "HomeLeague"));
    EXPECT_EQ(Current()->ParamText(), "from the title");
    // A reference turns false once its object is destroyed, so this shows that the jump removed
    // the old scene rather than hiding it.
    EXPECT_FALSE(title);
    EXPECT_FALSE(SceneObject::FindInScenes("TitleStage"));
    EXPECT_THAT(Engine::Scenes::LoadedNames(), ElementsAre("HomeLeague"));
    EXPECT_EQ(AppSceneManager::I()->CurrentScene(), GameSceneType::HomeLeague);
    EXPECT_EQ(AppSceneManager::I()->PrevScene(), GameSceneType::Title);

    // With no request at all, the Exit step goes to the title.
    Current()->RequestReturnScene();
    ASSERT_TRUE(RunUntil([] { return InRun("TitleScene"); }));
    EXPECT_EQ(AppSceneManager::I()->PrevScene(), GameSceneType::HomeLeague);
}

TEST_F(SceneSwitchingTest, ASceneWalksItsElevenStepsInOrder) {
    const Ref<SceneObject> roots = SceneObject::CreateInert("Dugout");
    SceneObject::Create("DugoutScene", roots)->AddComponent<StepScene>();
    Engine::Scenes::Define("Dugout", roots);
    Current()->RequestJumpScene(GameSceneType::Dugout);
    // InRun cannot serve here, as it recognises only a ProbeScene.
    ASSERT_TRUE(RunUntil(
        [] { return GameScene::I().As<StepScene>() && GameScene::I()->CurrentState() == GameScene::GameState::Run; }));
    const Ref<StepScene> scene = GameScene::I().As<StepScene>();
    // A second owner of the list. The scene is destroyed by the jump below, and its last steps are
    // read after that.
    const auto steps = scene->steps;
    RunFrames(5);  // Run lasts until somebody asks to leave
    EXPECT_THAT(*steps,
                ElementsAre("Enter", "Download", "AssetBundleLoad", "StageLoad", "Load", "Setup", "PreRun", "Run"));

    ExpectError("FinishState default state = Num");
    // Num is answered with an error, and the jump requested next still takes the scene through its
    // closing steps.
    scene->FinishState(GameScene::GameState::Num);
    scene->RequestJumpScene(GameSceneType::Title);
    ASSERT_TRUE(RunUntil([] { return InRun("TitleScene"); }));
    EXPECT_FALSE(scene);
    // Eight names had been noted up to Run; these last three bring the walk to eleven.
    EXPECT_THAT(std::vector(steps->end() - 3, steps->end()), ElementsAre("PostRun", "Result", "Exit"));
}

TEST_F(SceneSwitchingTest, AnAdditiveSceneClosesAndTheSceneBelowResumesWhereItWas) {
    const Ref<ProbeScene> title = Current();
    // Fetched while the title is active, to see later that the graph still stands in Run after the
    // title was hidden and shown.
    const Ref<Engine::Graph> titleGraph = title->Object().GetComponent<Engine::Graph>();
    title->RequestAddScene(GameSceneType::OutgameMenu, std::make_shared<TextSceneParameter>("menu"));
    ASSERT_TRUE(RunUntil([] { return InRun("OutgameMenuScene"); }));
    // Unlike a jump, adding a scene switches the one below off and keeps it alive, so `title`
    // stays valid throughout.
    EXPECT_FALSE(title->Object().ActiveSelf());
    EXPECT_FALSE(SceneObject::FindInScenes("TitleScene"));  // hidden from searches
    EXPECT_EQ(Current()->ParamText(), "menu");
    EXPECT_EQ(AppSceneManager::I()->PrevScene(), GameSceneType::Title);

    const auto answer = std::make_shared<TextSceneParameter>("closed");
    Current()->RequestReturnAddScene(answer, true);
    ASSERT_TRUE(RunUntil([title] { return title->returns == 1; }));
    // Extra frames after the return, so that a title which wrongly restarted its steps would have
    // time to show it in the checks below.
    RunFrames(2);

    EXPECT_TRUE(title->Object().ActiveSelf());
    EXPECT_EQ(GameScene::I(), title);
    EXPECT_EQ(title->returned, answer);
    EXPECT_EQ(title->CurrentState(), GameScene::GameState::Run);
    EXPECT_EQ(titleGraph->ActiveStateName(), "Run");
    EXPECT_EQ(title->runs, 1);
    EXPECT_THAT(Engine::Scenes::LoadedNames(), ElementsAre("Title"));
    EXPECT_EQ(AppSceneManager::I()->CurrentScene(), GameSceneType::Title);
}

// The title boots the app afresh, so the jump there takes the system object and the bundle manager down first.
TEST_F(SceneSwitchingTest, AJumpToTheTitleTearsTheSystemObjectDown) {
    const Ref<SceneObject> system = &SystemManager::I()->Object();
    // Placed on an object of its own, so its disappearance shows that the jump takes down more
    // than the system object.
    SceneObject::Create("AssetBundlePlugin")->AddComponent<AssetBundleManager>();
    Current()->RequestJumpScene(GameSceneType::Title);
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::IsLoaded(AppSceneManager::kTransitionScene); }));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneObject::FindInScenes("TitleScene")); }));
    EXPECT_FALSE(system);
    EXPECT_FALSE(SystemManager::IsValid());
    EXPECT_FALSE(AppSceneManager::IsValid());
    EXPECT_FALSE(AssetBundleManager::IsValid());
}

TEST_F(SceneSwitchingTest, ReturnsWithNowhereToGoEndAtTheTitle) {
    ExpectError("Error No Return Scene!!");
    AppSceneManager& scenes = *AppSceneManager::I();
    // Set beforehand so that the failed return can be seen to clear it, which it does within the
    // call, before any frame runs.
    scenes.SetIsContinuePlay(true);
    scenes.ReturnAddScene();  // nothing is hidden
    EXPECT_FALSE(scenes.IsContinuePlay());
    RunFrames(1);
    ASSERT_TRUE(RunUntil([] { return InRun("TitleScene"); }));
    EXPECT_EQ(scenes.CurrentScene(), GameSceneType::Title);
    // The title is already current, yet it is left and loaded anew by way of the transition scene.
    EXPECT_THAT(m_Loaded, ElementsAre(AppSceneManager::kTransitionScene, "Title"));
}

TEST_F(SceneSwitchingTest, TheTraceKeepsTheLastFiveScenesNewestFirst) {
    AppSceneManager& scenes = *AppSceneManager::I();
    const GameSceneType jumps[] = {GameSceneType::HomeLeague, GameSceneType::Dugout, GameSceneType::Gacha,
                                   GameSceneType::Pvp,        GameSceneType::Town,   GameSceneType::Friend};
    // No frame runs between the six calls, so the current and previous scene are recorded when a
    // jump is asked for, not when the scene arrives. The last two, Town and Friend, become
    // previous and current.
    for (const GameSceneType type : jumps) scenes.JumpScene(type);
    EXPECT_EQ(scenes.CurrentScene(), GameSceneType::Friend);
    EXPECT_EQ(scenes.PrevScene(), GameSceneType::Town);
    EXPECT_EQ(scenes.RequestNextSceneTypeForSST(), GameSceneType::Friend);
    EXPECT_FALSE(AppSceneManager::IsInGameScene(GameSceneType::Pvp));
    EXPECT_TRUE(AppSceneManager::IsInGameScene(GameSceneType::InGameNormal));
}

TEST_F(SceneSwitchingTest, AnAddSceneRequestIsDoneOnceItsSceneIsIn) {
    using Request = AppSceneManager::AddSceneRequest;
    const auto request = std::make_shared<Request>("OutgameMenu");
    const auto unknown = std::make_shared<Request>("NoSuchScene");
    const Ref<SceneObject> owner = SceneObject::Create("Caller");
    owner->AddComponent<Engine::Component>();
    // A routine runs up to its first wait as soon as it is started. The unknown name is therefore
    // finished before any frame, and a caller waiting on it is not held up forever.
    owner->GetComponent<Engine::Component>()->StartRoutine(Request::AddSceneAsync(request));
    owner->GetComponent<Engine::Component>()->StartRoutine(Request::AddSceneAsync(unknown));

    EXPECT_TRUE(unknown->IsDone());
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    // The scene is added beside the title, which stays loaded and first in the list.
    EXPECT_THAT(Engine::Scenes::LoadedNames(), ElementsAre("Title", "OutgameMenu"));
}

}  // namespace
}  // namespace Korvex
