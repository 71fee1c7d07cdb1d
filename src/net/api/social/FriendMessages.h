/*
 * Describes the calls for following users, listing and searching them, and exchanging messages, as
 * plain records with no logic beyond a few small helpers. A request derives from Network::Api,
 * carries the server path in EntryPoint and names in Reply the record that answers it. Every field
 * that a record declares is listed again in REFLECT_RECORD, whose second argument is the base
 * record, or void where there is none. The user lists share FriendListBaseResponse, and calls such
 * as follow or send answer with a record that adds nothing to Network::Response.
 */
#pragma once

#include <algorithm>

#include "engine/base/DateTime.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Following other users and writing to them.
namespace Korvex {

struct FriendPagingModel {
    int p = 0;   ///< this page
    int mp = 0;  ///< the last page
    int c = 0;   ///< users in the whole list

    REFLECT_RECORD(FriendPagingModel, void, p, mp, c)
};

/// One thread of messages.
struct MessageListModel {
    // Starts as null, so a thread has to be checked for its user before the user is read.
    std::shared_ptr<TargetUserModel> user;
    bool manageFlag = false;  ///< a thread from the operators
    std::string m;            ///< last message
    int ur = 0;               ///< unread messages
    Engine::DateTime ts;

    REFLECT_RECORD(MessageListModel, void, user, manageFlag, m, ur, ts)
};

struct MessageDetailModel {
    std::string m;   ///< text
    uint32_t t = 0;  ///< receiver
    uint32_t f = 0;  ///< sender
    Engine::DateTime ts;

    REFLECT_RECORD(MessageDetailModel, void, m, t, f, ts)
};

// Progress of an invitation campaign: inviteCount is held next to its limit maxCount, and nothing
// here clamps one to the other.
struct FriendInvitationStatusModel {
    int id = 0;
    std::string imagePath;
    int inviteCount = 0;
    int maxCount = 0;
    std::string helpTitle;
    std::string helpPath;
    // Both times are raw integers, unlike the DateTime fields of the message records, so a reader
    // has to convert them itself.
    int64_t startAt = 0;
    int64_t endAt = 0;

    // Plain joining without checks: the path "invite" gives "/help/invite", an empty one gives
    // "/help/", and a leading slash in helpPath would be doubled.
    std::string helpUrl() const { return "/help/" + helpPath; }

    REFLECT_RECORD(FriendInvitationStatusModel, void, id, imagePath, inviteCount, maxCount, helpTitle, helpPath,
                   startAt, endAt)
};

// Common shape of the follow, follower and search answers, so one list view can read them through
// this base.
struct FriendListBaseResponse : Network::Response {
    std::vector<std::shared_ptr<FriendUserModel>> friends;
    // Null until an answer fills it, so code that turns pages must allow for a missing value.
    std::shared_ptr<FriendPagingModel> paging;

    REFLECT_RECORD(FriendListBaseResponse, Network::Response, friends, paging)
};

struct FriendInfoResponse : Network::Response {
    int followCount = 0;
    int followerCount = 0;
    int followMax = 0;
    int followerMax = 0;

    // Never shows more than the limit: 105 followed with a limit of 100 gives 100. While followMax
    // still has its default of 0, the result is 0 whatever the count is.
    int followSafeCount() const { return std::min(followCount, followMax); }
    int followerSafeCount() const { return std::min(followerCount, followerMax); }

    REFLECT_RECORD(FriendInfoResponse, Network::Response, followCount, followerCount, followMax, followerMax)
};

struct FriendInfoRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/info"};
    using Reply = FriendInfoResponse;

    REFLECT_RECORD(FriendInfoRequest, Network::Api)
};

// Adds no fields, but gives the call a reply type of its own, which keeps it distinct from the
// other lists at compile time.
struct FriendFollowListResponse : FriendListBaseResponse {
    REFLECT_RECORD(FriendFollowListResponse, FriendListBaseResponse)
};

struct FriendFollowListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/follow-list"};
    using Reply = FriendFollowListResponse;

    int page = 0;

    REFLECT_RECORD(FriendFollowListRequest, Network::Api, page)
};

struct FriendFollowerListResponse : FriendListBaseResponse {
    REFLECT_RECORD(FriendFollowerListResponse, FriendListBaseResponse)
};

struct FriendFollowerListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/follower-list"};
    using Reply = FriendFollowerListResponse;

    int page = 0;

    REFLECT_RECORD(FriendFollowerListRequest, Network::Api, page)
};

