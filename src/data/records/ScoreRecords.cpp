/*
 * Registers the score-book records and derives an at-bat's credited runs and base occupancy from
 * its stored lists.
 */
#include "src/data/records/ScoreRecords.h"

#include "src/data/baseball/InGameExtension.h"

namespace Korvex {

REGISTER(BattingRecord)
REGISTER(OrderChangeRecord)
REGISTER(BattingData)
REGISTER(StealData)
REGISTER(StealInfo)

int BattingData::Rbi() const {
    const bool credited =
        !InGameExtension::IsError(BattingResultType) && !InGameExtension::IsDoublePlay(BattingResultType);
    return credited ? AddedScore() : 0;
}

DiamondCountData BattingData::BeforeDiamond() const {
    // A list shorter than three slots reads as empty bases, so {0, 7} gives only second base.
    const auto occupied = [this](size_t base) { return base < BeforeRunnerIds.size() && BeforeRunnerIds[base] != 0; };
    return {occupied(0), occupied(1), occupied(2)};
}

}  // namespace Korvex
