/*
 * Builds random identifiers by filling a dashed pattern with lowercase hex digits.
 */
#include "src/core/components/PsdLayerData.h"

#include <random>

namespace Korvex {

REGISTER(PsdLayerGuid, PsdLayerUserScript)

std::string PsdLayerGuid::NewGuid() {
    std::random_device random;
    std::string text = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Dashes stay; each x gets its own draw.
    for (char& character : text) {
        if (character == 'x') character = "0123456789abcdef"[random() % 16];
    }
    return text;
}

}  // namespace Korvex
