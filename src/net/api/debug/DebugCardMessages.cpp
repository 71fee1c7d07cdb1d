/*
 * Registers fourteen pairs of answer and request for the development calls on cards and decks.
 * Each answer comes just before its request, which makes it easy to check the list against the
 * header, where the order is the same.
 */
#include "src/net/api/debug/DebugCardMessages.h"

namespace Korvex {

REGISTER(CharaLevelUpResponse, CharaLevelUpRequest, CharaEvolveLevelUpResponse, CharaEvolveLevelUpRequest,
         CompleteCollectionResponse, CompleteCollectionRequest, CopyDeckToPvpResponse, CopyDeckToPvpRequest,
         GetCharaResponse, GetCharaRequest, GetCharaListResponse, GetCharaListRequest, GetRandomUserCharaModelResponse,
         GetRandomUserCharaModelRequest, GetSkillInfoResponse, GetSkillInfoRequest, ParamDeckResponse, ParamDeckRequest,
         ParamTestDeckResponse, ParamTestDeckRequest, RarityDeckResponse, RarityDeckRequest, StrongestDeckResponse,
         StrongestDeckRequest, ReleaseStrongestDeckResponse, ReleaseStrongestDeckRequest, TeamDeckResponse,
         TeamDeckRequest)

}  // namespace Korvex
