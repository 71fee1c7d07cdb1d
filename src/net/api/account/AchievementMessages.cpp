#include "src/net/api/account/AchievementMessages.h"

namespace Korvex {

REGISTER(AchievementModel, UserAchievementModel, AchievementNativeListResponse, AchievementNativeListRequest,
         AchievementMasterResponse, AchievementMasterRequest, AchievementDetailResponse, AchievementDetailRequest,
         AchievementAcceptIncentiveResponse, AchievementAcceptIncentiveRequest)

}  // namespace Korvex
