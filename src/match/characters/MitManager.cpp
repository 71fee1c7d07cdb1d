#include "src/match/characters/MitManager.h"

namespace Korvex {

REGISTER(MitManager)

}  // namespace Korvex
