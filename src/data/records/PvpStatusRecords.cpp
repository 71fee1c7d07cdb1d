/*
 * Registers the league status, soul ranking, battle and team records for reflection.
 */
#include "src/data/records/PvpStatusRecords.h"

namespace Korvex {

REGISTER(UserPvpStatusModel)
REGISTER(SoulRankingsModel)
REGISTER(BattleRecordModel)
REGISTER(TeamRecordModel)

}  // namespace Korvex
