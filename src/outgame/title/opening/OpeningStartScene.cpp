/*
 * Prepares the news studio over the running match and takes it down again on exit. Bundles are
 * requested first, then the background and the reporter are loaded, each handing on to the base
 * class from its completion callback. Setup builds the reporter and hides the match's stage, and
 * `OnRun` starts the mode root. `OnExitGame` undoes this: the stage is shown again, the cross-fade
 * is set and the studio's bundles are released.
 */
#include "src/outgame/title/opening/OpeningStartScene.h"

#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"
#include "src/outgame/career/CareerMonthUIManager.h"
#include "src/outgame/title/opening/OpeningStartManagers.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(OpeningStartScene)

namespace {

constexpr const char* kCareerAudio = "Audio/Career";
constexpr const char* kOutGameAudio = "Audio/OutGame1";

void SetMatchStageActive(bool active) {
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    if (stage && stage->StageRoot()) stage->StageRoot()->SetActive(active);
}

}  // namespace

Ref<Component> OpeningStartScene::SceneUI() const {
    return CareerMonthUIManager::I();
}

void OpeningStartScene::Initialize() {
    GameScene::Initialize();
    m_gcFlag = false;
    // Keeps the half-loaded studio off the screen; the introduction turns rendering on again after
    // the news opening.
    if (const Ref<OpeningStartCameraManager> camera = OpeningStartCameraManager::I()) camera->SuspendRendering();
}

void OpeningStartScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestAudioLoadingAssetBundle(kCareerAudio);
        resources->RequestAudioLoadingAssetBundle(kOutGameAudio);
        resources->RequestLoadingAssetBundle(kStudioBundle);
    }
    OpeningMovieHelper::OpeningAssetBundleLoad();
    GameScene::OnAssetBundleLoad();
}

void OpeningStartScene::OnStageLoad() {
    const Ref<OpeningStartCharaManager> chara = OpeningStartCharaManager::I();
    if (!chara) {
        GameScene::OnStageLoad();
        return;
    }
    // The base step is what lets the loading go on, so it runs from the callback, once the
    // background is in place. With no manager there is nothing to wait for and it is called
    // directly.
    chara->LoadStadio(Bind(this, [this] { GameScene::OnStageLoad(); }));
}

void OpeningStartScene::OnLoad() {
    const Ref<OpeningStartCharaManager> chara = OpeningStartCharaManager::I();
    if (!chara) {
        GameScene::OnLoad();
        return;
    }
    chara->LoadCharaAssetBundle(Bind(this, [this] { GameScene::OnLoad(); }));
}

void OpeningStartScene::OnSetup() {
    SetIsTipsManual(false);
    if (const Ref<CareerMonthUIManager> ui = CareerMonthUIManager::I()) ui->SetupOpening();
    // Relies on `OnLoad` having brought in the reporter's bundles.
    if (const Ref<OpeningStartCharaManager> chara = OpeningStartCharaManager::I()) chara->SetupCharacter();
    // The stadium below would show through the studio.
    SetMatchStageActive(false);
    GameScene::OnSetup();
}

void OpeningStartScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
}

void OpeningStartScene::OnExitGame() {
    // Pairs with the hiding in `OnSetup`; without it the scene would return to a match with no
    // stadium.
    SetMatchStageActive(true);
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->SetCrossfade();
    if (AssetBundleManager::IsValid()) {
        // These are the three bundles requested by name in `OnAssetBundleLoad`. Those requested
        // through `OpeningMovieHelper` are not released here, because the tutorial match uses them
        // next.
        for (const char* bundle : {kCareerAudio, kOutGameAudio, kStudioBundle}) {
            AssetBundleManager::I()->Release(bundle, false);
        }
    }
    // Assets that nothing holds any more are freed as their last holder lets go.
    GameScene::OnExitGame();
}

}  // namespace Korvex
