#pragma once

#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/social/FriendMessages.h"

namespace Korvex {

/// What the friend and message screens show, while one of them is open: the friend counts and limits, the users of
/// the list screen now open with their paging, the message threads the player may see and the loaded messages of the
/// selected one, newest first. Nothing of it is kept on the device.
class FriendManager : public SingletonComponent<FriendManager> {
public:
    using UserPtr = std::shared_ptr<FriendUserModel>;

    const std::shared_ptr<FriendInfoResponse>& FriendInfo() const { return m_friendInfo; }
    void SetFriendInfo(std::shared_ptr<FriendInfoResponse> reply) { m_friendInfo = std::move(reply); }
    const std::vector<UserPtr>& UserList() const { return m_userList; }
    const std::shared_ptr<FriendPagingModel>& Paging() const { return m_paging; }

    void SetupUserList(const FriendListBaseResponse& reply, bool isClear);
    /// The users of a screen that pages nothing itself: the paging stays as it is.
    void SetupUserList(const std::vector<UserPtr>& users, bool isClear);
    void SetupFollowList(const FriendListBaseResponse& reply, bool isClear);
    void SetupFollowerList(const FriendListBaseResponse& reply, bool isClear);

    void FollowUser(uint32_t userId);
    void UnFollowUser(uint32_t userId);
    void UnFollowerUser(uint32_t userId);
    /// Every listed entry of the user, however many, and the count once.
    void FollowHistoryUser(uint32_t userId, bool isFollow);
    void FollowerHistoryUser(uint32_t userId);

    const std::vector<MessageListModel>& messageListArray() const { return m_messageListArray; }
    bool IsApproveMessageFlag() const;
    /// Keeps the threads the player may see: a player under thirteen, or without a birthday, sees only the
    /// management's.
    void SetupMessageList(const MessageListResponse& reply);
    void SelectMessageTargetUser(int index);
    const MessageListModel* GetSelectMessageTargetUser() const;
    /// 1 for a management thread, else the other user's id.
    uint32_t GetSelectMessageTargetUserId() const;
    const std::vector<MessageDetailModel>& messageDetailModel() const { return m_messageDetailModel; }
    bool IsEndMessageFlag() const { return m_isEndMessageFlag; }
    /// Opens the selected thread: its unread messages come off the badge, which stops at 0.
    void SetupMessageDetail(const MessageDetailResponse& reply);
    /// An older page after the loaded messages.
    void AddMessageDetail(const MessageDetailResponse& reply);
    /// A message just sent, as the newest; the thread shows it as its last.
    void InsertMessageDetail(const MessageDetailModel& message);
    int GetNextMessageDetailIndex() const { return static_cast<int>(m_messageDetailModel.size()); }

    /// The management's side of the messages.
    static constexpr uint32_t kManagementUserId = 1;

private:
    template <class Apply>
    void ForEachListed(uint32_t userId, bool first, Apply apply);
    void MoveFollowCount(int by);
    void MoveFollowerCount(int by);

    std::vector<UserPtr> m_userList;
    std::shared_ptr<FriendPagingModel> m_paging;
    std::vector<MessageListModel> m_messageListArray;
    int m_currentMessageTargetUser = -1;
    std::vector<MessageDetailModel> m_messageDetailModel;
    bool m_isEndMessageFlag = false;
    std::shared_ptr<FriendInfoResponse> m_friendInfo;

    REFLECT(FriendManager, Component)
};

}  // namespace Korvex
