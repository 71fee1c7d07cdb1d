/*
 * Registers HomeRoot, whose own LoadScene and Reset do nothing.
 */
#include "src/outgame/home/characters/HomeRoot.h"

namespace Korvex {

REGISTER(HomeRoot)

}  // namespace Korvex
