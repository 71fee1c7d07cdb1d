// Stand-ins for bodies that belong to other folders and have not been written yet, so that the bundle system links
// and can be tested on its own. Each is a weak definition: the real body, once it exists, takes its place with no other
// change. Delete an entry when its real body lands, and this file when it is empty.
#include "src/net/api/NetworkManager.h"

#define PENDING [[gnu::weak]]

namespace Korvex {

PENDING void NetworkManager::Send(Network::Call, ResponseCallback<Network::Response>, Options) {
    Engine::Unimplemented();
}

PENDING void NetworkManager::ClearCache(bool) {
    Engine::Unimplemented();
}

}  // namespace Korvex
