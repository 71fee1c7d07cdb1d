#include "src/platform/assets/BundleScreens.h"

#include "src/core/scene/SceneHooks.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex::BundleScreens {

void ShowDownload() {
    ApiDialogs::Current().ShowDownloadScreen();
}

void SetDownloadProgress(float progress) {
    ApiDialogs::Current().SetDownloadProgress(progress);
}

void HideDownload() {
    ApiDialogs::Current().HideDownloadScreen();
}

void ShowLoading() {
    if (UIManager::IsValid()) UIManager::I()->ShowLoadingScreen(false);
}

void HideLoading() {
    ApiDialogs::Current().HideDownloadScreen();
}

void ShowError(Network::ErrorCode code, Action onOk) {
    ApiDialogs::Current().ShowErrorDialog(code, {}, false, [onOk](bool) { onOk(); });
}

void ForceJumpToTitle() {
    SceneHooks::Get().forceJumpToTitle();
}

void ResetApp() {
    if (AppNetworkManager::IsValid()) {
        AppNetworkManager::I()->ResetApp(true);
    } else {
        SceneHooks::Get().forceJumpToTitle();
    }
}

}  // namespace Korvex::BundleScreens
