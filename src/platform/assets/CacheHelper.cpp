/*
 * Asks the network manager, when there is one, to clear its cache, then has the bundle manager
 * clean its own.
 */
#include "src/platform/assets/CacheHelper.h"

#include "src/net/api/NetworkManager.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

void CacheHelper::ClearCache(Action completion) {
    if (NetworkManager::IsValid()) {
        NetworkManager::I()->ClearCache(true);
    }
    if (const Ref<AssetBundleManager> bundles = AssetBundleManager::I()) {
        // The completion moves to the bundle manager, which takes over running it; the other
        // branch has nobody to hand it to and runs it at once.
        bundles->CleanCache(std::move(completion));
    } else {
        completion();
    }
}

void CacheHelper::Clear(Ref<KuiPanel>, Action) {
    // Needs the blocker panel of the UI framework.
    Engine::Unimplemented();
}

}  // namespace Korvex
