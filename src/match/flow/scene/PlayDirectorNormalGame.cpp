/*
 * Finds the director to drive by going from the manager singleton to its current scene, that
 * scene's mode root and the root's director, giving null once a link is missing.
 */
#include "src/match/flow/scene/PlayDirectorNormalGame.h"

#include "src/game/director/DirectorBase.h"
#include "src/game/director/RootBase.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/InGameScene.h"

namespace Korvex {

Ref<DirectorBase> PlayDirectorNormalGame::FindDirector() const {
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    const Ref<InGameScene> scene = manager ? manager->CurrentScene() : nullptr;
    const Ref<RootBase> mode = scene ? scene->CurrentMode() : nullptr;
    return mode ? mode->Director() : nullptr;
}

}  // namespace Korvex
