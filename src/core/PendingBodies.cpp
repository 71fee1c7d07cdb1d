// Stand-ins for bodies that belong to other folders and have not been written yet, so that the app core links and can
// be tested on its own. Each is a weak definition: the real body, once it exists, takes its place with no other
// change. Delete an entry when its real body lands, and this file when it is empty.
#include "engine/assets/Resources.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"

#define PENDING [[gnu::weak]]

namespace Engine::Resources {

PENDING AssetLoad LoadAsync(std::string, AssetType) {
    Unimplemented();
    return nullptr;
}

}  // namespace Engine::Resources

namespace Korvex {

PENDING void AppNetworkManager::DisableResponseCallbacks() {
    Engine::Unimplemented();
}

PENDING void NetworkManager::SetupFirst() {
    Engine::Unimplemented();
}

}  // namespace Korvex
