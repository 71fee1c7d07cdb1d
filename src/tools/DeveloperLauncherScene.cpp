/*
 * Drives the developers' launcher and its buttons. The scene prepares its panel before the base
 * pre-run step, while the button handlers leave for other scenes. The quest button first asks the
 * server for a stage and jumps only once the reply has been stored in the shared game state.
 */
#include "src/tools/DeveloperLauncherScene.h"

#include "src/core/scene/AppSceneManager.h"
#include "src/core/scene/System.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/tools/D_UITitle.h"

namespace Korvex {

void DeveloperLauncherScene::OnPreRun() {
    if (m_UI) {
        m_UI->Setup();
        m_UI->Show();
    }
    GameScene::OnPreRun();
}

void D_DeveloperTools::OnPushSoloMode() {
    if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::DebugTop);
}

void D_DeveloperTools::OnPushCardPackPreview() {
    System::ForceJumpToLoginBonus();
}

void D_DeveloperTools::OnPushQuest() {
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<QuestStageDataResponse>(
        QuestStageDataRequest{.stageId = kFirstQuestStage},
        Bind(this, [](std::shared_ptr<QuestStageDataResponse> reply) {
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            // A reply without a stage leaves the modes and the selection untouched, and the
            // launcher stays open.
            if (!reply || !reply->stage || !global) return;
            global->SetSelectedQuestStage(reply->stage);
            // Clears a position left by an earlier selection.
            global->SetSelectedQuestPosition(nullptr);
            global->SetMiniGameReturnScene(GameSceneType::HomeLeague);
            global->SetMiniGameReturnParam(nullptr);
            FileManager::SetMainMode(MainGameMode::Quest);
            FileManager::SetIngameMode(InGameMode::Quest);
            // The jump comes last, so the stage, return scene and modes are set before the match
            // scene starts.
            if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
        }));
}

REGISTER(DeveloperLauncherScene, D_DeveloperTools)

}  // namespace Korvex
