#include "src/net/api/account/RegisterNetworkManager.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"

namespace Korvex {

using Network::ErrorCode;

REGISTER(RegisterNetworkManager)

void RegisterNetworkManager::RequestRegister(const std::string& name, const std::string& teamName,
                                             Baseball::Team teamId, const std::optional<UserFromAttributeData>& ufad,
                                             const std::string& deviceId, Action onComplete,
                                             Callback<void(ErrorCode)> onError) {
    RegisterRequest request{.name = name, .teamName = teamName, .teamId = teamId, .d = deviceId};
    if (ufad) {
        request.c = ufad->fromCode;
        request.a = ufad->fromAffiliate;
        request.p = ufad->fromParam;
    }
    Request<RegisterResponse>(request, [onComplete, onError](std::shared_ptr<RegisterResponse> response) {
        if (response->Error == ErrorCode::USER_NAME_NGWORD) {
            onError(response->Error);
        } else if (response->HasError() || response->p.empty() || response->h.empty()) {
            AppNetworkManager::I()->ShowAppResetPopup(ErrorCode::APP_RESET_ERROR);
        } else {
            SignIn(*response);
            onComplete();
        }
    });
}

void RegisterNetworkManager::SignIn(const RegisterResponse& response) {
    GlobalDataManager::I()->SetUser(response.user);
    GlobalDataManager::I()->SetUserHash(Engine::ToBytes(response.h));
    NetworkManager::I()->RegisterPt(response.p);
    FileManager::SaveUserDataMeta(response.p, response.h);
    LocalDataManager::I()->InitLocalData();
}

}  // namespace Korvex