struct FriendSearchByLevelResponse : FriendListBaseResponse {
    REFLECT_RECORD(FriendSearchByLevelResponse, FriendListBaseResponse)
};

// The page is the only field declared here; the level to search by is not part of the request.
struct FriendSearchByLevelRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/search-by-level"};
    using Reply = FriendSearchByLevelResponse;

    int page = 0;

    REFLECT_RECORD(FriendSearchByLevelRequest, Network::Api, page)
};

struct FriendSearchByUserNameResponse : FriendListBaseResponse {
    REFLECT_RECORD(FriendSearchByUserNameResponse, FriendListBaseResponse)
};

struct FriendSearchByUserNameRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/search-by-user-name"};
    using Reply = FriendSearchByUserNameResponse;

    int page = 0;
    // Has to be repeated with each page, because the page number alone does not say which search
    // it belongs to.
    std::string userName;

    REFLECT_RECORD(FriendSearchByUserNameRequest, Network::Api, page, userName)
};

// Tells the caller no more than the base response does, so the outcome is read from its error
// code.
struct FriendFollowResponse : Network::Response {
    REFLECT_RECORD(FriendFollowResponse, Network::Response)
};

struct FriendFollowRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/follow"};
    using Reply = FriendFollowResponse;

    uint32_t toUserId = 0;

    REFLECT_RECORD(FriendFollowRequest, Network::Api, toUserId)
};

struct FriendUnFollowResponse : Network::Response {
    REFLECT_RECORD(FriendUnFollowResponse, Network::Response)
};

struct FriendUnFollowRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/unfollow"};
    using Reply = FriendUnFollowResponse;

    uint32_t toUserId = 0;

    REFLECT_RECORD(FriendUnFollowRequest, Network::Api, toUserId)
};

// Removing a follower is the reverse direction of unfollowing: here toUserId is the one who
// follows, there the one who is followed.
struct FriendRemoveFollowerResponse : Network::Response {
    REFLECT_RECORD(FriendRemoveFollowerResponse, Network::Response)
};

struct FriendRemoveFollowerRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/friend/remove-follower"};
    using Reply = FriendRemoveFollowerResponse;

    uint32_t toUserId = 0;

    REFLECT_RECORD(FriendRemoveFollowerRequest, Network::Api, toUserId)
};

struct MessageListResponse : Network::Response {
    std::vector<MessageListModel> messageList;

    REFLECT_RECORD(MessageListResponse, Network::Response, messageList)
};

struct MessageListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/message/list"};
    using Reply = MessageListResponse;

    REFLECT_RECORD(MessageListRequest, Network::Api)
};

// One portion of a thread. The caller keeps asking with a larger offset until endFlag is set.
struct MessageDetailResponse : Network::Response {
    std::vector<MessageDetailModel> message;
    bool endFlag = false;  ///< no older messages

    REFLECT_RECORD(MessageDetailResponse, Network::Response, message, endFlag)
};

struct MessageDetailRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/message/detail"};
    using Reply = MessageDetailResponse;

    uint32_t tuid = 0;  ///< the partner
    // Counts messages, not pages: after portions of 20 and 15 the next request carries 35.
    int offset = 0;     ///< messages already loaded

    REFLECT_RECORD(MessageDetailRequest, Network::Api, tuid, offset)
};

struct MessageSendMessageResponse : Network::Response {
    REFLECT_RECORD(MessageSendMessageResponse, Network::Response)
};

struct MessageSendMessageRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/message/send-message"};
    using Reply = MessageSendMessageResponse;

    // Names the user who is written to, as in MessageDetailRequest; the sender is not a field of
    // the request.
    uint32_t tuid = 0;
    std::string m;
    /// Made afresh for each message that the user sends, and sent again as it is by the retry after a lost answer,
    /// so that the server delivers the message once. Empty: every call is a message.
    std::string requestId;

    REFLECT_RECORD(MessageSendMessageRequest, Network::Api, tuid, m, requestId)
};

struct UserApproveMessageResponse : Network::Response {
    REFLECT_RECORD(UserApproveMessageResponse, Network::Response)
};

struct UserApproveMessageRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/approve-message"};
    using Reply = UserApproveMessageResponse;

    REFLECT_RECORD(UserApproveMessageRequest, Network::Api)
};

}  // namespace Korvex
