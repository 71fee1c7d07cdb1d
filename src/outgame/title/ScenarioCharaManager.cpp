#include "src/outgame/title/ScenarioCharaManager.h"

namespace Korvex {

REGISTER(ScenarioCharaManager)

void ScenarioCharaManager::DownloadCharaMotionAssetBundle() {
    Engine::Unimplemented();  // the story characters' motion bundles
}

void ScenarioCharaManager::DownloadCharaAssetBundle(const std::vector<int>& /*modelNumbers*/, Action onComplete) {
    Engine::Unimplemented();  // the story character models' bundles
    onComplete();
}

}  // namespace Korvex
