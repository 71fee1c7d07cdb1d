#pragma once

#include "src/data/baseball/BaseballEnums.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/platform/host/UserFromAttributeData.h"

namespace Korvex {

struct RegisterResponse;

/// Creates the player's account.
class RegisterNetworkManager : public SingletonComponent<RegisterNetworkManager>, public RequestForwarder {
public:
    /// On success the new user is signed in and the login stored. `onError` hears only of a forbidden word in the
    /// name; any other error resets the app.
    void RequestRegister(const std::string& name, const std::string& teamName, Baseball::Team teamId,
                         const std::optional<UserFromAttributeData>& ufad, const std::string& deviceId,
                         Action onComplete, Callback<void(Network::ErrorCode)> onError);

private:
    static void SignIn(const RegisterResponse& response);

    REFLECT(RegisterNetworkManager, Component)
};

}  // namespace Korvex
