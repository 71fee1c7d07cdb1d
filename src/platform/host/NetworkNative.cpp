/*
 * Asks the current host about version, device and network, hands it the session data, and drives
 * its game service. The version and device queries go through AskHost, so they still give a usable
 * value when the host fails. The game service calls go to the host directly, without that guard. A
 * push token obtained here travels on through NativeReceiver to the server hook.
 */
#include "src/platform/host/NetworkNative.h"

#include "src/platform/host/HostCall.h"
#include "src/platform/host/NativeReceiver.h"

namespace Korvex {

using Engine::Host;

int NetworkNative::getNativeVersionCode() {
    // The fallback 1 is returned when the call to the host fails, not when the host reports some
    // other number.
    return AskHost(1, &Host::VersionCode);
}

std::string NetworkNative::getNativeVersionName() {
    return AskHost(std::string("0.1.1"), &Host::VersionName);
}

std::string NetworkNative::getDefaultUserAgent() {
    return AskHost(std::string(), &Host::UserAgent);
}

std::string NetworkNative::getUniqueDeviceId() {
    // Each device whose host fails here gets the same id "TestDevice", so the result is not unique
    // in that case.
    return AskHost(std::string("TestDevice"), &Host::DeviceId, UNIQUEDEVICE_NUM);
}

bool NetworkNative::isNetworkConnected() {
    return Host::Current().IsNetworkConnected();
}

void NetworkNative::setSidToken(const std::string& token) {
    TellHost(&Host::SetSessionId, token);
}

void NetworkNative::setHost(const std::string& host) {
    TellHost(&Host::SetApiHost, host);
}

void NetworkNative::setCookieToken(const std::string& token) {
    TellHost(&Host::SetSessionCookie, token);
}

bool NetworkNative::createRegistrationId() {
    // Asks the host for the token and drops it, keeping just whether it was empty. A failed call
    // gives the empty fallback and so false.
    return !AskHost(std::string(), &Host::RequestPushToken).empty();
}

void NetworkNative::registerNotificationToken() {
    const std::string token = AskHost(std::string(), &Host::RequestPushToken);
    if (NativeReceiver::IsValid()) {
        // The token may be empty here; setGCMRegistrationId ignores an empty one, so it needs no
        // check before the call.
        NativeReceiver::I()->setGCMRegistrationId(token);
    }
}

void NetworkNative::GoGooglePlayGamesSignIn() {
    Host::Current().SignIn();
}

void NetworkNative::GoGooglePlayGamesSignInAndShowAchievement() {
    // The achievements are shown only after SignIn has answered true.
    if (Host::Current().SignIn()) {
        Host::Current().ShowAchievements();
    }
}

void NetworkNative::GoGooglePlayGamesSignOut() {
    Host::Current().SignOut();
}

void NetworkNative::GoGoolgePlayGamesConnect() {
    Host::Current().ConnectGameService();
}

bool NetworkNative::GoGooglePlayGamesIsSignedIn() {
    return Host::Current().IsSignedIn();
}

bool NetworkNative::IsGooglePlayServicesConnected() {
    return Host::Current().IsGameServiceConnected();
}

bool NetworkNative::IsGooglePlayServicesAvailable() {
    return Host::Current().IsGameServiceAvailable();
}

void NetworkNative::GoGameCenterSignIn(const Engine::Action& callback) {
    if (Host::Current().SignIn()) {
        callback();
    }
}

void NetworkNative::showAchievementsList() {
    if (IsGooglePlayServicesConnected()) {
        Host::Current().ShowAchievements();
    }
}

void NetworkNative::unlockAchievement(const std::string& achievementKey) {
    // The key is tested first, so an empty one does not even ask the host for its connection
    // state.
    if (!achievementKey.empty() && IsGooglePlayServicesConnected()) {
        Host::Current().UnlockAchievement(achievementKey);
    }
}

}  // namespace Korvex
