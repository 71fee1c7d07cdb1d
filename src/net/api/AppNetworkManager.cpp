#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

REGISTER(AppNetworkManager)

void AppNetworkManager::ShowAppResetPopup(Network::ErrorCode) {
    Engine::Unimplemented();
}

void AppNetworkManager::OnStarted() {
    Engine::Unimplemented();
}

void AppNetworkManager::OnFrame() {
    Engine::Unimplemented();
}

void AppNetworkManager::RequestInternal(Network::Call, ResponseCallback<Network::Response>, Options) {
    Engine::Unimplemented();
}

}  // namespace Korvex
