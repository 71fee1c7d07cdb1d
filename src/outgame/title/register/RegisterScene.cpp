/*
 * Ties the registration to the scene's life: it queues the bundles, sets the manager up, runs the
 * mode root and shuts the manager down before the jump to another scene. Each step does its own
 * part first and then hands over to GameScene.
 */
#include "src/outgame/title/register/RegisterScene.h"

#include "src/data/storage/FileManager.h"
#include "src/game/director/RootBase.h"
#include "src/outgame/title/register/RegisterManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(RegisterScene)

void RegisterScene::Initialize() {
    GameScene::Initialize();
    FileManager::DeleteStartMode();
}

void RegisterScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestLoadingAssetBundle("UI/Tutorial");
        resources->RequestLoadingAssetBundle("Effects/ef-Register");
    }
    GameScene::OnAssetBundleLoad();
}

void RegisterScene::OnSetup() {
    if (const Ref<RegisterManager> manager = RegisterManager::I()) manager->Setup();
    GameScene::OnSetup();
}

void RegisterScene::OnRun() {
    // The root comes from the scene's reflected data; without one, just the base's run takes
    // place.
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
}

void RegisterScene::OnBeforeJumpScene(GameSceneType jumpScene) {
    if (const Ref<RegisterManager> manager = RegisterManager::I()) manager->Shutdown();
    GameScene::OnBeforeJumpScene(jumpScene);
}

}  // namespace Korvex
