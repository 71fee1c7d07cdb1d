/*
 * Holds the state behind the friend and message screens, which replies replace or extend. A list
 * reply fills one shared user list and its paging; the follow methods then adjust flags in that
 * list and counts in the friend info without a new fetch. Messages need an order of calls: the
 * thread list is stored, an index into it is selected, and the detail methods then work on that
 * index.
 */
#include "src/outgame/social/FriendManager.h"

#include <algorithm>

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(FriendManager)

void FriendManager::SetupUserList(const FriendListBaseResponse& reply, bool isClear) {
    SetupUserList(reply.friends, isClear);
    m_paging = reply.paging;
}

// With `isClear` false the users are appended, so page 2 lands behind page 1. Duplicates are not
// removed, so one user can stand in the list more than once.
void FriendManager::SetupUserList(const std::vector<UserPtr>& users, bool isClear) {
    if (isClear) m_userList.clear();
    m_userList.insert(m_userList.end(), users.begin(), users.end());
}

void FriendManager::SetupFollowList(const FriendListBaseResponse& reply, bool isClear) {
    SetupUserList(reply, isClear);
    // The count comes from the paging, as the list may hold only some pages. Without paging or
    // friend info the old count stays.
    if (m_friendInfo && reply.paging) m_friendInfo->followCount = reply.paging->c;
}

void FriendManager::SetupFollowerList(const FriendListBaseResponse& reply, bool isClear) {
    SetupUserList(reply, isClear);
    if (m_friendInfo && reply.paging) m_friendInfo->followerCount = reply.paging->c;
}

// Entries are shared pointers, so `apply` changes the record that other holders of the pointer
// see. `first` ends the walk at the first match; null entries are skipped.
template <class Apply>
void FriendManager::ForEachListed(uint32_t userId, bool first, Apply apply) {
    for (const UserPtr& user : m_userList) {
        if (!user || user->id != userId) continue;
        apply(*user);
        if (first) return;
    }
}

void FriendManager::MoveFollowCount(int by) {
    if (m_friendInfo) m_friendInfo->followCount += by;
}

void FriendManager::MoveFollowerCount(int by) {
    if (m_friendInfo) m_friendInfo->followerCount += by;
}

void FriendManager::FollowUser(uint32_t userId) {
    ForEachListed(userId, true, [](FriendUserModel& user) { user.follow = true; });
    // The count moves even when the user is not in the loaded list, so this is to be called once
    // for each follow.
    MoveFollowCount(1);
}

void FriendManager::UnFollowUser(uint32_t userId) {
    ForEachListed(userId, true, [](FriendUserModel& user) { user.follow = false; });
    MoveFollowCount(-1);
}

void FriendManager::UnFollowerUser(uint32_t userId) {
    ForEachListed(userId, true, [](FriendUserModel& user) { user.follower = false; });
    MoveFollowerCount(-1);
}

void FriendManager::FollowHistoryUser(uint32_t userId, bool isFollow) {
    ForEachListed(userId, false, [isFollow](FriendUserModel& user) { user.follow = isFollow; });
    MoveFollowCount(isFollow ? 1 : -1);
}

void FriendManager::FollowerHistoryUser(uint32_t userId) {
    ForEachListed(userId, false, [](FriendUserModel& user) { user.follower = false; });
    MoveFollowerCount(-1);
}

bool FriendManager::IsApproveMessageFlag() const {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() && data->User()->IsApproveMessage();
}

void FriendManager::SetupMessageList(const MessageListResponse& reply) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Without a user there is no birthday either: the young player's rule holds.
    const bool young = !data || !data->User() || data->User()->isLessThanThirteen();
    m_messageListArray.clear();
    for (const MessageListModel& thread : reply.messageList) {
        if (!young || thread.manageFlag) m_messageListArray.push_back(thread);
    }
    // The old index would point into the former threads, so the selection is dropped and has to be
    // made again.
    m_currentMessageTargetUser = -1;
}

void FriendManager::SelectMessageTargetUser(int index) {
    // With 3 threads, 0 to 2 are kept, while -1 and 3 both become -1. The other methods index the
    // vector on the strength of this, testing only for a negative value.
    m_currentMessageTargetUser = index >= 0 && index < static_cast<int>(m_messageListArray.size()) ? index : -1;
}

const MessageListModel* FriendManager::GetSelectMessageTargetUser() const {
    return m_currentMessageTargetUser < 0 ? nullptr
                                          : &m_messageListArray[static_cast<size_t>(m_currentMessageTargetUser)];
}

uint32_t FriendManager::GetSelectMessageTargetUserId() const {
    const MessageListModel* thread = GetSelectMessageTargetUser();
    if (!thread) return 0;
    if (thread->manageFlag) return kManagementUserId;
    return thread->user ? thread->user->id : 0;
}

void FriendManager::SetupMessageDetail(const MessageDetailResponse& reply) {
    if (m_currentMessageTargetUser >= 0) {
        MessageListModel& thread = m_messageListArray[static_cast<size_t>(m_currentMessageTargetUser)];
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        if (thread.ur > 0 && data && data->User() && data->User()->badge) {
            // The badge is copied, changed and handed back, so the record already shared is not
            // altered in place. With 5 on the badge and 3 unread here it becomes 2; with 2 and 3
            // it becomes 0.
            auto badge = std::make_shared<UserBadgeModel>(*data->User()->badge);
            if (badge->message > 0) {
                // The badge counts what is still unread: it never goes below nothing.
                badge->message = static_cast<int16_t>(std::max(0, badge->message - thread.ur));
                data->SetUserBadge(badge);
            }
        }
        // Zeroed after the subtraction, so that opening the thread again takes nothing more off
        // the badge.
        thread.ur = 0;
    }
    m_messageDetailModel = reply.message;
    m_isEndMessageFlag = reply.endFlag;
}

void FriendManager::AddMessageDetail(const MessageDetailResponse& reply) {
    m_messageDetailModel.insert(m_messageDetailModel.end(), reply.message.begin(), reply.message.end());
    m_isEndMessageFlag = reply.endFlag;
}

void FriendManager::InsertMessageDetail(const MessageDetailModel& message) {
    m_messageDetailModel.insert(m_messageDetailModel.begin(), message);
    if (m_currentMessageTargetUser >= 0) {
        MessageListModel& thread = m_messageListArray[static_cast<size_t>(m_currentMessageTargetUser)];
        thread.m = message.m;
        thread.ts = message.ts;
    }
}

}  // namespace Korvex
