/*
 * Forwards each screen request to a hook if one is set and otherwise does nothing, except for
 * jumps to the title, which go through SceneHooks.
 */
#include "src/platform/assets/BundleScreens.h"

#include "src/core/scene/SceneHooks.h"

namespace Korvex::BundleScreens {

Hooks& Overlays() {
    // Built on first use, so static initialisers elsewhere can set hooks whatever order they run
    // in.
    static Hooks hooks;
    return hooks;
}

void ShowDownload() {
    if (Overlays().showDownload) Overlays().showDownload();
}

void SetDownloadProgress(float progress) {
    if (Overlays().setDownloadProgress) Overlays().setDownloadProgress(progress);
}

void HideDownload() {
    if (Overlays().hideDownload) Overlays().hideDownload();
}

void ShowLoading() {
    if (Overlays().showLoading) Overlays().showLoading();
}

void HideLoading() {
    // There is no separate hook for this screen; hideDownload covers both.
    if (Overlays().hideDownload) Overlays().hideDownload();
}

void ShowError(Network::ErrorCode code, Action onOk) {
    if (Overlays().showError) Overlays().showError(code, std::move(onOk));
}

void ForceJumpToTitle() {
    SceneHooks::Get().forceJumpToTitle();
}

void ResetApp() {
    if (Overlays().resetApp) {
        Overlays().resetApp();
    } else {
        SceneHooks::Get().forceJumpToTitle();
    }
}

}  // namespace Korvex::BundleScreens
