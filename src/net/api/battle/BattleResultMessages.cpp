/*
 * Registers the result messages for reflection. BattlePvpResultRecords is missing from the list
 * because it is a template, which the header registers itself with REGISTER_TEMPLATE.
 */
#include "src/net/api/battle/BattleResultMessages.h"

namespace Korvex {

REGISTER(BattlePvpResultBaseResponse, BattlePvpResultResponse, BattlePvpResultLeagueFields, BattlePvpResultRequest,
         BattlePvpResultTutorialResponse, BattlePvpResultTutorialRequest, BattleFriendResultResponse,
         BattleFriendResultRequest, BattleInvalidResultResponse, BattleLeaveResponse, BattleLeaveRequest,
         BattleDistributeIncentiveResponse, BattleResultRequest, BattleResultResponse)

}  // namespace Korvex
