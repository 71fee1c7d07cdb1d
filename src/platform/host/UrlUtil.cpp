#include "src/platform/host/UrlUtil.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Host.h"
#include "engine/net/HttpMessage.h"
#include "src/audio/SoundManager.h"
#include "src/core/scene/SceneHooks.h"
#include "src/outgame/home/HomeSceneParam.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/platform/assets/CacheHelper.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {
namespace {

using Engine::Text::Contains;

/// The in-game places that "goto:" names; only the event list is reached so far.
constexpr std::array<std::pair<std::string_view, int>, 6> kJumps = {
    {{"event", 0}, {"trade", 1}, {"career", 2}, {"order", 3}, {"league", 4}, {"help", 5}}};

/// The home scene's state that lists the events.
constexpr int kEventListState = 130;

std::string Rest(const std::string& msg, std::string_view prefix) {
    return Engine::Text::Replace(msg, prefix, "");
}

void OpenMail(const std::string& msg) {
    std::string mail = msg.substr(0, msg.find("?iOSDeviceMap="));
    mail += Engine::EscapeUrl("\n アプリバージョン：" + NetworkNative::getNativeVersionName());
    mail += Engine::EscapeUrl("\n 機種情報：" + Engine::Host::Current().DeviceModel());
    Native::OpenURL(mail);
}

void GoTo(const std::string& key, const Engine::Action& closeAction) {
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(SoundId::UISE::Button2);
    }
    const auto jump = std::ranges::find(kJumps, key, &std::pair<std::string_view, int>::first);
    if (jump == kJumps.end() || jump->second != 0) {
        return;
    }
    if (HomeUIManager::IsValid() && HomeUIManager::I()->PushLeagueEvent()) {
        closeAction();
        return;
    }
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = static_cast<HomeDirector::State>(kEventListState);
    if (const SceneHooks& scenes = SceneHooks::Get(); scenes.jumpHome) scenes.jumpHome(std::move(param));
}

/// In the in-app web view, without a caption.
void OpenWebView(const std::string& url) {
    if (!UIManager::IsValid()) {
        return;
    }
    const Ref<UIManager> ui = UIManager::I();
    const Ref<SceneObject> root = ui->WebViewRoot() ? ui->WebViewRoot() : Ref<SceneObject>(ui->Object());
    if (const Ref<UIWebViewDialog> dialog = UIWebViewDialog::Instantiate(root)) {
        dialog->Open(url, "", WebViewModel::Layout::Default, {});
    }
}

/// Asks first; on Yes clears the caches and says so. No leaves them as they are.
void AskToClearCache(const Engine::Action& closeAction) {
    if (!UIManager::IsValid()) {
        return;
    }
    constexpr const char* kTitle = "キャッシュクリア";
    const Ref<UIDialog> dialog = UIDialog::Instantiate(Ref<SceneObject>(UIManager::I()->Object()));
    dialog->Open(kTitle, "キャッシュクリアしますか？", UIDialog::Type::YesNo,
                 [dialog, closeAction](UIDialog::Result result) {
                     if (result != UIDialog::Result::Yes) {
                         if (dialog) Destroy(dialog->Object());
                         return;
                     }
                     CacheHelper::ClearCache([dialog, closeAction] {
                         if (!dialog) return;
                         dialog->Open(kTitle, "キャッシュクリアしました", UIDialog::Type::Ok,
                                      [dialog, closeAction](UIDialog::Result) {
                                          closeAction();
                                          if (dialog) Destroy(dialog->Object());
                                      });
                     });
                 });
}

}  // namespace

void UrlUtil::DoUrlAction(const std::string& msg, const Engine::Action& closeAction) {
    if (msg.empty()) {
        return;
    }
    if (Contains(msg, "mailto:")) {
        OpenMail(msg);
        closeAction();
    }
    if (Contains(msg, "browser:")) {
        Native::OpenURL(Rest(msg, "browser:"));
        closeAction();
    }
    if (Contains(msg, "movie:")) {
        closeAction();
    }
    if (Contains(msg, "checkPurchase:")) {
        const std::optional<int> showDialog = Engine::Text::ParseInt(Rest(msg, "checkPurchase:"));
        if (!showDialog) {
            Engine::Log::Error("Not a number in the link " + msg);
            return;
        }
        Native::RestorePurchasedItem(*showDialog == 1);
        closeAction();
    }
    if (Contains(msg, "openWebView:")) {
        OpenWebView(Rest(msg, "openWebView:"));
        closeAction();
    }
    if (Contains(msg, "openStore:")) {
        Native::launchMyselfMarket();
        closeAction();
    }
    if (Contains(msg, "opencachecleardialog")) {
        AskToClearCache(closeAction);
    }
    if (Contains(msg, "close:")) {
        closeAction();
    }
    if (Contains(msg, "goto:")) {
        GoTo(Rest(msg, "goto:"), closeAction);
    }
}

}  // namespace Korvex
