#pragma once

#include <functional>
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

    /// What the receiver asks of the network client. The client (`net/api/NativeRequests.cpp`) sets both hooks from a
    /// static initialiser, so that this layer names nothing of it; unset, no token is sent, and a purchase completes
    /// without fetching the new balance.
    struct Requests {
        /// Sends the host's push token to the server, when there is a session.
        std::function<void(const std::string& token)> registerPushToken;
        /// Asks the server for the balance after a purchase and keeps it; `done` runs once the answer came, whether
        /// or not it brought the balance. Nothing of it runs once `done`'s owner is gone.
        std::function<void(Action done)> refreshBalance;
    };
    static Requests& Server();

private:
    Routine CompleteWithoutProduct();

    REFLECT(NativeReceiver, Component, setGCMRegistrationId, OnCompletePurchase, OnFailedPurchase)
};

}  // namespace Korvex
