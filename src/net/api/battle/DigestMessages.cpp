/*
 * Registers the digest, judging and trace messages; the load and check answers have no request
 * partner.
 */
#include "src/net/api/battle/DigestMessages.h"

namespace Korvex {

REGISTER(BattleSaveDigestResponse, BattleSaveDigestRequest, BattleLoadDigestResponse, BattleCheckDigestResponse,
         BattlePvPJudgeResponse, BattlePvPJudgeRequest, TracePvpLogResponse, TracePvpLogRequest)

}  // namespace Korvex
