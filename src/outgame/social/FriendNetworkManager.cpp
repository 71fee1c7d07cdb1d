/*
 * Sends the friend and message requests and stores list, info and message replies in
 * `FriendManager`, where the screens can read them once `completeAction` runs. Plain calls give
 * `Fetch` a request and a store step; follow, unfollow, follower removal and the level search go
 * through `FetchGuarded`, which shares one flag among them. Sending a message goes through
 * `Request` instead, because its caller handles refusals and errors through `errorAction`.
 */
#include "src/outgame/social/FriendNetworkManager.h"

#include "src/core/time/TimeManager.h"
#include "src/data/AppClock.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/RequestId.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/FriendManager.h"

namespace Korvex {

REGISTER(FriendNetworkManager)

namespace {

// The result is used without a null test, so the friend manager has to exist when a request that
// needs it starts and when its reply is stored.
Ref<FriendManager> Friends() {
    return FriendManager::I();
}

/// Why a message may not be sent.
std::string RefusalText(FriendHelper::MessageError error) {
    switch (error) {
        case FriendHelper::MessageError::Empty: return "空文字は送信できません";
        case FriendHelper::MessageError::MaxChar:
            return Format("{0}文字以上は送信できません", FriendHelper::MAX_CHARA_LIMIT);
        case FriendHelper::MessageError::MaxLine:
            return Format("{0}以上の改行は送信できません", FriendHelper::MAX_LINE_LIMIT);
        default: return "無効な入力です";
    }
}

}  // namespace

template <class Api, class Store>
void FriendNetworkManager::FetchGuarded(const Api& api, Store store, Action completeAction) {
    // A call made while the guard is shut is dropped, not queued: its `completeAction` never runs,
    // so a caller must not wait for it.
    if (!m_IsRequest) {
        return;
    }
    m_IsRequest = false;
    // An error resets the app and leaves the guard shut; the new scene brings a new wrapper.
    Fetch(api, store, Bind(this, [this, completeAction] {
              // The guard opens after `completeAction`, so a guarded request started inside that
              // callback is dropped too, unless the callback first opens the guard through
              // `SetIsRequest`.
              completeAction();
              m_IsRequest = true;
          }));
}

void FriendNetworkManager::RequestFriendInfo(Action completeAction) {
    Fetch(
        FriendInfoRequest(), [](std::shared_ptr<FriendInfoResponse> reply) { Friends()->SetFriendInfo(reply); },
        completeAction);
}

void FriendNetworkManager::RequestFriendFollowList(bool isClear, int page, Action completeAction) {
    FriendFollowListRequest request;
    request.page = page;
    // The same store step serves first and later pages: `isClear` true replaces the list, false
    // appends to it.
    Fetch(
        request,
        [isClear](std::shared_ptr<FriendFollowListResponse> reply) { Friends()->SetupFollowList(*reply, isClear); },
        completeAction);
}

void FriendNetworkManager::RequestFriendFollowerList(bool isClear, int page, Action completeAction) {
    FriendFollowerListRequest request;
    request.page = page;
    Fetch(
        request,
        [isClear](std::shared_ptr<FriendFollowerListResponse> reply) { Friends()->SetupFollowerList(*reply, isClear); },
        completeAction);
}

void FriendNetworkManager::RequestFriendSearchByUserName(bool isClear, int page, const std::string& userName,
                                                         Action completeAction) {
    FriendSearchByUserNameRequest request;
    request.page = page;
    request.userName = userName;
    Fetch(
        request,
        [isClear](std::shared_ptr<FriendSearchByUserNameResponse> reply) { Friends()->SetupUserList(*reply, isClear); },
        completeAction);
}

void FriendNetworkManager::RequestFriendFollow(uint32_t toUserId, Action completeAction) {
    FriendFollowRequest request;
    request.toUserId = toUserId;
    // The store step is empty, so the flags and counts in `FriendManager` stay as they are until
    // its own follow methods are called. The same holds for unfollowing and for removing a
    // follower.
    FetchGuarded(request, [](std::shared_ptr<FriendFollowResponse>) {}, completeAction);
}

void FriendNetworkManager::RequestFriendUnFollow(uint32_t toUserId, Action completeAction) {
    FriendUnFollowRequest request;
    request.toUserId = toUserId;
    FetchGuarded(request, [](std::shared_ptr<FriendUnFollowResponse>) {}, completeAction);
}

void FriendNetworkManager::RequestFriendRemoveFollower(uint32_t toUserId, Action completeAction) {
    FriendRemoveFollowerRequest request;
    request.toUserId = toUserId;
    FetchGuarded(request, [](std::shared_ptr<FriendRemoveFollowerResponse>) {}, completeAction);
}

void FriendNetworkManager::RequestFriendSearchByLevel(bool isClear, int page, Action completeAction) {
    FriendSearchByLevelRequest request;
    request.page = page;
    FetchGuarded(
        request,
        [isClear](std::shared_ptr<FriendSearchByLevelResponse> reply) { Friends()->SetupUserList(*reply, isClear); },
        completeAction);
}

void FriendNetworkManager::RequestMessageList(Action completeAction) {
    Fetch(
        MessageListRequest(), [](std::shared_ptr<MessageListResponse> reply) { Friends()->SetupMessageList(*reply); },
        completeAction);
}

void FriendNetworkManager::RequestApproveMessage(Action completeAction) {
    // An approval already given completes at once, within the caller's own call and without a
    // request.
    if (Friends()->IsApproveMessageFlag()) {
        completeAction();
        return;
    }
    Fetch(
        UserApproveMessageRequest(),
        [](std::shared_ptr<UserApproveMessageResponse>) {
            // The local user record is marked in the store step, so `completeAction` already finds
            // the new status.
            if (const auto& user = GlobalDataManager::I()->User()) {
                user->messageStatus = 1;
            }
        },
        completeAction);
}

void FriendNetworkManager::RequestMessageDetail(Action completeAction) {
    MessageDetailRequest request;
    request.tuid = Friends()->GetSelectMessageTargetUserId();
    request.offset = 0;
    Fetch(
        request, [](std::shared_ptr<MessageDetailResponse> reply) { Friends()->SetupMessageDetail(*reply); },
        completeAction);
}

void FriendNetworkManager::RequestAddMessageDetail(Action completeAction) {
    MessageDetailRequest request;
    request.tuid = Friends()->GetSelectMessageTargetUserId();
    // The offset is the number of messages held, including one just sent: after 20 loaded and 1
    // sent, the next page starts at 21.
    request.offset = Friends()->GetNextMessageDetailIndex();
    Fetch(
        request, [](std::shared_ptr<MessageDetailResponse> reply) { Friends()->AddMessageDetail(*reply); },
        completeAction);
}

void FriendNetworkManager::RequestMessageSend(const std::string& message, Action completeAction, Action errorAction) {
    // The check comes before the request is built, so a refused text sends nothing, and
    // `errorAction` waits until the dialog calls back.
    if (const auto error = FriendHelper::CheckMessageValidation(message); error != FriendHelper::MessageError::None) {
        ApiDialogs::Current().ShowErrorDialog(RefusalText(error), false, [errorAction](bool) { errorAction(); });
        return;
    }
    MessageSendMessageRequest request;
    request.tuid = Friends()->GetSelectMessageTargetUserId();
    request.m = message;
    request.requestId = Network::NewRequestId();
    // Kept from the moment of sending, so `sent.t` names the user the request went to even if the
    // selection changes before the reply.
    const uint32_t partner = request.tuid;
    Request<MessageSendMessageResponse>(
        request, [message, partner, completeAction, errorAction](std::shared_ptr<MessageSendMessageResponse> reply) {
            if (reply->HasError()) {
                errorAction();
                return;
            }
            // The message is rebuilt from local values, namely the typed text, the user's id (0
            // without a user) and the server clock, so that it can be shown without loading the
            // thread again.
            MessageDetailModel sent;
            sent.m = message;
            sent.t = partner;
            const auto& user = GlobalDataManager::I()->User();
            sent.f = user ? user->id : 0;
            sent.ts = AppClock::ServerNow();
            Friends()->InsertMessageDetail(sent);
            completeAction();
        });
}

}  // namespace Korvex
