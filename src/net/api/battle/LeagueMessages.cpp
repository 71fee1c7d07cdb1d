/*
 * Registers the reflected ranking, help, title and region records of the header, so a record added
 * there needs its name here too.
 */
#include "src/net/api/battle/LeagueMessages.h"

namespace Korvex {

REGISTER(PvpRankingIncentives, BattleRankingListResponse, BattleRankingListRequest, BattleUserRankingListResponse,
         BattleFriendTopResponse, BattleFriendTopRequest, BattleHelpResponse, BattleHelpRequest,
         GetAchievedTitleResponse, GetAchievedTitleRequest, UserRegionResponse, UserRegionRequest,
         UserChangeRegionResponse, UserChangeRegionRequest)

}  // namespace Korvex
