/*
 * Registers the challenge records as five pairs, so a new endpoint adds both its response and its
 * request here.
 */
#include "src/net/api/quest/ChallengeMessages.h"

namespace Korvex {

REGISTER(ChallengeMasterResponse, ChallengeMasterRequest, ChallengeListResponse, ChallengeListRequest,
         ChallengeStartResponse, ChallengeStartRequest, ChallengeCancelResponse, ChallengeCancelRequest,
         ChallengeAcceptIncentiveResponse, ChallengeAcceptIncentiveRequest)

}  // namespace Korvex
