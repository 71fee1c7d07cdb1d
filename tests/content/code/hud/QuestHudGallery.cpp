/*
 * Shows the counters of quest batting with fixed numbers, first in quest mode and then in career
 * mode. OnStarted creates the managers and sets the main mode, and the Pages coroutine builds the
 * HUD once the bundle manifest has arrived. One made-up mission from Pinball feeds the goal panel
 * and the balls panel. The mode is shared state in FileManager, so it is set before the panels are
 * set up and changed before the goal panel is set up again.
 */
#include "tests/content/code/hud/QuestHudGallery.h"

#include "engine/assets/Resources.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/quest/UIQuestBattingComboResult.h"
#include "src/match/hud/quest/UIQuestBattingNormaAndScore.h"
#include "src/match/hud/quest/UIQuestBattingPowerfulDistance.h"
#include "src/match/hud/quest/UIQuestBattingRestBalls.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"

namespace Testing {

using namespace Korvex;

REGISTER(QuestHudGallery)

namespace {

// Builds the smallest mission that the panels need: a name, a mode, ten tries and a goal of five.
// The stage has no other data, and the second argument of QuestMissionInfo is left null.
QuestMissionInfo Pinball() {
    auto stage = std::make_shared<QuestStageModel>();
    stage->mission = std::make_shared<QuestMissionModel>();
    stage->mission->shortName = "パネルを5枚打ち抜け！";
    stage->mission->modeType = QuestModeType::Pinball;
    stage->mission->tryMax = 10;
    stage->mission->achievement = 5;
    return QuestMissionInfo(stage, nullptr);
}

}  // namespace

void QuestHudGallery::OnStarted() {
    if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
    if (!MessageManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    if (!GlobalDataManager::IsValid()) managers->AddComponent<GlobalDataManager>();
    managers->AddComponent<InGameManager>();
    // Set before the routine starts, so that the first SetupMission already runs in quest mode.
    FileManager::SetMainMode(MainGameMode::Quest);
    if (!AssetBundleManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/AssetBundlePlugin"));
    StartRoutine(Pages());
}

Routine QuestHudGallery::Pages() {
    co_await Engine::NextFrame();  // the bundle system learns where the content is
    // The callback owns a share of the flag, so it can still write to it if the routine has gone
    // by then.
    const auto manifest = std::make_shared<bool>(false);
    AssetBundlePlugin::LoadAsyncVersionManifest([manifest] { *manifest = true; });
    co_await Engine::Until([manifest] { return *manifest; });
    const Ref<SceneObject> screens = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchScreens"));
    const Ref<InGameUI> ui = screens->GetComponent<InGameUI>();
    ui->SetupInitialize();
    ui->Setup();
    // The quest panels are loaded separately from the rest of the HUD, so this comes before the
    // first ShowUI that asks for one.
    ui->LoadQuestBattings();
    // Kept in the coroutine for its whole run, because the goal panel is set up from it a second
    // time after the wait.
    const QuestMissionInfo mission = Pinball();

    // The goal with three panels hit so far, over the balls left after three tries.
    const Ref<UIQuestBattingNormaAndScore> norma =
        ui->ShowUI(InGameUI::UIType::QuestBattingNormaAndScore).As<UIQuestBattingNormaAndScore>();
    if (norma) {
        norma->SetupMission(mission);
        norma->UpdateNormaPoint(2, 3, 1);
    }
    if (const Ref<UIQuestBattingRestBalls> balls =
            ui->ShowUI(InGameUI::UIType::QuestBattingRestBalls).As<UIQuestBattingRestBalls>()) {
        balls->SetupMission(mission);
        // Takes one ball at a time, as play does: ten tries less three leaves seven.
        for (int i = 0; i < 3; ++i) balls->ConsumeTryCount();
    }
    // A drive of 128 m.
    if (const Ref<UIQuestBattingPowerfulDistance> distance =
            ui->ShowUI(InGameUI::UIType::QuestBattingPowerfulDistance).As<UIQuestBattingPowerfulDistance>()) {
        distance->SetScore(128);
        distance->PlayIn();
    }
    co_await Engine::RealSeconds(4);

    // As a career training: the breakdown of a hit with a combo of three.
    ui->HideUI(InGameUI::UIType::QuestBattingPowerfulDistance);
    FileManager::SetMainMode(MainGameMode::Career);
    // Set up again with the same mission, because the main mode has changed since the first call
    // and the panel should follow the career mode.
    if (norma) norma->SetupMission(mission);
    // Fetched with GetUI and not shown with ShowUI, unlike the panels above; Play is the one call
    // that starts it.
    if (const Ref<UIQuestBattingComboResult> combo =
            ui->GetUI(InGameUI::UIType::QuestBattingComboResult).As<UIQuestBattingComboResult>()) {
        combo->Play(3, 300, 150, "ヒット！", true);
    }
}

}  // namespace Testing
