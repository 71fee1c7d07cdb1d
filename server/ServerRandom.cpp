#include "server/ServerRandom.h"

#include <cstring>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"

namespace Korvex::Server {
namespace {

/// Draws past the last whole multiple of the span are drawn again, so that every value is as likely.
template <class Draw>
int64_t Uniform(int64_t low, int64_t high, Draw draw) {
    if (high <= low) {
        return low;
    }
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    if (span == 0) {
        return static_cast<int64_t>(draw());
    }
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t value = draw();
    while (value >= limit) {
        value = draw();
    }
    return static_cast<int64_t>(static_cast<uint64_t>(low) + value % span);
}

uint64_t SecretWord() {
    const std::vector<uint8_t> bytes = Secret::Bytes(sizeof(uint64_t));
    uint64_t word = 0;
    std::memcpy(&word, bytes.data(), sizeof(word));
    return word;
}

}  // namespace

ServerRandom ServerRandom::FromSystem() {
    return ServerRandom(SecretWord());
}

int64_t ServerRandom::Range(int64_t low, int64_t high) {
    return Uniform(low, high, [this] { return Next(); });
}

double ServerRandom::Unit() {
    // The top 53 bits, as many as a double holds.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

namespace Secret {

std::vector<uint8_t> Bytes(size_t count) {
    return Engine::Crypto::RandomBytes(count);
}

std::string HexToken(size_t bytes) {
    return Engine::Text::ToUpper(Engine::Text::ToHex(Bytes(bytes)));
}

int64_t Range(int64_t low, int64_t high) {
    return Uniform(low, high, SecretWord);
}

}  // namespace Secret

}  // namespace Korvex::Server
