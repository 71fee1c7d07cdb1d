#include "src/outgame/career/scenes/CareerMenuScene.h"

#include "src/audio/SoundManager.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/director/RootBase.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(CareerMenuScene)

Ref<Component> CareerMenuScene::SceneUI() const {
    return CareerUI::I();
}

bool CareerMenuScene::IsTutorialEnd() {
    return TutorialEventManager::IsValid() &&
           TutorialEventManager::I()->IsTutorialClear(TutorialId::CareerHigh_LastTutorial);
}

void CareerMenuScene::OnAfterEnterGame() {
    FileManager::SetMainMode(MainGameMode::Career);
    OutGameScene::OnAfterEnterGame();
}

void CareerMenuScene::OnDownload() {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    if (!data) {
        Engine::Log::Error("the career menu has no career data manager");
        OutGameScene::OnDownload();
        return;
    }
    data->RequestCareerStatus(Action(Bind(this, [this] {
        const auto& slot = GlobalDataManager::I()->CareerSlotSaveData();
        if (slot && slot->Save() && slot->Save()->isCareerEnd) {
            m_DisableEnterFade = true;
            RequestJumpScene(GameSceneType::CareerMonth);
        }
        OutGameScene::OnDownload();
    })));
}

void CareerMenuScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestAudioLoadingAssetBundle("Audio/OutGame1", true);
        resources->RequestAudioLoadingAssetBundle("Audio/Career");
        resources->RequestAudioLoadingAssetBundle("Audio/Gacha");
        resources->RequestLoadingAssetBundle("UI/CareerMenu/Textures");
        resources->RequestLoadingAssetBundle("Effects/ef-CarrierMenu");
        resources->RequestLoadingAssetBundle("Card/Model");
    }
    OutGameScene::OnAssetBundleLoad();
}

void CareerMenuScene::OnSetup() {
    StartRoutine(Setup());
}

Routine CareerMenuScene::Setup() {
    // The set-up waits until the sound manager exists and is not fading out: the music of the scene before fades out
    // over the scene music's 1.8 s cross-fade, which begins once every bundle is loaded, and the menu waits it out.
    co_await Until([] { return SoundManager::IsValid() && !SoundManager::I()->IsFadeOut(); });
    OutGameScene::OnSetup();
}

namespace {

/// Runs a set-up routine nested in the one that owns it and goes on in the frame that ends it, where a wait for the
/// routine's end would only see it one frame later.
Routine SetUpThen(Routine setup, Action then) {
    co_await setup;
    then();
}

}  // namespace

void CareerMenuScene::OnPreRun() {
    if (const Ref<CareerUI> ui = CareerUI::I(); ui && !ui->IsLoaded()) {
        ui->StartRoutine(SetUpThen(ui->SetupCareerMenu(0.0F, 1.0F), Bind(this, [this] { EndPreRun(); })));
        return;
    }
    EndPreRun();
}

void CareerMenuScene::EndPreRun() {
    if (UIManager::IsValid()) UIManager::I()->SetLoadingProgress(1.0F);
    OutGameScene::OnPreRun();
}

void CareerMenuScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    OutGameScene::OnRun();
}

}  // namespace Korvex
