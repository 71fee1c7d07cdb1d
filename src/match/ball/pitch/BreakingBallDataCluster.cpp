/*
 * Finds the shape for a pitch kind in the table.
 */
#include "src/match/ball/pitch/BreakingBallDataCluster.h"

#include "src/data/FindRow.h"

namespace Korvex {

REGISTER(BreakingBallData)
REGISTER(BreakingBallDataCluster)

const BreakingBallData& BreakingBallDataCluster::GetBreakingBallData(PitchType pitchType) const {
    const BreakingBallData* data = FindRow(breakingBallData, &BreakingBallData::pitchType, pitchType);
    // An empty table makes at() throw, so one entry is required.
    return data ? *data : breakingBallData.at(0);
}

}  // namespace Korvex
