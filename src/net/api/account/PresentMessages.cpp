#include "src/net/api/account/PresentMessages.h"

namespace Korvex {

REGISTER(UserPresentModel, LoginBonusModel, UserLoginBonusModel, LoginBonusItemDetailModel, LoginBonusItemModel,
         PresentListResponse, PresentListRequest, AcceptPresentResponse, AcceptPresentRequest, RewardResponse,
         RewardRequest)

}  // namespace Korvex
