#pragma once

#include <functional>

#include "src/Prelude.h"
#include "src/core/base/ErrorCode.h"

/// What the bundle system shows while it downloads and when it fails, and where a failure leads: the system overlays
/// and the app's forced jumps.
namespace Korvex::BundleScreens {

void ShowDownload();
void SetDownloadProgress(float progress);
void HideDownload();
/// The screen that a retry shows while it loads again.
void ShowLoading();
void HideLoading();
/// The error dialog of the code, with one OK button.
void ShowError(Network::ErrorCode code, Action onOk);

void ForceJumpToTitle();
void ResetApp();

/// What the functions above ask of the overlays and of the network client. The overlays
/// (`ui/overlays/OverlayBundleScreens.cpp`) set every hook from a static initialiser, so that this layer names nothing
/// of them. Unset, nothing is shown, an error's OK never comes, and a reset jumps straight to the title.
struct Hooks {
    std::function<void()> showDownload;
    std::function<void(float progress)> setDownloadProgress;
    /// Hides the download screen, and the loading screen that a retry shows.
    std::function<void()> hideDownload;
    std::function<void()> showLoading;
    std::function<void(Network::ErrorCode code, Action onOk)> showError;
    /// The network client's reset of the app to the title.
    std::function<void()> resetApp;
};
Hooks& Overlays();

}  // namespace Korvex::BundleScreens
