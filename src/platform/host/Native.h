#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "src/platform/host/UserFromAttributeData.h"

namespace Korvex {

/// The game's side of the bridge to the host: store, screen, notifications, links and clipboard.
class Native {
public:
    static constexpr int PURCHASE_TYPE_GOOGLE = 0;
    static constexpr int PURCHASE_TYPE_AMAZON = 1;
    static constexpr int PURCHASE_TYPE_AU = 2;

    enum class LocalNotification { TownBuildingComplete = 1, GachaTicketRemain = 2 };

    /// Which store bills the player; -1 while the host cannot tell.
    static int GetPurchaseType();
    /// The outcome comes later, to NativeReceiver::OnCompletePurchase.
    static void RequestPurchase(const std::string& productId, const std::string& userIdHash);
    /// The store of a host without one: takes the sale and tells the receiver of its outcome, or answers false when
    /// it cannot. The interface's stand-in store (`ui/dialogs/StandInStore.cpp`) sets it from a static initialiser;
    /// unset, nothing is bought on a host without a store.
    static std::function<bool(const std::string& productId)>& StandInPurchase();
    static void RestorePurchasedItem(bool showErrorDialog);
    static void SetShopMenuButton(bool flag);
    static void launchMyselfMarket();

    static void TrackPageView(const std::string& page);
    static std::optional<UserFromAttributeData> GetInstallReferrer();
    static bool CheckReferrerSendToAppBrowser();
    static void SendIdfaOrAdidWithUid(const std::string& userId, bool debugFlg);
    static void SendIdfaOrAdidWithUid(uint32_t userId);
    /// The install-attribution service: a lifetime-value point with its value, and an event without data.
    static void SendAttributionValuePoint(int pointId, const std::string& value);
    static void SendAttributionEvent(const std::string& name);

    static void goGooglePlayGamesSignIn();
    static std::string getGameServicePlayerId();

    /// Whether the player lets the game keep the screen awake.
    static bool getScreenLockMode() { return true; }
    static bool isLockScreen();
    static bool lockScreen();
    static bool unlockScreen();

    static void applicationQuit();
    static void ProcessKillCommit();
    static std::string GetStartParam();
    static void setEnableBackKey(bool isEnable);

    static void BootBrowser(const std::string& url);
    static void OpenURL(const std::string& url);
    static void LaunchMailerInvitation(const std::string& titleText, const std::string& descriptionText,
                                       const std::string& message);
    static bool CheckInstallPackage(const std::string& packageName);
    /// Shares a text through the messenger app if it is installed; `action` runs either way.
    static void PostLine(const std::string& message, const Engine::Action& action = {});
    static void CopyToClipboard(const std::string& copyText);

    /// A delay under one second registers nothing.
    static void RegisterLocalNotification(LocalNotification notificationId, const std::string& title,
                                          const std::string& body, int afterSeconds);
    static bool CancelLocalNotification(LocalNotification notificationId);
    static void CancelAllLocalNotification();

    // The game draws its own indicator and takes the time from the server.
    static void ShowIndicator() {}
    static void HideIndicator() {}
    static std::string GetDeviceModel() { return {}; }
    static bool IsNativeTimeReceived() { return false; }
};

}  // namespace Korvex
