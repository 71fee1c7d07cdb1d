#pragma once

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The calls of the friend and message screens. Replies go to FriendManager before `completeAction` runs; an error
/// resets the app.
class FriendNetworkManager : public SingletonComponent<FriendNetworkManager>, public RequestForwarder {
public:
    /// True when a guarded request may start.
    bool IsRequest() const { return m_IsRequest; }
    void SetIsRequest(bool value) { m_IsRequest = value; }

    void RequestFriendInfo(Action completeAction);
    void RequestFriendFollowList(bool isClear, int page, Action completeAction);
    void RequestFriendFollowerList(bool isClear, int page, Action completeAction);
    void RequestFriendSearchByUserName(bool isClear, int page, const std::string& userName, Action completeAction);

    /// These four are guarded: while one is under way, the others do nothing at all.
    void RequestFriendFollow(uint32_t toUserId, Action completeAction);
    void RequestFriendUnFollow(uint32_t toUserId, Action completeAction);
    void RequestFriendRemoveFollower(uint32_t toUserId, Action completeAction);
    void RequestFriendSearchByLevel(bool isClear, int page, Action completeAction);

    void RequestMessageList(Action completeAction);
    void RequestApproveMessage(Action completeAction);
    void RequestMessageDetail(Action completeAction);
    void RequestAddMessageDetail(Action completeAction);
    /// A text that may not be sent, or an error, ends in `errorAction` rather than a reset.
    void RequestMessageSend(const std::string& message, Action completeAction, Action errorAction);

private:
    template <class Api, class Store>
    void FetchGuarded(const Api& api, Store store, Action completeAction);

    bool m_IsRequest = true;

    REFLECT(FriendNetworkManager, Component)
};

}  // namespace Korvex
