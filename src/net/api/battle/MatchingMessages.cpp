/*
 * Registers the reflected matching records of the header, the two shared bases included, since the
 * automatic and tutorial records name them as their base.
 */
#include "src/net/api/battle/MatchingMessages.h"

namespace Korvex {

REGISTER(BattleMatchingBaseRequest, BattleMatchingBaseResponse, BattleMatchingAutoResponse, BattleMatchingAutoRequest,
         BattleMatchingTutorialResponse, BattleMatchingTutorialRequest, BattleMatchingManualResponse,
         BattleMatchingManualRequest, BattleCreateRoomResponse, BattleCreateRoomRequest, BattleCancelResponse,
         BattleCancelFriendResponse, BattleMatchingDigestResponse)

}  // namespace Korvex
