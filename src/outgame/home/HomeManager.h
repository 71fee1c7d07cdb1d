#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/EventRecords.h"
#include "src/net/api/battle/LeagueMessages.h"

namespace Korvex {

/// What the home scene's screens show. Not built yet.
class HomeManager : public SingletonComponent<HomeManager> {
public:
    void SetRankingList(std::shared_ptr<BattleRankingListResponse> reply) { Engine::Unimplemented(); }
    void SetHelpDeskData(std::shared_ptr<BattleHelpResponse> reply) { Engine::Unimplemented(); }
    void SetFriendInvitationStatus(std::shared_ptr<FriendInvitationStatusModel> status) { Engine::Unimplemented(); }
    void SetAutoDistributedUserChallenges(const std::vector<UserChallengeDataModel>& list) { Engine::Unimplemented(); }
    void SetAchieveWeeklyRankingIncentiveCount(int count) { Engine::Unimplemented(); }
    void SetWeeklyRanking(std::shared_ptr<WeeklyRankingInfoModel> period,
                          const std::vector<WeeklyRankingUserInfoModel>& entries,
                          std::shared_ptr<WeeklyRankingUserInfoModel> ownEntry) {
        Engine::Unimplemented();
    }
};

}  // namespace Korvex
