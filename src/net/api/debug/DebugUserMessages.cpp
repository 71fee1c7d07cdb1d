/*
 * Registers the debug records in the order the header declares them, each response just before its
 * request. The list holds fourteen pairs, so a new endpoint adds two names here besides its two
 * structs.
 */
#include "src/net/api/debug/DebugUserMessages.h"

namespace Korvex {

REGISTER(ChangeNameResponse, ChangeNameRequest, ChangeTeamResponse, ChangeTeamRequest, ChangeUserLevelResponse,
         ChangeUserLevelRequest, ChangeUserResponse, ChangeUserRequest, GetExperienceResponse, GetExperienceRequest,
         GetItemResponse, GetItemRequest, GetScoutPointResponse, GetScoutPointRequest, UpdateFanCountResponse,
         UpdateFanCountRequest, DeletePresentResponse, DeletePresentRequest, DeleteLoginBonusResponse,
         DeleteLoginBonusRequest, GetCoinResponse, GetCoinRequest, GetGoldResponse, GetGoldRequest, GetMoneyResponse,
         GetMoneyRequest, DebugUpdateTutorialResponse, DebugUpdateTutorialRequest)

}  // namespace Korvex
