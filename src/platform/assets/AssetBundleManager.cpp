#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

REGISTER(AssetBundleManager)

Engine::AssetPtr AssetBundleManager::Get(std::string_view, std::string_view, Engine::AssetType) {
    Engine::Unimplemented();
    return nullptr;
}

void AssetBundleManager::Initialize() {
    Engine::Unimplemented();
}

void AssetBundleManager::OnFrame() {
    Engine::Unimplemented();
}

}  // namespace Korvex
