/*
 * Runs one fixed scenario through the steps of a game scene: fetch it, load the characters'
 * bundles, build the models and start the talk. The steps hand data on through the scenario
 * managers and not through members, so each step looks the managers up again and copes with their
 * absence. The download, load and setup steps report with FinishState, also when there is nothing
 * to do, so that the scene can move on. Once running, OnFrame writes the speaker's state to a
 * label for scripts.
 */
#include "tests/content/code/story/StoryScene.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/story/ScenarioUIManager.h"

namespace Testing {

REGISTER(StoryScene)

using Korvex::ScenarioCharaManager;
using Korvex::ScenarioManager;
using Korvex::ScenarioUIManager;

void StoryScene::OnDownload() {
    const Engine::Ref<ScenarioManager> story = ScenarioManager::I();
    if (!story) {
        FinishState(GameState::Download);
        return;
    }
    // The step stays open until the answer arrives. The event flag is set before the step is
    // finished, because the later steps test it to decide whether there is a story to play.
    story->RequestScenario(kScenarioId, Bind(this, [this] {
                               if (const Engine::Ref<ScenarioManager> scenario = ScenarioManager::I()) {
                                   scenario->SetIsScenarioEvent(true);
                               }
                               FinishState(GameState::Download);
                           }));
}

void StoryScene::OnAssetBundleLoad() {
    if (ScenarioManager::I() && ScenarioManager::I()->IsScenarioEvent()) {
        // The motion bundles are requested before the base class's step runs, so that they are
        // loaded along with the scene's own.
        ScenarioCharaManager::DownloadCharaMotionAssetBundle();
    }
    GameScene::OnAssetBundleLoad();
}

void StoryScene::OnLoad() {
    const Engine::Ref<ScenarioManager> story = ScenarioManager::I();
    const Engine::Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I();
    if (!story || !characters || !story->ScenarioSetting()) {
        FinishState(GameState::Load);
        return;
    }
    // The scenario's settings name the models it uses, so this step depends on the fetch having
    // filled them in. The numbers are copied into the vector of int that the loader takes.
    const auto models = story->ScenarioSetting()->GetCharaModelNumbers();
    characters->DownloadCharaAssetBundle(std::vector<int>(models.begin(), models.end()),
                                         Bind(this, [this] { FinishState(GameState::Load); }));
}

void StoryScene::OnSetup() {
    if (const Engine::Ref<ScenarioManager> story = ScenarioManager::I()) {
        if (story->IsScenarioEvent()) {
            story->LoadScenarioModels();
        } else {
            story->Sleep();
        }
    }
    FinishState(GameState::Setup);
}

void StoryScene::OnRun() {
    // Lets the start happen once, however often the step is called. The flag is set before the
    // checks below, so a run without a story is not tried again.
    if (m_Started) return;
    m_Started = true;
    const Engine::Ref<ScenarioManager> story = ScenarioManager::I();
    const Engine::Ref<ScenarioUIManager> window = ScenarioUIManager::I();
    if (!story || !story->IsScenarioEvent() || !window) return;
    if (const Engine::Ref<Engine::Button> button = window->WindowButton()) button->SetEnabled(true);
    story->StartScenario();
}

void StoryScene::OnFrame() {
    GameScene::OnFrame();
    const Engine::Ref<ScenarioManager> story = ScenarioManager::I();
    const Engine::Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I();
    if (!m_Probe || !story || !characters) return;
    std::string text;
    for (size_t i = 0; i < story->ScenarioInfos().size(); ++i) {
        const auto& info = story->ScenarioInfos()[i];
        // The slots and the root objects are parallel lists, so one index serves both.
        const Engine::Ref<Engine::SceneObject>& root = characters->CharaTransFormList()[i];
        if (!info || !info->IsTalk || !root) continue;
        const Engine::Ref<Engine::Animator> head = info->Avatar ? info->Avatar->HeadAnimator() : nullptr;
        // Slots are lettered from A. With slot 1 talking at a depth of 2 and face 3, the line
        // reads "B z=2.0 face=3"; a face of -1 means there is no head animator. The text is
        // overwritten and not appended, so the last talking slot wins if there are several.
        text = Korvex::Format("{0} z={1:0.0} face={2}", std::string(1, static_cast<char>('A' + i)),
                              root->LocalPosition().z, head ? head->GetInt(Engine::AnimationId("facialNum")) : -1);
    }
    // Without a speaker the line is empty, and after the scenario's end it reads "end" whoever was
    // talking last.
    m_Probe->SetText(story->IsScenarioEnd() ? "end" : text);
}

}  // namespace Testing
