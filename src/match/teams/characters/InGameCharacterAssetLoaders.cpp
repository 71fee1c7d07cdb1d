/*
 * Queues a list of bundle files and starts it from a later StartRequested call. Load only stores
 * the list and raises m_request; StartRequested lowers the flag and begins loading. A failure can
 * raise it again, which repeats the stored list.
 */
#include "src/match/teams/characters/InGameCharacterAssetLoaders.h"

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

REGISTER(InGameCharacterManager::InGameAssetLoader)
REGISTER(InGameCharacterManager::InGameAnimatorAssetLoader)
REGISTER(InGameCharacterManager::InGameAvatarAssetLoader)
REGISTER(InGameCharacterManager::PitchingMachineAssetLoader)

void InGameCharacterManager::InGameAssetLoader::Load(std::vector<std::string> paths) {
    m_loadPaths = std::move(paths);
    m_request = true;
}

void InGameCharacterManager::InGameAssetLoader::StartRequested(std::string_view root) {
    if (!m_request) return;
    // Lowered before loading starts, so that the following frames do not start the list again and
    // a retry raised during the call is not lost.
    m_request = false;
    StartLoading(root, m_loadPaths);
}

void InGameCharacterManager::InGameAssetLoader::OnFailed(Network::ErrorCode errorCode) {
    const auto resetApp = [] {
        if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->ResetApp(true);
    };
    // The retry action only raises the flag; it captures this, so the loader must outlive it.
    if (!ShowLoadFailure(errorCode, [this] { m_request = true; }, resetApp)) {
        Engine::Log::Error(Format("character bundles failed to load: {0}", static_cast<int>(errorCode)));
    }
}

std::string InGameCharacterManager::InGameAnimatorAssetLoader::GetAssetBundleName(std::string_view assetName) {
    std::string name(assetName);
    constexpr std::string_view kExtension = ".controller";
    // Removes the extension wherever it stands, not just at the end: "Batter.controller" gives
    // "avatar/animatorcontroller/Batter".
    for (size_t at = name.find(kExtension); at != std::string::npos; at = name.find(kExtension, at)) {
        name.erase(at, kExtension.size());
    }
    return std::string(ASSET_BUNDLE_PREFIX) + "/" + name;
}

}  // namespace Korvex
