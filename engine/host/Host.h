#pragma once

#include <memory>
#include <string>

#include "engine/host/ClientSettings.h"

namespace Engine {

/// What the game asks of the device and its services. Main thread only.
/// The services have bodies here that answer as a device without them would.
class Host {
public:
    virtual ~Host() = default;

    /// The installed host; a DesktopHost with empty settings until there is one.
    static Host& Current();
    /// Outlives engine resets. Null goes back to the default.
    static void Install(std::shared_ptr<Host> host);

    virtual const ClientSettings& Settings() const = 0;
    virtual std::string VersionName() const = 0;
    virtual int VersionCode() const = 0;
    virtual std::string UserAgent() const = 0;
    virtual std::string DeviceModel() const = 0;
    /// Stable for this installation and `salt`, and says nothing about the machine.
    virtual std::string DeviceId(const std::string& salt) = 0;
    virtual std::string LaunchParameter() const = 0;
    virtual bool IsNetworkConnected() const = 0;

    virtual void CopyToClipboard(const std::string& text) = 0;
    /// Hands a web or mail link to the system. Any other kind of link is refused.
    virtual bool OpenLink(const std::string& url) = 0;
    virtual void Quit() = 0;

    virtual bool IsScreenKeptAwake() const = 0;
    virtual void KeepScreenAwake(bool keep) = 0;
    virtual bool IsBackKeyEnabled() const = 0;
    virtual void EnableBackKey(bool enable) = 0;

    // The session, for pages that the host shows on its own.
    virtual void SetApiHost(const std::string& /*origin*/) {}
    virtual void SetSessionCookie(const std::string& /*token*/) {}
    virtual void SetSessionId(const std::string& /*token*/) {}

    // Store.
    static constexpr int kNoStore = -1;
    virtual int StoreKind() { return kNoStore; }
    /// False when no purchase could be started, so that no result will follow.
    virtual bool Purchase(const std::string& /*productId*/, const std::string& /*userIdHash*/) { return false; }
    virtual void RestorePurchases(bool /*showErrors*/) {}
    virtual void SetShopMode(bool /*enable*/) {}
    virtual void OpenStorePage() {}
    virtual bool IsAppInstalled(const std::string& /*packageId*/) { return false; }
    virtual void Share(const std::string& /*title*/, const std::string& /*summary*/, const std::string& /*text*/) {}

    // Notifications.
    /// Empty when there is no push service.
    virtual std::string RequestPushToken() { return {}; }
    virtual void ScheduleNotification(int /*id*/, const std::string& /*title*/, const std::string& /*body*/,
                                      int /*afterSeconds*/) {}
    virtual void CancelNotification(int /*id*/) {}
    virtual void CancelAllNotifications() {}

    // Analytics.
    virtual void TrackPageView(const std::string& /*page*/) {}
    /// Reports a launch to the install-attribution service.
    virtual void TrackLaunch(const std::string& /*conversionLabel*/) {}
    /// Reports a lifetime-value point, and an event, to the install-attribution service.
    virtual void TrackValuePoint(int /*pointId*/, const std::string& /*value*/) {}
    virtual void TrackEvent(const std::string& /*name*/) {}
    virtual void SendAdvertisingId(const std::string& /*userId*/, bool /*debug*/) {}
    virtual std::string InstallReferrer() { return {}; }
    virtual bool SendReferrerToBrowser() { return false; }

    // Game service and achievements.
    virtual bool IsGameServiceAvailable() { return false; }
    virtual bool IsGameServiceConnected() { return false; }
    virtual bool IsSignedIn() { return false; }
    virtual void ConnectGameService() {}
    /// Whether the player is signed in afterwards.
    virtual bool SignIn() { return false; }
    virtual void SignOut() {}
    virtual std::string GameServicePlayerId() { return {}; }
    virtual void ShowAchievements() {}
    virtual void UnlockAchievement(const std::string& /*key*/) {}
};

}  // namespace Engine
