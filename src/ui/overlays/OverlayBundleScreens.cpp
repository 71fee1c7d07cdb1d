#include "src/core/scene/SceneHooks.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/platform/assets/BundleScreens.h"
#include "src/ui/overlays/UIManager.h"

// The bundle system's download, loading and error screens are the network client's dialogs on the overlays, and its
// reset is the network client's.
namespace Korvex {

[[maybe_unused]] static const bool kShowsTheBundleScreens = [] {
    BundleScreens::Hooks& hooks = BundleScreens::Overlays();
    hooks.showDownload = [] { ApiDialogs::Current().ShowDownloadScreen(); };
    hooks.setDownloadProgress = [](float progress) { ApiDialogs::Current().SetDownloadProgress(progress); };
    hooks.hideDownload = [] { ApiDialogs::Current().HideDownloadScreen(); };
    hooks.showLoading = [] {
        if (UIManager::IsValid()) UIManager::I()->ShowLoadingScreen(false);
    };
    hooks.showError = [](Network::ErrorCode code, Action onOk) {
        ApiDialogs::Current().ShowErrorDialog(code, {}, false, [onOk](bool) { onOk(); });
    };
    hooks.resetApp = [] {
        if (AppNetworkManager::IsValid()) {
            AppNetworkManager::I()->ResetApp(true);
        } else {
            SceneHooks::Get().forceJumpToTitle();
        }
    };
    return true;
}();

}  // namespace Korvex
