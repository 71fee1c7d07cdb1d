#pragma once

#include "src/net/api/ApiDialogs.h"

namespace Korvex {

/// The standard form of the network client's dialogs: the system error dialogs, the server's popups and the
/// connecting and download screens on the app's overlays. Without the overlays a dialog is logged as an error and never
/// answered, and the popups wait.
class OverlayApiDialogs final : public ApiDialogs {
public:
    bool IsShowErrorDialog() const override;
    void ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& params, bool yesNo,
                         Answer onResult) override;
    void ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult) override;
    void ShowRetryDialog(Network::ErrorCode code, Answer onResult) override;
    void ShowErrorSupportDialog(const std::string& message, Action onClose) override;
    void ShowWebViewErrorDialog(const std::string& url, const std::string& title, Action onClose) override;
    void OpenPopups(GlobalDataManager::PopupQueue& popups, Action onComplete) override;
    void ShowConnectingScreen() override;
    void HideConnectingScreen() override;
    void ShowDownloadScreen() override;
    void HideDownloadScreen() override;
    void SetDownloadProgress(float progress) override;
};

}  // namespace Korvex
