/*
 * Runs the lobby scene by adding its own work to the load steps of OutGameScene. PvpManager is
 * reset at initialisation and gets the create request at setup, the animators and bundles are
 * loaded in between, and the director is forced into Entrance once the scene runs.
 */
#include "src/pvp/lobby/PvpScene.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/RootBase.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/lobby/PvpDirector.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/pvp/lobby/PvpUIManager.h"

namespace Korvex {

REGISTER(PvpScene)

void PvpScene::Initialize() {
    OutGameScene::Initialize();
    if (const Ref<PvpManager> manager = PvpManager::I()) manager->Reset();
}

// Finishes the Enter state at once and does not call the base step.
void PvpScene::OnAfterDownloadUser() {
    FinishState(GameState::Enter);
}

void PvpScene::OnAssetBundleLoad() {
    m_gcFlag = false;
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestLoadingAssetBundle("Effects/ef-Pvp");
        resources->RequestAudioLoadingAssetBundle("Audio/OutGame1", true);
        resources->RequestAudioLoadingAssetBundle("Audio/Home", false);
        resources->RequestAudioLoadingAssetBundle("Audio/Pvp", false);
    }
    OutGameScene::OnAssetBundleLoad();
}

void PvpScene::OnLoad() {
    const Ref<PvpUIManager> ui = PvpUIManager::I();
    if (!ui) {
        OutGameScene::OnLoad();
        return;
    }
    // The base step runs only when the animator controllers have been looked up, because the
    // avatars built later take them from PvpUIManager.
    ui->LoadAnimator(Bind(this, [this] { OutGameScene::OnLoad(); }));
}

void PvpScene::OnSetup() {
    OutGameScene::OnSetup();
    if (const std::shared_ptr<PvpSceneParam> param = SceneParam<PvpSceneParam>()) {
        // A null request inside the parameter is passed on too; PvpManager counts this client as
        // friend-room host only while it holds one.
        if (const Ref<PvpManager> manager = PvpManager::I()) manager->SetCreateRoomRequest(param->createRoomRequest);
    }
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->SetupCommon();
}

void PvpScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    OutGameScene::OnRun();
    // Comes last, so the director starts on a scene whose mode root and base step have already
    // run.
    PvpDirector::Force(PvpState::Entrance);
}

void PvpScene::OnExitGame() {
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->ResetQuickRoomData();
    if (const Ref<PostEffectManager> effects = PostEffectManager::I()) effects->DeactiveDoF();
    // The home scene's league objects close with the lobby once they are built.
    OutGameScene::OnExitGame();
}

}  // namespace Korvex
