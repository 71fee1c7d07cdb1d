/*
 * Registers the count records for reflection and sets ball counts. SetCount makes the starting
 * values equal the current ones, so IsOut, Is4Ball and IsStrikeOut are false right after it.
 */
#include "src/data/baseball/CountData.h"

#include <algorithm>

namespace Korvex {

REGISTER(BallCountData)
REGISTER(DiamondCountData)
REGISTER(ScoreCountData)

void BallCountData::SetCount(int strikes, int balls, int outs) {
    strike = old_strike = std::clamp(strikes, 0, 3);
    ball = old_ball = std::clamp(balls, 0, 4);
    outCount = old_out = std::clamp(outs, 0, 3);
}

}  // namespace Korvex
