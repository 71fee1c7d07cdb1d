/*
 * Registers the three count types and holds no other logic.
 */
#include "src/match/rules/CountData.h"

namespace Korvex {

REGISTER(BallCountData)
REGISTER(DiamondCountData)
REGISTER(ScoreCountData)

}  // namespace Korvex
