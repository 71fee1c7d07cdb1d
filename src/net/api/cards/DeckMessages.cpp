/*
 * Registers the reflected deck messages, from listing and editing to evolving and selling. Except
 * for DeckListResponse, which stands alone, they come in pairs of answer and request, so add both
 * names when a new deck call is introduced.
 */
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex {

REGISTER(DeckListResponse, DeckTargetUserResponse, DeckTargetUserRequest, DeckModifyResponse, DeckModifyRequest,
         DeckAutoOrderResponse, DeckAutoOrderRequest, DeckCheckComboResponse, DeckCheckComboRequest, DeckLeaderResponse,
         DeckLeaderRequest, DeckLockResponse, DeckLockRequest, DeckEvolveCheckResponse, DeckEvolveCheckRequest,
         DeckEvolveResponse, DeckEvolveRequest, DeckAddDeckResponse, DeckAddDeckRequest, DeckChangeDeckNameResponse,
         DeckChangeDeckNameRequest, DeckSetPvpFlgResponse, DeckSetPvpFlgRequest, DeckSellCheckResponse,
         DeckSellCheckRequest, DeckSellResponse, DeckSellRequest, DeckDirectoryResponse, DeckDirectoryRequest)

}  // namespace Korvex
