/*
 * Registers the deck messages of the header for reflection; BattleTutorialPvpDeckRequest stands
 * alone because it reuses BattleDeckResponse.
 */
#include "src/net/api/battle/BattleDeckMessages.h"

namespace Korvex {

REGISTER(BattleDeckResponse, BattleDeckRequest, BattleDeckFriendResponse, BattleDeckFriendRequest,
         BattleTutorialPvpDeckRequest, TutorialDeckResponse, TutorialDeckRequest, MyDeckResponse, MyDeckRequest,
         BattleInfoResponse, BattleInfoRequest)

}  // namespace Korvex
