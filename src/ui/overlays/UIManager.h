#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/ErrorCode.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

struct PopupModel;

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
    void HideDownloadScreen();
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
    /// The code's title and text, with the parameters filled into the text.
    void ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& errorParams, UIDialog::Type type,
                         UIDialog::ResultCallback onResult);
    /// The one-button error dialog of the code.
    void ShowRetryDialog(Network::ErrorCode code, UIDialog::ResultCallback onResult);
    bool IsShowErrorDialog() const;
    /// The error dialog that offers to contact support.
    void ShowErrorSupportDialog(const std::string& message, Action onClose);
    /// Shows the server's popups one at a time; `onComplete` runs when the queue is done, or before the link of a
    /// pressed button. An empty queue completes at once.
    void OpenPopups(std::queue<std::shared_ptr<PopupModel>>& popups, Action onComplete);

    REFLECT(UIManager, Component)
};

}  // namespace Korvex
