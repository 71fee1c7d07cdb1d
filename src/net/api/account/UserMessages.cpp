/*
 * Registers the profile and account messages of the header with the reflection system. Each
 * request stands beside its response, thirteen pairs in all, and a message added to the header
 * needs its entry in this list too.
 */
#include "src/net/api/account/UserMessages.h"

namespace Korvex {

REGISTER(UserNameChangeResponse, UserNameChangeRequest, UserTeamNameChangeResponse, UserTeamNameChangeRequest,
         UserCommentChangeResponse, UserCommentChangeRequest, UserTeamChangeResponse, UserTeamChangeRequest,
         UserSelectTeamListResponse, UserSelectTeamListRequest, UserBirthdayResponse, UserBirthdayRequest,
         UserSetPasswordResponse, UserSetPasswordRequest, UserResetPasswordResponse, UserResetPasswordRequest,
         UserSetStopperResponse, UserSetStopperRequest, UserResetStopperResponse, UserResetStopperRequest,
         UserAddPackMaxNumResponse, UserAddPackMaxNumRequest, UseRefreshIntervalItemResponse,
         UseRefreshIntervalItemRequest, UserFriendMatchAliveResponse, UserFriendMatchAliveRequest)

}  // namespace Korvex
