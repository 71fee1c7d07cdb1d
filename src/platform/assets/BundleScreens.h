#pragma once

#include "src/Prelude.h"
#include "src/core/base/ErrorCode.h"

/// What the bundle system shows while it downloads and when it fails, and where a failure leads: the system overlays
/// of the UI manager and the app's forced jumps.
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

}  // namespace Korvex::BundleScreens
