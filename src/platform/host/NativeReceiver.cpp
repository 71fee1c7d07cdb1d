#include "src/platform/host/NativeReceiver.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {

REGISTER(NativeReceiver)

void NativeReceiver::setGCMRegistrationId(const std::string& registrationId) {
    if (registrationId.empty() || !NetworkManager::IsValid() || NetworkManager::I()->Pt().empty()) {
        return;
    }
    const RegisterPushNotificationTokenRequest request{.mainToken = NetworkManager::I()->Pt(),
                                                       .clientVer = NetworkNative::getNativeVersionCode(),
                                                       .deviceToken = registrationId};
    AppNetworkManager::I()->Request<RegisterPushNotificationResponse>(request, nullptr);
}

void NativeReceiver::OnCompletePurchase(const std::string& productId) {
    if (productId.empty()) {
        OnCompletePurchaseAction.CallOnce(false);
        return;
    }
    const auto onBalance = [this](std::shared_ptr<GoldShowCurrentResponse> response) {
        if (!response->HasError()) GlobalDataManager::I()->SetUser(response->user);
        // The sale is made whether or not the new balance arrived; the shop must not wait for ever.
        OnCompletePurchaseAction.CallOnce(true);
    };
    AppNetworkManager::I()->Request<GoldShowCurrentResponse>(GoldShowCurrentRequest(), Bind(this, onBalance));
}

void NativeReceiver::ReportNoPurchase() {
    StartRoutine(CompleteWithoutProduct());
}

Routine NativeReceiver::CompleteWithoutProduct() {
    co_await NextFrame{};
    OnCompletePurchase("");
}

}  // namespace Korvex
