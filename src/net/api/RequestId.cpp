/*
 * Each of the 16 random bytes is written as two hexadecimal digits.
 */
#include "src/net/api/RequestId.h"

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"

namespace Korvex::Network {

std::string NewRequestId() {
    return Engine::Text::ToHex(Engine::Crypto::RandomBytes(16));
}

}  // namespace Korvex::Network
