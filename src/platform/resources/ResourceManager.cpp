#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(ResourceManager)

Ref<SceneObject> ResourceManager::InstantiateSceneObject(std::string_view, Ref<SceneObject>, int) {
    Engine::Unimplemented();
    return {};
}

Engine::AssetPtr ResourceManager::Load(IO::Category, std::string_view, Engine::AssetType) {
    Engine::Unimplemented();
    return nullptr;
}

void ResourceManager::LoadAsync(std::string, std::string, Engine::AssetType, AssetBundleLoadedSuccessCallback,
                                AssetBundleProgressCallback, PosType) {
    Engine::Unimplemented();
}

void ResourceManager::OnFrame() {
    Engine::Unimplemented();
}

}  // namespace Korvex
