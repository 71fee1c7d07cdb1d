#include "server/ServerRandom.h"

namespace Korvex::Server {

int64_t ServerRandom::Range(int64_t low, int64_t high) {
    if (high <= low) {
        return low;
    }
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    if (span == 0) {
        return static_cast<int64_t>(Next());
    }
    // Draws past the last whole multiple of the span are drawn again, so that every value is as likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int64_t>(static_cast<uint64_t>(low) + draw % span);
}

double ServerRandom::Unit() {
    // The top 53 bits, as many as a double holds.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

}  // namespace Korvex::Server
