#include "src/platform/assets/BundleScreens.h"

namespace Korvex::BundleScreens {

void ShowDownload() {
    Engine::Unimplemented();
}

void SetDownloadProgress(float) {
    Engine::Unimplemented();
}

void HideDownload() {
    Engine::Unimplemented();
}

void ShowLoading() {
    Engine::Unimplemented();
}

void HideLoading() {
    Engine::Unimplemented();
}

void ShowError(Network::ErrorCode, Action) {
    Engine::Unimplemented();
}

void ForceJumpToTitle() {
    Engine::Unimplemented();
}

void ResetApp() {
    Engine::Unimplemented();
}

}  // namespace Korvex::BundleScreens
