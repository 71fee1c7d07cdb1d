#pragma once

#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/ErrorCode.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

/// The app-wide overlays: fades, the connecting, download and loading screens, the tips and the error dialogs. Each
/// does nothing while its overlay is missing; a fade without its screen never calls back.
class UIManager final : public SingletonComponent<UIManager> {
public:
    void FadeIn(Action onComplete);
    void FadeOut(Action onComplete);

    /// Finds the scene's UI cameras and lets the UI take input.
    void OnEnterScene();

    void ShowConnectingScreen();
    /// Skipped while the indicator is held for an app resume.
    void HideConnectingScreen();
    void ShowConnectingScreenForResume();
    void HideConnectingScreenForResume();
    void SetConnectingScreenInGameOffset(bool isEnable);

    void ShowDownloadScreen();
    void ShowLoadingScreen(bool isTips);
    void HideLoadScreen();
    /// 0 to 1.
    void SetDownloadProgress(float progress);
    void SetLoadingProgress(float /*progress*/) {}

    void StartTips();
    void EndTips();

    void ShowErrorDialog(const std::string& title, const std::string& message, UIDialog::Type type,
                         UIDialog::ResultCallback onResult);
    /// Titled with the text of ERROR_TITLE.
    void ShowErrorDialog(const std::string& message, UIDialog::Type type, UIDialog::ResultCallback onResult);
    void ShowErrorDialog(Network::ErrorCode code, UIDialog::Type type, UIDialog::ResultCallback onResult);

    REFLECT(UIManager, Component)
};

}  // namespace Korvex
