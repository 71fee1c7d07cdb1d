#include "src/ui/overlays/OverlayApiDialogs.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "src/ui/dialogs/UIWebViewErrorDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

// The network client's dialogs take this form unless a test installs another.
[[maybe_unused]] static const bool kIsTheStandardForm = [] {
    ApiDialogs::StandardForm() = [] { return std::make_unique<OverlayApiDialogs>(); };
    return true;
}();

// Without the app's overlays nobody can answer a dialog. Answering on the user's behalf would carry out what the dialog
// asks, such as a reset to the title that meets the same error again, over and over: the dialog is logged as an error
// instead, and what waits for its answer goes on waiting.

namespace {

UIDialog::Type TypeOf(bool yesNo) {
    return yesNo ? UIDialog::Type::YesNo : UIDialog::Type::Ok;
}

void LogUnshown(const std::string& what) {
    Engine::Log::Error("no overlays to show the " + what + " on");
}

UIDialog::ResultCallback ToResult(ApiDialogs::Answer onResult) {
    return [onResult](UIDialog::Result result) { onResult(result == UIDialog::Result::Yes); };
}

}  // namespace

bool OverlayApiDialogs::IsShowErrorDialog() const {
    return UIManager::IsValid() && UIManager::I()->IsShowErrorDialog();
}

void OverlayApiDialogs::ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& params, bool yesNo,
                                        Answer onResult) {
    if (!UIManager::IsValid()) {
        LogUnshown(Engine::Format("error dialog of code {0}", static_cast<int>(code)));
        return;
    }
    UIManager::I()->ShowErrorDialog(code, params, TypeOf(yesNo), ToResult(std::move(onResult)));
}

void OverlayApiDialogs::ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult) {
    if (!UIManager::IsValid()) {
        LogUnshown("error dialog \"" + message + "\"");
        return;
    }
    UIManager::I()->ShowErrorDialog(message, TypeOf(yesNo), ToResult(std::move(onResult)));
}

void OverlayApiDialogs::ShowRetryDialog(Network::ErrorCode code, Answer onResult) {
    if (!UIManager::IsValid()) {
        LogUnshown(Engine::Format("retry dialog of code {0}", static_cast<int>(code)));
        return;
    }
    UIManager::I()->ShowRetryDialog(code, ToResult(std::move(onResult)));
}

void OverlayApiDialogs::ShowErrorSupportDialog(const std::string& message, Action onClose) {
    if (!UIManager::IsValid()) {
        LogUnshown("support dialog \"" + message + "\"");
        return;
    }
    UIManager::I()->ShowErrorSupportDialog(message, std::move(onClose));
}

void OverlayApiDialogs::ShowWebViewErrorDialog(const std::string& url, const std::string& title, Action onClose) {
    if (!UIManager::IsValid()) {
        LogUnshown("web page " + url);
        return;
    }
    UIWebViewErrorDialog::Instantiate(url, title, WebViewModel::Layout::Default, std::move(onClose));
}

void OverlayApiDialogs::OpenPopups(GlobalDataManager::PopupQueue& popups, Action onComplete) {
    // An empty queue completes at once, and without overlays the popups wait for a later answer.
    if (popups.empty() || !UIManager::IsValid()) {
        onComplete();
        return;
    }
    UIManager::I()->OpenPopups(popups, std::move(onComplete));
}

void OverlayApiDialogs::ShowConnectingScreen() {
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
}

void OverlayApiDialogs::HideConnectingScreen() {
    if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
}

void OverlayApiDialogs::ShowDownloadScreen() {
    if (UIManager::IsValid()) UIManager::I()->ShowDownloadScreen();
}

void OverlayApiDialogs::HideDownloadScreen() {
    if (UIManager::IsValid()) UIManager::I()->HideDownloadScreen();
}

void OverlayApiDialogs::SetDownloadProgress(float progress) {
    if (UIManager::IsValid()) UIManager::I()->SetDownloadProgress(progress);
}

}  // namespace Korvex
