/*
 * Registers the pool manager and its nested Pool, and defines despawning.
 */
#include "src/core/registry/PoolManager.h"

namespace Korvex {

REGISTER(PoolManager, PoolManager::Pool)

void PoolManager::Despawn(Ref<SceneObject>) {
    Engine::Unimplemented();
}

}  // namespace Korvex
