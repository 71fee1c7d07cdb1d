/*
 * Passes the game's requests to the current engine host, mostly one call for each method. Calls
 * through TellHost and AskHost absorb a failure and give false or a fallback, while those on
 * Host::Current() directly have no such guard here. The store kind is the one answer kept between
 * calls. Purchases are answered later through NativeReceiver, whichever way they were made.
 */
#include "src/platform/host/Native.h"

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/base/Text.h"
#include "engine/net/HttpMessage.h"
#include "engine/storage/Preferences.h"
#include "src/platform/host/HostCall.h"
#include "src/platform/host/NativeReceiver.h"

namespace Korvex {
namespace {

using Engine::Host;

constexpr const char* kMessengerPackage = "jp.tovasi.messenger";
constexpr const char* kMessengerShareLink = "messenger://share/text/";

struct Store {
    // kNoStore doubles as "not known yet", so GetPurchaseType can tell whether it still has to
    // ask.
    int purchaseType = Host::kNoStore;
};

Engine::Resettable<Store> s_Store;

// Turns "a=x&p=y&c=z" into affiliate x, param y and code z. Fields whose key is absent stay unset,
// and when a key comes twice the later value wins.
UserFromAttributeData ParseReferrer(const std::string& referrer) {
    UserFromAttributeData data;
    // A referrer without "&" is not taken apart at all: "a=x" alone gives empty data.
    if (!Engine::Text::Contains(referrer, "&")) {
        return data;
    }
    for (const std::string& piece : Engine::Text::Split(referrer, '&')) {
        const std::vector<std::string> parts = Engine::Text::Split(piece, '=');
        if (parts.size() > 1) {
            Engine::Log::Info(piece);
        }
        // Just a key with one value is used. A piece such as "a=x=y" splits into three parts, so
        // it is logged above but sets nothing.
        if (parts.size() != 2) {
            continue;
        }
        if (parts[0] == "a") {
            data.fromAffiliate = parts[1];
        } else if (parts[0] == "p") {
            data.fromParam = parts[1];
        } else if (parts[0] == "c") {
            data.fromCode = parts[1];
        }
    }
    return data;
}

}  // namespace

int Native::GetPurchaseType() {
    // A known store is asked for once and then served from s_Store. While the host answers
    // kNoStore, or fails, nothing is settled and the next call asks again.
    if (s_Store->purchaseType == Host::kNoStore) {
        s_Store->purchaseType = AskHost(Host::kNoStore, &Host::StoreKind);
    }
    return s_Store->purchaseType;
}

void Native::RequestPurchase(const std::string& productId, const std::string& userIdHash) {
    if (AskHost(false, &Host::Purchase, productId, userIdHash)) return;
    // A desktop has no store: the stand-in sells the product, or reports that nothing was bought.
    if (const auto& standIn = StandInPurchase(); standIn && standIn(productId)) return;
    // Without this report the shop's completion action would go on waiting. The receiver delivers
    // it a frame later, after this call has returned.
    if (NativeReceiver::IsValid()) NativeReceiver::I()->ReportNoPurchase();
}

std::function<bool(const std::string& productId)>& Native::StandInPurchase() {
    // Created at the first call, so a static initialiser in another source file can set it
    // whatever the order of initialisation.
    static std::function<bool(const std::string&)> store;
    return store;
}

void Native::RestorePurchasedItem(bool showErrorDialog) {
    TellHost(&Host::RestorePurchases, showErrorDialog);
}

void Native::SetShopMenuButton(bool flag) {
    TellHost(&Host::SetShopMode, flag);
}

void Native::launchMyselfMarket() {
    // TellHost gives false when the call failed; the store page is then tried once more, and a
    // second failure is just logged.
    if (!TellHost(&Host::OpenStorePage)) {
        TellHost(&Host::OpenStorePage);
    }
}

void Native::TrackPageView(const std::string& page) {
    TellHost(&Host::TrackPageView, page);
}

std::optional<UserFromAttributeData> Native::GetInstallReferrer() {
    // No referrer, or a failed call, gives nullopt. A referrer that holds none of the known keys
    // still gives a value, with its fields unset.
    const auto referrer = AskHost(std::optional<std::string>(), &Host::InstallReferrer);
    return referrer ? std::optional(ParseReferrer(*referrer)) : std::nullopt;
}

bool Native::CheckReferrerSendToAppBrowser() {
    return AskHost(false, &Host::SendReferrerToBrowser);
}

void Native::SendIdfaOrAdidWithUid(const std::string& userId, bool debugFlg) {
    TellHost(&Host::SendAdvertisingId, userId, debugFlg);
}

void Native::SendIdfaOrAdidWithUid(uint32_t userId) {
    SendIdfaOrAdidWithUid(std::to_string(userId), false);
}

void Native::goGooglePlayGamesSignIn() {
    // Not wrapped in TellHost, so a failure in the host is not absorbed here.
    Host::Current().SignIn();
}

void Native::SendAttributionValuePoint(int pointId, const std::string& value) {
    Host::Current().TrackValuePoint(pointId, value);
}

void Native::SendAttributionEvent(const std::string& name) {
    Host::Current().TrackEvent(name);
}

std::string Native::getGameServicePlayerId() {
    return Host::Current().GameServicePlayerId();
}

bool Native::isLockScreen() {
    return AskHost(false, &Host::IsScreenKeptAwake);
}

bool Native::lockScreen() {
    // True says that the call to the host went through, not that the screen is now kept awake;
    // isLockScreen asks for that.
    return TellHost(&Host::KeepScreenAwake, true);
}

bool Native::unlockScreen() {
    return TellHost(&Host::KeepScreenAwake, false);
}

void Native::applicationQuit() {
    TellHost(&Host::Quit);
}

void Native::ProcessKillCommit() {
    // Saved before the host is told to quit, since changes to the preferences could otherwise be
    // lost with the process.
    Engine::Preferences::Save();
    TellHost(&Host::Quit);
}

std::string Native::GetStartParam() {
    return Host::Current().LaunchParameter();
}

void Native::setEnableBackKey(bool isEnable) {
    Host::Current().EnableBackKey(isEnable);
}

void Native::BootBrowser(const std::string& url) {
    OpenURL(url);
}

void Native::OpenURL(const std::string& url) {
    TellHost(&Host::OpenLink, url);
}

void Native::LaunchMailerInvitation(const std::string& titleText, const std::string& descriptionText,
                                    const std::string& message) {
    TellHost(&Host::Share, titleText, descriptionText, message);
}

bool Native::CheckInstallPackage(const std::string& packageName) {
    return AskHost(false, &Host::IsAppInstalled, packageName);
}

void Native::PostLine(const std::string& message, const Engine::Action& action) {
    if (CheckInstallPackage(kMessengerPackage)) {
        // The message becomes part of the link, so characters with a meaning in URLs have to be
        // escaped first.
        OpenURL(kMessengerShareLink + Engine::EscapeUrl(message));
    }
    action();
}

void Native::CopyToClipboard(const std::string& copyText) {
    TellHost(&Host::CopyToClipboard, copyText);
}

void Native::RegisterLocalNotification(LocalNotification notificationId, const std::string& title,
                                       const std::string& body, int afterSeconds) {
    if (afterSeconds >= 1) {
        // The enum's number is the host's id for the notification, and CancelLocalNotification
        // passes the same one. TownBuildingComplete, for instance, is scheduled and cancelled as
        // 1.
        Host::Current().ScheduleNotification(static_cast<int>(notificationId), title, body, afterSeconds);
    }
}

bool Native::CancelLocalNotification(LocalNotification notificationId) {
    Host::Current().CancelNotification(static_cast<int>(notificationId));
    // The host's call gives no result to pass on, so true means no more than that it returned.
    return true;
}

void Native::CancelAllLocalNotification() {
    Host::Current().CancelAllNotifications();
}

}  // namespace Korvex
