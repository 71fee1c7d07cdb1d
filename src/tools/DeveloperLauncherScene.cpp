#include "src/tools/DeveloperLauncherScene.h"

#include "src/core/scene/AppSceneManager.h"
#include "src/core/scene/System.h"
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

REGISTER(DeveloperLauncherScene, D_DeveloperTools)

}  // namespace Korvex
