#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Korvex {

/// The game's side of the bridge to the host: version, device, session, push token and the game service.
class NetworkNative {
public:
    static constexpr const char* UNIQUEDEVICE_NUM = "b41c9d07f2a";

    static int getNativeVersionCode();
    static std::string getNativeVersionName();
    static std::string getDefaultUserAgent();
    static std::string getUniqueDeviceId();
    static bool isNetworkConnected();

    static void setSidToken(const std::string& token);
    static void setHost(const std::string& host);
    static void setCookieToken(const std::string& token);

    /// True when the host has a push token.
    static bool createRegistrationId();
    /// A token, if the host has one, goes to NativeReceiver::setGCMRegistrationId.
    static void registerNotificationToken();

    static void GoGooglePlayGamesSignIn();
    static void GoGooglePlayGamesSignInAndShowAchievement();
    static void GoGooglePlayGamesSignOut();
    static void GoGoolgePlayGamesConnect();
    static bool GoGooglePlayGamesIsSignedIn();
    static bool IsGooglePlayServicesConnected();
    static bool IsGooglePlayServicesAvailable();
    static bool IsAchievementServicesConnected() { return IsGooglePlayServicesConnected(); }
    static bool IsAchievementServiceAvailable() { return IsGooglePlayServicesAvailable(); }
    /// `callback` runs only when the sign-in succeeds.
    static void GoGameCenterSignIn(const Engine::Action& callback);
    /// These two do nothing while the game service is not connected.
    static void showAchievementsList();
    static void unlockAchievement(const std::string& achievementKey);
};

}  // namespace Korvex
