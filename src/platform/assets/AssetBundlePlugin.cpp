/*
 * Connects game startup to the bundle manager: it sets the base URL when the component starts, and
 * runs the manifest load with its screens, where each retry is a fresh call to the same function.
 */
#include "src/platform/assets/AssetBundlePlugin.h"

#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/BundleScreens.h"
#include "src/platform/host/Host.h"

namespace Korvex {

REGISTER(AssetBundlePlugin)

void AssetBundlePlugin::OnStarted() {
    if (const Ref<AssetBundleManager> manager = AssetBundleManager::I()) {
        manager->SetBaseURL(Network::Host::Img());
    }
}

bool AssetBundlePlugin::IsRetryable(Network::ErrorCode code) {
    return code == Network::ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT;
}

void AssetBundlePlugin::LoadAsyncVersionManifest(Action success) {
    const Ref<AssetBundleManager> manager = AssetBundleManager::I();
    if (!manager || manager->IsManifestLoaded()) {
        // A missing manager also counts as done, so startup continues without a manifest.
        success();
        return;
    }
    // Shown before the load starts, because the load may answer before it returns and would then
    // hide the screen too early.
    BundleScreens::ShowDownload();
    const auto onFailed = [success](Network::ErrorCode code) {
        BundleScreens::HideDownload();
        BundleScreens::ShowError(code, [success, code] {
            if (IsRetryable(code)) {
                LoadAsyncVersionManifest(success);
            } else {
                // The player is sent to the title and success is never called.
                BundleScreens::ForceJumpToTitle();
            }
        });
    };
    manager->LoadManifestAsync(
        [success] {
            BundleScreens::HideDownload();
            success();
        },
        onFailed, [](AssetBundleProgressType, float progress) { BundleScreens::SetDownloadProgress(progress); });
}

}  // namespace Korvex
