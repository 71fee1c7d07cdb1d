#include "src/platform/host/NativeReceiver.h"

namespace Korvex {

REGISTER(NativeReceiver)

NativeReceiver::Requests& NativeReceiver::Server() {
    static Requests requests;
    return requests;
}

void NativeReceiver::setGCMRegistrationId(const std::string& registrationId) {
    if (registrationId.empty() || !Server().registerPushToken) {
        return;
    }
    Server().registerPushToken(registrationId);
}

void NativeReceiver::OnCompletePurchase(const std::string& productId) {
    if (productId.empty()) {
        OnCompletePurchaseAction.CallOnce(false);
        return;
    }
    // The sale is made whether or not the new balance arrived; the shop must not wait for ever.
    if (!Server().refreshBalance) {
        OnCompletePurchaseAction.CallOnce(true);
        return;
    }
    Server().refreshBalance(Bind(this, [this] { OnCompletePurchaseAction.CallOnce(true); }));
}

void NativeReceiver::ReportNoPurchase() {
    StartRoutine(CompleteWithoutProduct());
}

Routine NativeReceiver::CompleteWithoutProduct() {
    co_await NextFrame{};
    OnCompletePurchase("");
}

}  // namespace Korvex
