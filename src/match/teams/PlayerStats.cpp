#include "src/match/teams/PlayerStats.h"

namespace Korvex {

REGISTER(PlayerStats)

}  // namespace Korvex
