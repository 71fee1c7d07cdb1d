#include "src/net/api/ApiDialogs.h"

#include "engine/base/Log.h"
#include "engine/base/Reset.h"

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

// The app's overlays are still to come; until then each of these reports itself.

bool ApiDialogs::IsShowErrorDialog() const {
    Engine::Unimplemented();
    return false;
}

void ApiDialogs::ShowErrorDialog(Network::ErrorCode, const std::vector<std::string>&, bool, Answer) {
    Engine::Unimplemented();
}

void ApiDialogs::ShowErrorDialog(const std::string&, bool, Answer) {
    Engine::Unimplemented();
}

void ApiDialogs::ShowRetryDialog(Network::ErrorCode, Answer) {
    Engine::Unimplemented();
}

void ApiDialogs::ShowErrorSupportDialog(const std::string&, Action) {
    Engine::Unimplemented();
}

void ApiDialogs::ShowWebViewErrorDialog(const std::string&, const std::string&, Action) {
    Engine::Unimplemented();
}

void ApiDialogs::OpenPopups(GlobalDataManager::PopupQueue& popups, Action onComplete) {
    if (!popups.empty()) {
        // Nothing can show them yet: they stay queued, and the call goes on.
        Engine::Unimplemented();
    }
    onComplete();
}

void ApiDialogs::ShowConnectingScreen() {
    Engine::Unimplemented();
}

void ApiDialogs::HideConnectingScreen() {
    Engine::Unimplemented();
}

void ApiDialogs::ShowDownloadScreen() {
    Engine::Unimplemented();
}

void ApiDialogs::HideDownloadScreen() {
    Engine::Unimplemented();
}

void ApiDialogs::SetDownloadProgress(float) {
    Engine::Unimplemented();
}

}  // namespace Korvex
