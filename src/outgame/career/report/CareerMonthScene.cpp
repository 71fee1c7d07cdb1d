/*
 * Loads and starts the end report. Each loading step adds its own work and then hands on to the
 * GameScene step of the same name, which runs late, from a callback or routine, wherever that work
 * is asynchronous. OnLoad ends the career first, because the character bundle to load depends on
 * the charaAfter of the answer. OnPreRun then sets up the character and waits for the UI before
 * the scene may run.
 */
#include "src/outgame/career/report/CareerMonthScene.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerMonthUIManager.h"
#include "src/outgame/career/report/CareerMonthCharaManager.h"
#include "src/outgame/title/opening/OpeningStartManagers.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CareerMonthScene)

Ref<Component> CareerMonthScene::SceneUI() const {
    return CareerMonthUIManager::I();
}

void CareerMonthScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestAudioLoadingAssetBundle("Audio/OutGame1");
        for (const char* audio : {"Audio/Career", "Audio/InGame", "Audio/Gacha"}) {
            resources->RequestAudioLoadingAssetBundle(audio);
        }
        resources->RequestLoadingAssetBundle("Effects/ef-CarrierResult");
        resources->RequestLoadingAssetBundle("Career/Models/LogBo");
    }
    GameScene::OnAssetBundleLoad();
}

void CareerMonthScene::OnStageLoad() {
    const Ref<OpeningStartCharaManager> studio = OpeningStartCharaManager::I();
    // Without the studio manager there is nothing to wait for, so the base step runs at once and
    // loading goes on.
    if (!studio) {
        GameScene::OnStageLoad();
        return;
    }
    studio->LoadStadio(Bind(this, [this] { GameScene::OnStageLoad(); }));
}

void CareerMonthScene::OnLoad() {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    if (!data) {
        GameScene::OnLoad();
        return;
    }
    // A failed call goes back to the career menu, and the report is never shown.
    const Action loaded = Bind(this, [this] {
        const Ref<CareerDataManager> manager = CareerDataManager::I();
        const Ref<CareerMonthCharaManager> chara = CareerMonthCharaManager::I();
        // The answer is read back from the manager here, since the callback of RequestEnd passes
        // none.
        const auto& response = manager ? manager->CareerResultResponse() : nullptr;
        if (!chara || !response) {
            // With no character to load, the base step must still run, or this stage would never
            // be handed on.
            GameScene::OnLoad();
            return;
        }
        chara->LoadCharaAssetBundle(response->charaAfter, Bind(this, [this] { GameScene::OnLoad(); }));
    });
    data->RequestEnd([loaded] { loaded(); });
}

void CareerMonthScene::OnPreRun() {
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->SetCurrentPlayResponse(nullptr);
    if (const Ref<CareerMonthCharaManager> chara = CareerMonthCharaManager::I()) chara->SetupCharacter();
    StartRoutine(PreRun());
}

Routine CareerMonthScene::PreRun() {
    const Ref<CareerMonthUIManager> ui = CareerMonthUIManager::I();
    // Setup runs as a routine of the UI manager itself; a UI that is already loaded is not set up
    // again.
    if (ui && !ui->IsLoaded()) {
        ui->StartRoutine(ui->Setup(0, 1));
        co_await Until([ui] { return !ui || ui->IsLoaded(); });
    }
    CareerMonthUIManager::UpdateLoadingProgres(0, 1, 1);
    GameScene::OnPreRun();
}

void CareerMonthScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
}

}  // namespace Korvex
