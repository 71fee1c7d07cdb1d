/*
 * Holds the dialogs in use and the standard form behind them. The base methods pass their calls on
 * to the standard form, so an installed subclass overrides only what it wants to change. Without a
 * standard form the calls do nothing, apart from the popups, whose completion still runs. Both
 * objects are made on first need.
 */
#include "src/net/api/ApiDialogs.h"

#include "engine/base/Reset.h"

namespace Korvex {
namespace {

Engine::Resettable<std::unique_ptr<ApiDialogs>> s_Installed;
Engine::Resettable<std::unique_ptr<ApiDialogs>> s_Standard;

}  // namespace

// Do not keep the reference across `Install`, which destroys the object it refers to.
ApiDialogs& ApiDialogs::Current() {
    if (!*s_Installed) {
        *s_Installed = std::make_unique<ApiDialogs>();
    }
    return **s_Installed;
}

void ApiDialogs::Install(std::unique_ptr<ApiDialogs> dialogs) {
    *s_Installed = std::move(dialogs);
}

std::function<std::unique_ptr<ApiDialogs>()>& ApiDialogs::StandardForm() {
    // A local static is built on first use, so another file's static initialiser can set the maker
    // whatever order the files are initialised in.
    static std::function<std::unique_ptr<ApiDialogs>()> maker;
    return maker;
}

// The maker must return a class that overrides these methods, since the base versions would call
// themselves without end.
ApiDialogs* ApiDialogs::Standard() {
    // While no maker is set the slot stays empty, and the next call tries again.
    if (!*s_Standard && StandardForm()) *s_Standard = StandardForm()();
    return s_Standard->get();
}

bool ApiDialogs::IsShowErrorDialog() const {
    // Without a standard form the answer is false, so a routine waiting for dialogs to close goes
    // on.
    const ApiDialogs* standard = Standard();
    return standard && standard->IsShowErrorDialog();
}

void ApiDialogs::ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& params, bool yesNo,
                                 Answer onResult) {
    if (ApiDialogs* standard = Standard()) standard->ShowErrorDialog(code, params, yesNo, std::move(onResult));
}

void ApiDialogs::ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult) {
    if (ApiDialogs* standard = Standard()) standard->ShowErrorDialog(message, yesNo, std::move(onResult));
}

void ApiDialogs::ShowRetryDialog(Network::ErrorCode code, Answer onResult) {
    if (ApiDialogs* standard = Standard()) standard->ShowRetryDialog(code, std::move(onResult));
}

void ApiDialogs::ShowErrorSupportDialog(const std::string& message, Action onClose) {
    if (ApiDialogs* standard = Standard()) standard->ShowErrorSupportDialog(message, std::move(onClose));
}

void ApiDialogs::ShowWebViewErrorDialog(const std::string& url, const std::string& title, Action onClose) {
    if (ApiDialogs* standard = Standard()) standard->ShowWebViewErrorDialog(url, title, std::move(onClose));
}

void ApiDialogs::OpenPopups(GlobalDataManager::PopupQueue& popups, Action onComplete) {
    if (ApiDialogs* standard = Standard()) {
        standard->OpenPopups(popups, std::move(onComplete));
    } else {
        onComplete();  // nothing to show them on: the popups wait for a later answer
    }
}

void ApiDialogs::ShowConnectingScreen() {
    if (ApiDialogs* standard = Standard()) standard->ShowConnectingScreen();
}

void ApiDialogs::HideConnectingScreen() {
    if (ApiDialogs* standard = Standard()) standard->HideConnectingScreen();
}

void ApiDialogs::ShowDownloadScreen() {
    if (ApiDialogs* standard = Standard()) standard->ShowDownloadScreen();
}

void ApiDialogs::HideDownloadScreen() {
    if (ApiDialogs* standard = Standard()) standard->HideDownloadScreen();
}

void ApiDialogs::SetDownloadProgress(float progress) {
    if (ApiDialogs* standard = Standard()) standard->SetDownloadProgress(progress);
}

}  // namespace Korvex
