/*
 * Creates the shared hooks on the first call, so static initialisers can set them in any order.
 */
#include "src/data/state/GlobalDataHooks.h"

namespace Korvex {

GlobalDataHooks& GlobalDataHooks::Get() {
    static GlobalDataHooks hooks;
    return hooks;
}

}  // namespace Korvex
