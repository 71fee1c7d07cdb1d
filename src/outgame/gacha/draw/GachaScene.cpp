/*
 * Takes the draw scene through its loading steps and then hands it to the director. The download
 * step stores the players on show in GachaManager and the draw token in the UI manager, and the
 * load step reads that list back to fill the screens, so the download has to end first. Both steps
 * run as routines, and each reports its end with FinishState for its own state.
 */
#include "src/outgame/gacha/draw/GachaScene.h"

#include <memory>

#include "engine/base/Format.h"
#include "src/net/api/cards/GachaMessages.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/GachaManager.h"
#include "src/outgame/gacha/draw/GachaRequestManager.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(GachaScene)

namespace {

/// The metal looks of the caps' reflections, which the drawn players' helmets take.
constexpr const char* kCubemaps[] = {"Avatar/Cubemap/met/cbmp_met_mat", "Avatar/Cubemap/met/cbmp_met_metal",
                                     "Avatar/Cubemap/met/cbmp_met_clear_in", "Avatar/Cubemap/met/cbmp_met_clear_out"};

}  // namespace

Ref<Component> GachaScene::SceneUI() const {
    return GachaUIManager::I();
}

void GachaScene::OnDownload() {
    StartRoutine(Download());
}

Routine GachaScene::Download() {
    // The response callback and the routine share the flag by pointer, so it stays valid whichever
    // of the two is released last.
    const auto complete = std::make_shared<bool>(false);
    GachaRequestManager::RequestCharaGachaCabinetList(
        [complete](std::shared_ptr<CharaGachaCabinetListResponse> response) {
            if (const Ref<GachaManager> manager = GachaManager::I()) {
                // A response without a model gives an empty list, from which the main screen is
                // later built with no players.
                manager->CreateCharaGachaCabinetListPlayerInfo(response->model ? response->model->ucdms : CardList{});
            }
            if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->SetAbc(response->abc);
            *complete = true;
        });
    co_await Until([complete] { return *complete; });
    FinishState(GameState::Download);
}

void GachaScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        std::vector<std::string> numbers;
        for (int number = 1; number <= kTeamCount; ++number) {
            // The number is padded to two digits: 1 gives chr_num_01 and 12 gives chr_num_12.
            numbers.push_back(Format("Avatar/Textures/number/chr_num_{0:D2}", number));
        }
        resources->RequestLoadingAssetBundles(numbers);
        for (const char* audio : {"Audio/Gacha", "Audio/Common", "Audio/OutGame1"}) {
            resources->RequestAudioLoadingAssetBundle(audio, false);
        }
        resources->RequestLoadingAssetBundle("Effects/ef-Order");
        resources->RequestLoadingAssetBundle("Effects/ef-Gacha");
        for (const char* cubemap : kCubemaps) resources->RequestLoadingAssetBundle(cubemap);
        for (int team = 1; team <= kTeamCount; ++team) {
            resources->RequestLoadingAssetBundle(Format("Common/Logos/{0:D2}/primary256", team));
        }
    }
    GameScene::OnAssetBundleLoad();
}

void GachaScene::OnLoad() {
    StartRoutine(Load());
}

Routine GachaScene::Load() {
    const Ref<GachaUIManager> ui = GachaUIManager::I();
    const Ref<GachaManager> manager = GachaManager::I();
    if (ui) {
        ui->StartRoutine(
            ui->loadBundle(manager ? manager->charaGachaCabinetListPlayerInfo() : GachaUIManager::PlayerList{}));
        // The bundles load in a routine of the UI manager, so this one only polls. The wait also
        // ends when the manager is gone, which is why ui is tested again below.
        co_await Until([ui] { return !ui || ui->IsLoaded(); });
        if (ui) {
            // Setup makes the components that SetMain fills. In the other order SetMain would find
            // no 3D main screen and return with nothing shown.
            ui->Setup({});
            ui->SetMain(manager ? manager->charaGachaCabinetListPlayerInfo() : GachaUIManager::PlayerList{});
        }
    }
    // Reached without a UI manager too, so the load step still ends.
    FinishState(GameState::Load);
}

void GachaScene::OnSetup() {
    if (const Ref<GachaManager> manager = GachaManager::I()) manager->Setup();
    GameScene::OnSetup();
}

void GachaScene::OnPreRun() {
    GameScene::OnPreRun();
    // The scene's downloads are done: the pictures that the draws fetch later show no stale progress bar.
    if (UIManager::IsValid()) UIManager::I()->HideDownloadScreen();
    if (const Ref<GachaDirector> director = m_SceneDirector.As<GachaDirector>()) {
        director->Entry();
        director->ForceChangeState(GachaState::Main);
    }
}

void GachaScene::OnRun() {
    GameScene::OnRun();
}

void GachaScene::OnExitGame() {
    if (const Ref<GachaManager> manager = GachaManager::I()) manager->Shutdown();
    GameScene::OnExitGame();
}

}  // namespace Korvex
