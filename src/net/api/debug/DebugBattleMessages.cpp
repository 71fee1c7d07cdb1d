/*
 * Registers the development messages for matches and leagues. ClearRoomResponse stands alone in
 * the list, and the other names come in nine pairs of answer and request.
 */
#include "src/net/api/debug/DebugBattleMessages.h"

namespace Korvex {

REGISTER(ClearRoomResponse, ResetMatchingUserResponse, ResetMatchingUserRequest, ChangeLeagueRecordResponse,
         ChangeLeagueRecordRequest, UpdatePvpLeagueResponse, UpdatePvpLeagueRequest, StrongestTownResponse,
         StrongestTownRequest, EnableBattleValidateSkipResponse, EnableBattleValidateSkipRequest,
         DisableBattleValidateSkipResponse, DisableBattleValidateSkipRequest, AddGameIntervalResponse,
         AddGameIntervalRequest, ResetGameIntervalResponse, ResetGameIntervalRequest, ResetGameIntervalGoldResponse,
         ResetGameIntervalGoldRequest)

}  // namespace Korvex
