#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(ResourceManager)

Ref<SceneObject> ResourceManager::InstantiateSceneObject(std::string_view, Ref<SceneObject>, int) {
    Engine::Unimplemented();
    return {};
}

void ResourceManager::OnFrame() {
    Engine::Unimplemented();
}

}  // namespace Korvex
