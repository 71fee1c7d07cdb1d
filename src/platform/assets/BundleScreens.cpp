#include "src/platform/assets/BundleScreens.h"

#include "src/core/scene/System.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex::BundleScreens {

void ShowDownload() {
    if (UIManager::IsValid()) UIManager::I()->ShowDownloadScreen();
}

void SetDownloadProgress(float progress) {
    if (UIManager::IsValid()) UIManager::I()->SetDownloadProgress(progress);
}

void HideDownload() {
    if (UIManager::IsValid()) UIManager::I()->HideLoadScreen();
}

void ShowLoading() {
    if (UIManager::IsValid()) UIManager::I()->ShowLoadingScreen(false);
}

void HideLoading() {
    if (UIManager::IsValid()) UIManager::I()->HideLoadScreen();
}

void ShowError(Network::ErrorCode code, Action onOk) {
    if (UIManager::IsValid()) {
        UIManager::I()->ShowErrorDialog(code, UIDialog::Type::Ok, [onOk](UIDialog::Result) { onOk(); });
    }
}

void ForceJumpToTitle() {
    System::ForceJumpToTitle();
}

void ResetApp() {
    Engine::Unimplemented();
}

}  // namespace Korvex::BundleScreens
