/*
 * Registers the scene manager, and defines its scene jump and its initialisation.
 */
#include "src/core/scene/AppSceneManager.h"

namespace Korvex {

REGISTER(AppSceneManager)

void AppSceneManager::JumpScene(GameSceneType, SceneParameterPtr) {
    Engine::Unimplemented();
}

void AppSceneManager::Initialize() {
    Engine::Unimplemented();
}

}  // namespace Korvex
