#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/social/FriendMessages.h"

namespace Korvex {

/// What the friend and message screens show. Not built yet.
class FriendManager : public SingletonComponent<FriendManager> {
public:
    void SetFriendInfo(std::shared_ptr<FriendInfoResponse> reply) { Engine::Unimplemented(); }
    void SetupUserList(const FriendListBaseResponse& reply, bool isClear) { Engine::Unimplemented(); }
    void SetupFollowList(const FriendListBaseResponse& reply, bool isClear) { Engine::Unimplemented(); }
    void SetupFollowerList(const FriendListBaseResponse& reply, bool isClear) { Engine::Unimplemented(); }
    void SetupMessageList(const MessageListResponse& reply) { Engine::Unimplemented(); }
    void SetupMessageDetail(const MessageDetailResponse& reply) { Engine::Unimplemented(); }
    void AddMessageDetail(const MessageDetailResponse& reply) { Engine::Unimplemented(); }
    void InsertMessageDetail(const MessageDetailModel& message) { Engine::Unimplemented(); }

    uint32_t GetSelectMessageTargetUserId() const {
        Engine::Unimplemented();
        return 0;
    }
    int GetNextMessageDetailIndex() const {
        Engine::Unimplemented();
        return 0;
    }
    bool IsApproveMessageFlag() const {
        Engine::Unimplemented();
        return false;
    }
};

}  // namespace Korvex
