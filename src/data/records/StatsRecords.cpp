/*
 * Registers the box-score records and totals each side's score from its runs per inning.
 */
#include "src/data/records/StatsRecords.h"

#include <numeric>

namespace Korvex {

REGISTER(PitcherStats)
REGISTER(FielderStats)
REGISTER(HomerunStats)
REGISTER(CareerStats)
REGISTER(PvpHighlight)
REGISTER(PvpUserCharaStamina)

int CareerStats::GetMyScore() const {
    // An empty board gives 0; {0, 2, 1} gives 3.
    return std::reduce(myScoreBoard.begin(), myScoreBoard.end());
}

int CareerStats::GetOpponentScore() const {
    return std::reduce(opponentScoreboard.begin(), opponentScoreboard.end());
}

}  // namespace Korvex
