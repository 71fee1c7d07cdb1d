/*
 * Passes the records of matches between users to REGISTER: rooms, logs, rankings, trophies and the
 * trace of sent plays.
 */
#include "src/data/records/PvpRecords.h"

namespace Korvex {

REGISTER(UserPvpRankingInfoModel)
REGISTER(UserPvpLogModel)
REGISTER(QuickRoomModel)
REGISTER(RankingResultModel)
REGISTER(WeeklyRankingInfoModel)
REGISTER(WeeklyRankingUserInfoModel)
REGISTER(PvpIncentiveWeeklyModel)
REGISTER(TrophyIncentiveModel)
REGISTER(UserTrophyIncentiveDataModel)
REGISTER(TracePvpLogTypeModel)

}  // namespace Korvex
