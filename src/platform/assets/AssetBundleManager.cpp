#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

REGISTER(AssetBundleManager)

Engine::AssetPtr AssetBundleManager::Get(std::string_view, std::string_view, Engine::AssetType) {
    Engine::Unimplemented();
    return nullptr;
}

bool AssetBundleManager::IsLoaded(std::string_view) const {
    Engine::Unimplemented();
    return false;
}

bool AssetBundleManager::IsManifestLoaded() const {
    Engine::Unimplemented();
    return false;
}

void AssetBundleManager::Initialize() {
    Engine::Unimplemented();
}

void AssetBundleManager::OnFrame() {
    Engine::Unimplemented();
}

}  // namespace Korvex
