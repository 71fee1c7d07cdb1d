/*
 * Installs two handlers in NativeReceiver's request table during static initialisation, so nothing
 * has to call into this code by name. The managers are looked up when a handler runs, not when it
 * is installed.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/platform/host/NativeReceiver.h"
#include "src/platform/host/NetworkNative.h"

// The calls that the host's messages lead to: a push token goes to the server, and a purchase brings the new balance.
namespace Korvex {

[[maybe_unused]] static const bool kAnswersTheHost = [] {
    NativeReceiver::Requests& requests = NativeReceiver::Server();
    requests.registerPushToken = [](const std::string& token) {
        // The request carries the session token, so nothing is sent while that is empty.
        if (!NetworkManager::IsValid() || NetworkManager::I()->Pt().empty()) {
            return;
        }
        const RegisterPushNotificationTokenRequest request{.mainToken = NetworkManager::I()->Pt(),
                                                           .clientVer = NetworkNative::getNativeVersionCode(),
                                                           .deviceToken = token};
        AppNetworkManager::I()->Request<RegisterPushNotificationResponse>(request, nullptr);
    };
    requests.refreshBalance = [](Action done) {
        AppNetworkManager::I()->Request<GoldShowCurrentResponse>(
            GoldShowCurrentRequest(), [done](std::shared_ptr<GoldShowCurrentResponse> response) {
                if (!done) return;
                // The user is stored before done runs, so that done finds the new balance; after
                // an error the old one stays and done runs all the same.
                if (!response->HasError()) GlobalDataManager::I()->SetUser(response->user);
                done();
            });
    };
    return true;
}();

}  // namespace Korvex
