/*
 * Reads both endpoint bases from the current host's settings at each call, keeping no copy here.
 */
#include "src/platform/host/Host.h"

#include "engine/host/Host.h"

namespace Korvex::Network {

std::string Host::App() {
    return Engine::Host::Current().Settings().appUrl;
}

std::string Host::Img() {
    return Engine::Host::Current().Settings().imageUrl;
}

}  // namespace Korvex::Network
