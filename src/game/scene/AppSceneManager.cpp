/*
 * Carries out scene changes and keeps a short trace of the scenes visited. A jump stores its
 * target and parameter, then loads the transition scene. An additive scene hides the current one
 * and stacks it in `m_oldGameScenes`; returning unloads the added scene and wakes the newest one
 * on that stack, so adds and returns must pair up. When there is nothing to return to, the flow
 * ends at the title.
 */
#include "src/game/scene/AppSceneManager.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "src/core/base/Debug.h"
#include "src/core/scene/SceneHooks.h"
#include "src/core/time/PowerSave.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/host/Native.h"

namespace Korvex {

REGISTER(AppSceneManager)

namespace {

Ref<DirectorBase> CurrentDirector() {
    const Ref<GameScene> scene = GameScene::I();
    return scene ? scene->SceneDirector() : nullptr;
}

}  // namespace

// The layers below the game reach the scenes and the running director through these hooks.
[[maybe_unused]] static const bool kServesLowerLayers = [] {
    // This runs during static initialization, so the hooks look up the singletons when they are
    // called, not here.
    SceneHooks& hooks = SceneHooks::Get();
    hooks.forceJumpToTitle = [] { System::ForceJumpToTitle(); };
    hooks.forceJumpToHome = [] { System::ForceJumpToHome(); };
    // A reload pushes the same scene again: a trace of HomeLeague, Title becomes HomeLeague,
    // HomeLeague, Title, and `PrevScene` then equals `CurrentScene`.
    hooks.reloadCurrentScene = [] { AppSceneManager::I()->JumpScene(AppSceneManager::I()->CurrentScene()); };
    hooks.backToPreviousScene = [] { AppSceneManager::I()->JumpScene(AppSceneManager::I()->PrevScene()); };
    hooks.isMatchSceneShown = [] {
        return AppSceneManager::IsValid() && AppSceneManager::IsInGameScene(AppSceneManager::I()->CurrentScene());
    };
    hooks.directorStateName = []() -> std::optional<std::string> {
        const Ref<DirectorBase> director = CurrentDirector();
        if (!director) return std::nullopt;
        return director->GetCurrentStateName();
    };
    hooks.haltDirector = [] {
        if (const Ref<DirectorBase> director = CurrentDirector()) director->Halt();
    };
    hooks.resumeDirector = [] {
        if (const Ref<DirectorBase> director = CurrentDirector()) director->Resume();
    };
    return true;
}();

namespace {

std::string WithoutScene(std::string name) {
    // Turns "HomeLeagueScene" into "HomeLeague", the form in which names are compared with the
    // enumerators of `GameSceneType`.
    for (size_t at = name.find("Scene"); at != std::string::npos; at = name.find("Scene", at)) name.erase(at, 5);
    return name;
}

}  // namespace

std::string AppSceneManager::SceneNameOf(const GameScene& scene) {
    return WithoutScene(scene.Object().Name());
}

void AppSceneManager::Initialize() {
    PowerSave::I()->SetLowFramerate();
    m_SceneTrace.fill(GameSceneType::Unknown);
    m_IsContinuePlay = false;
    if (const Ref<GameScene> scene = SceneObject::FindComponentInScenes<GameScene>()) {
        // A name that is no enumerator leaves the current scene Unknown.
        if (const auto type = ParseEnum<GameSceneType>(SceneNameOf(*scene))) {
            m_SceneTrace[0] = *type;
            m_oldGameScenes.clear();
        }
    }
    Native::setEnableBackKey(true);
}

void AppSceneManager::PushTrace(GameSceneType sceneType) {
    // With five slots, the oldest entry falls out. Pushing Dugout onto HomeLeague, Title gives
    // Dugout, HomeLeague, Title and two Unknown.
    std::shift_right(m_SceneTrace.begin(), m_SceneTrace.end(), 1);
    m_SceneTrace[0] = sceneType;
}

void AppSceneManager::PopTrace() {
    std::shift_left(m_SceneTrace.begin(), m_SceneTrace.end(), 1);
    // The shift does not reset the last slot, which could otherwise show the oldest scene twice.
    m_SceneTrace.back() = GameSceneType::Unknown;
}

void AppSceneManager::JumpScene(GameSceneType sceneType, SceneParameterPtr param) {
    // The trace moves first, so during the `OnBeforeJumpScene` calls `CurrentScene` is already the
    // target and `PrevScene` the scene being left. Hidden scenes are told after the active one,
    // newest first.
    PushTrace(sceneType);
    if (const Ref<GameScene> current = GameScene::I()) current->OnBeforeJumpScene(sceneType);
    for (auto it = m_oldGameScenes.rbegin(); it != m_oldGameScenes.rend(); ++it) {
        if (*it) (*it)->OnBeforeJumpScene(sceneType);
    }
    m_oldGameScenes.clear();
    m_RequestNextSceneTypeForSST = sceneType;
    m_nextSceneParam = std::move(param);
    m_disableAddSceneFade = false;
    Engine::Scenes::Load(kTransitionScene);
}

void AppSceneManager::ReturnScene(SceneParameterPtr param) {
    if (PrevScene() == GameSceneType::Unknown) {
        FailReturn();
        return;
    }
    // A return is a jump and pushes too: from Dugout, HomeLeague the trace becomes HomeLeague,
    // Dugout, HomeLeague, so a second return leads to Dugout again.
    JumpScene(PrevScene(), std::move(param));
}

void AppSceneManager::JumpTitle(SceneParameterPtr param) {
    JumpScene(GameSceneType::Title, std::move(param));
    m_IsContinuePlay = false;
}

void AppSceneManager::JumpHome(SceneParameterPtr param) {
    // Without a current scene no jump is requested, but the continue flag is still cleared.
    if (const Ref<GameScene> current = GameScene::I()) current->RequestJumpScene(GameSceneType::HomeLeague, param);
    m_IsContinuePlay = false;
}

void AppSceneManager::AddScene(GameSceneType sceneType, SceneParameterPtr param, bool disableFade) {
    // Must be read before `PushTrace`, after which `CurrentScene` is the added scene. If no loaded
    // scene has this name, nothing is hidden or stacked.
    const std::string current = EnumName(CurrentScene());
    for (const Ref<GameScene>& scene : SceneObject::FindComponentsInScenes<GameScene>()) {
        if (SceneNameOf(*scene) != current) continue;
        scene->CallAdditive();
        scene->Object().SetActive(false);
        m_oldGameScenes.push_back(scene);
        break;
    }
    PushTrace(sceneType);
    m_nextSceneParam = std::move(param);
    m_disableAddSceneFade = disableFade;
    GameScene::ResetActiveScene(nullptr);
    Engine::Scenes::LoadAdditive(EnumName(sceneType));
}

void AppSceneManager::ReturnAddScene() {
    // Both types are taken before `PopTrace` shifts them away. The scene below is made the
    // engine's active one before the added one is unloaded.
    const GameSceneType added = CurrentScene();
    const GameSceneType below = PrevScene();
    PopTrace();
    if (below != GameSceneType::Unknown) Engine::Scenes::SetActive(EnumName(below));
    Engine::Scenes::Unload(EnumName(added));
    if (m_oldGameScenes.empty()) {
        FailReturn();
        return;
    }
    const Ref<GameScene> scene = m_oldGameScenes.back();
    m_oldGameScenes.pop_back();
    // The stacked scene may have been destroyed while it was hidden.
    if (!scene) {
        FailReturn();
        return;
    }
    scene->Object().SetActive(true);
    GameScene::ResetActiveScene(scene);
    scene->CallReturn();
}

void AppSceneManager::FailReturn() {
    Debug::LogError("Error No Return Scene!!");
    JumpScene(GameSceneType::Title, nullptr);
    m_IsContinuePlay = false;
}

void AppSceneManager::SetActiveStage(Ref<SceneObject> stage, Ref<FieldController> controller) {
    m_ActiveStage = stage;
    m_ActiveStageController = controller;
}

void AppSceneManager::DestroyAll() {
    if (m_ActiveStage) Destroy(m_ActiveStage);
}

void AppSceneManager::ReleaseSoundLoadedAssetBundle() {
    if (m_ReservedSoundBundle.empty()) return;
    if (AssetBundleManager::IsValid()) AssetBundleManager::I()->Release(m_ReservedSoundBundle, false);
    // The name is cleared even if the bundle manager is gone, so nothing stays marked as waiting.
    m_ReservedSoundBundle.clear();
}

// The request is passed by value, so the coroutine shares ownership and keeps it alive while
// suspended, even if the caller drops it.
Engine::Routine AppSceneManager::AddSceneRequest::AddSceneAsync(std::shared_ptr<AddSceneRequest> request) {
    request->m_IsDone = false;
    if (!Engine::Scenes::Exists(request->m_SceneName)) {
        // The engine has nothing to load.
        request->m_IsDone = true;
        co_return;
    }
    // Copies are counted because the same scene may be loaded already: with one copy present, the
    // wait ends at two. The first count must come before the load.
    const auto copies = [&request] { return std::ranges::count(Engine::Scenes::LoadedNames(), request->m_SceneName); };
    const auto before = copies();
    Engine::Scenes::LoadAdditive(request->m_SceneName);
    // Scenes come in whole at the end of a frame, so activation needs no separate release.
    co_await Engine::Until([&] { return copies() > before; });
    request->m_IsDone = true;
}

}  // namespace Korvex
