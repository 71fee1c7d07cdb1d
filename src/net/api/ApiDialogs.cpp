#include "src/net/api/ApiDialogs.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "src/ui/dialogs/UIWebViewErrorDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {
namespace {

Engine::Resettable<std::unique_ptr<ApiDialogs>> s_Installed;

}  // namespace

ApiDialogs& ApiDialogs::Current() {
    if (!*s_Installed) {
        *s_Installed = std::make_unique<ApiDialogs>();
    }
    return **s_Installed;
}

void ApiDialogs::Install(std::unique_ptr<ApiDialogs> dialogs) {
    *s_Installed = std::move(dialogs);
}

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

bool ApiDialogs::IsShowErrorDialog() const {
    return UIManager::IsValid() && UIManager::I()->IsShowErrorDialog();
}

void ApiDialogs::ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& params, bool yesNo,
                                 Answer onResult) {
    if (!UIManager::IsValid()) {
        LogUnshown(Engine::Format("error dialog of code {0}", static_cast<int>(code)));
        return;
    }
    UIManager::I()->ShowErrorDialog(code, params, TypeOf(yesNo), ToResult(std::move(onResult)));
}

void ApiDialogs::ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult) {
    if (!UIManager::IsValid()) {
        LogUnshown("error dialog \"" + message + "\"");
        return;
    }
    UIManager::I()->ShowErrorDialog(message, TypeOf(yesNo), ToResult(std::move(onResult)));
}

void ApiDialogs::ShowRetryDialog(Network::ErrorCode code, Answer onResult) {
    if (!UIManager::IsValid()) {
        LogUnshown(Engine::Format("retry dialog of code {0}", static_cast<int>(code)));
        return;
    }
    UIManager::I()->ShowRetryDialog(code, ToResult(std::move(onResult)));
}

void ApiDialogs::ShowErrorSupportDialog(const std::string& message, Action onClose) {
    if (!UIManager::IsValid()) {
        LogUnshown("support dialog \"" + message + "\"");
        return;
    }
    UIManager::I()->ShowErrorSupportDialog(message, std::move(onClose));
}

void ApiDialogs::ShowWebViewErrorDialog(const std::string& url, const std::string& title, Action onClose) {
    if (!UIManager::IsValid()) {
        LogUnshown("web page " + url);
        return;
    }
    UIWebViewErrorDialog::Instantiate(url, title, WebViewModel::Layout::Default, std::move(onClose));
}

void ApiDialogs::OpenPopups(GlobalDataManager::PopupQueue& popups, Action onComplete) {
    // An empty queue completes at once, and without overlays the popups wait for a later answer.
    if (popups.empty() || !UIManager::IsValid()) {
        onComplete();
        return;
    }
    UIManager::I()->OpenPopups(popups, std::move(onComplete));
}

void ApiDialogs::ShowConnectingScreen() {
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
}

void ApiDialogs::HideConnectingScreen() {
    if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
}

void ApiDialogs::ShowDownloadScreen() {
    if (UIManager::IsValid()) UIManager::I()->ShowDownloadScreen();
}

void ApiDialogs::HideDownloadScreen() {
    if (UIManager::IsValid()) UIManager::I()->HideDownloadScreen();
}

void ApiDialogs::SetDownloadProgress(float progress) {
    if (UIManager::IsValid()) UIManager::I()->SetDownloadProgress(progress);
}

}  // namespace Korvex
