/*
 * Registers the friend and message records in a single list, starting with the shared models and
 * the base response.
 */
#include "src/net/api/social/FriendMessages.h"

namespace Korvex {

// FriendListBaseResponse has no request beside it; the other responses are each followed by their
// own, so add new endpoints as such pairs.
REGISTER(FriendPagingModel, MessageListModel, MessageDetailModel, FriendInvitationStatusModel, FriendListBaseResponse,
         FriendInfoResponse, FriendInfoRequest, FriendFollowListResponse, FriendFollowListRequest,
         FriendFollowerListResponse, FriendFollowerListRequest, FriendSearchByLevelResponse, FriendSearchByLevelRequest,
         FriendSearchByUserNameResponse, FriendSearchByUserNameRequest, FriendFollowResponse, FriendFollowRequest,
         FriendUnFollowResponse, FriendUnFollowRequest, FriendRemoveFollowerResponse, FriendRemoveFollowerRequest,
         MessageListResponse, MessageListRequest, MessageDetailResponse, MessageDetailRequest,
         MessageSendMessageResponse, MessageSendMessageRequest, UserApproveMessageResponse, UserApproveMessageRequest)

}  // namespace Korvex
