/*
 * Carries out the small text links by looking for known tags in them, from top to bottom. Mail,
 * browser and store links go to Native, while links that open a screen go through the hooks in
 * Screens. Most branches run closeAction themselves; the cache dialog and "goto:" hand it to their
 * hook, which decides when to run it.
 */
#include "src/platform/host/UrlUtil.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Host.h"
#include "engine/net/HttpMessage.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {
namespace {

using Engine::Text::Contains;

std::string Rest(const std::string& msg, std::string_view prefix) {
    return Engine::Text::Replace(msg, prefix, "");
}

void OpenMail(const std::string& msg) {
    // Cuts off the device map and all that follows. Without that marker find gives npos, and
    // substr keeps the whole message.
    std::string mail = msg.substr(0, msg.find("?iOSDeviceMap="));
    // Escaped because the line break and the Japanese text are added to a mailto link.
    mail += Engine::EscapeUrl("\n アプリバージョン：" + NetworkNative::getNativeVersionName());
    mail += Engine::EscapeUrl("\n 機種情報：" + Engine::Host::Current().DeviceModel());
    Native::OpenURL(mail);
}

}  // namespace

UrlUtil::ScreenHooks& UrlUtil::Screens() {
    // Created at first use, so static initialisers can set the hooks in whatever order they run.
    static ScreenHooks hooks;
    return hooks;
}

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
        // "checkPurchase:1" restores with the error dialog and "checkPurchase:0" without it. Text
        // that is no number is logged and leaves the caller's dialog open.
        const std::optional<int> showDialog = Engine::Text::ParseInt(Rest(msg, "checkPurchase:"));
        if (!showDialog) {
            Engine::Log::Error("Not a number in the link " + msg);
            return;
        }
        Native::RestorePurchasedItem(*showDialog == 1);
        closeAction();
    }
    if (Contains(msg, "openWebView:")) {
        if (const ScreenHooks& hooks = Screens(); hooks.openWebView) hooks.openWebView(Rest(msg, "openWebView:"));
        closeAction();
    }
    if (Contains(msg, "openStore:")) {
        Native::launchMyselfMarket();
        closeAction();
    }
    if (Contains(msg, "opencachecleardialog")) {
        if (const ScreenHooks& hooks = Screens(); hooks.askToClearCache) hooks.askToClearCache(closeAction);
    }
    if (Contains(msg, "close:")) {
        closeAction();
    }
    if (Contains(msg, "goto:")) {
        if (const ScreenHooks& hooks = Screens(); hooks.goTo) hooks.goTo(Rest(msg, "goto:"), closeAction);
    }
}

}  // namespace Korvex
