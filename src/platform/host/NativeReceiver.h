#pragma once

#include <string>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Takes the host's messages about push tokens and purchases. The host calls its methods by name.
class NativeReceiver : public SingletonComponent<NativeReceiver> {
public:
    static constexpr const char* PREFS_KEY_GAME_SERVICE_LOGIN_SUCCESS = "PREFS_KEY_GAME_SERVICE_LOGIN_SUCCESS";

    /// Set by the shop once it has asked for a purchase; told of success or failure once, and cleared.
    Callback<void(bool)> OnCompletePurchaseAction;

    /// Passes the token on to the server, if there is one and a session.
    void setGCMRegistrationId(const std::string& registrationId);
    /// An empty product id means that nothing was bought.
    void OnCompletePurchase(const std::string& productId);
    /// The shop goes on waiting for OnCompletePurchase.
    void OnFailedPurchase(const std::string& productId) {}
    /// Answers for a host without a store, a frame later, when the shop has set its action.
    void ReportNoPurchase();

private:
    Routine CompleteWithoutProduct();

    REFLECT(NativeReceiver, Component, setGCMRegistrationId, OnCompletePurchase, OnFailedPurchase)
};

}  // namespace Korvex
