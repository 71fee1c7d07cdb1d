#include "src/net/api/NetworkManager.h"

namespace Korvex {

REGISTER(NetworkManager)

void NetworkManager::Initialize() {
    Engine::Unimplemented();
}

void NetworkManager::OnFrame() {
    Engine::Unimplemented();
}

}  // namespace Korvex
