#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

struct BattleHelpResponse;
struct BattleRankingListResponse;
struct EventListResponse;
struct FriendInvitationStatusModel;
struct RewardResponse;
struct UserChallengeDataModel;
struct UserRegionResponse;
struct WeeklyRankingInfoModel;
struct WeeklyRankingUserInfoModel;

/// Where the home screens keep what these calls answer, beside the state holder. Home sets each hook from a static
/// initialiser of its own, so that the network layer names nothing of it; a reply calls them in the order it is read.
struct HomeReplyHooks {
    /// A reward reply that brings a login bonus.
    std::function<void(const RewardResponse& reply)> loginBonus;
    /// Before a reward call: the login bonus shown is the next reply's.
    std::function<void()> forgetLoginBonus;
    std::function<void(const std::vector<UserChallengeDataModel>& challenges)> autoDistributedChallenges;
    std::function<void(int count)> weeklyRankingIncentiveCount;
    /// A ranking's period, its entries and the user's own.
    std::function<void(std::shared_ptr<WeeklyRankingInfoModel> period,
                       const std::vector<WeeklyRankingUserInfoModel>& entries,
                       std::shared_ptr<WeeklyRankingUserInfoModel> ownEntry)>
        weeklyRanking;
    std::function<void(std::shared_ptr<BattleRankingListResponse> reply)> rankingList;
    std::function<void(std::shared_ptr<BattleHelpResponse> reply)> helpDesk;
    std::function<void(std::shared_ptr<FriendInvitationStatusModel> status)> friendInvitation;
};

/// The calls of the home scene and the league screens. Replies go to the state holder and to home's hooks before
/// the callback runs; an error resets the app, unless the call takes an `onError`.
class HomeNetworkManager : public SingletonComponent<HomeNetworkManager>, public RequestForwarder {
public:
    /// A request marked as a stub is dropped, and never answered.
    template <class T, Network::ApiRequest Api>
    void Request(const Api& api, ResponseCallback<T> onComplete) {
        if (!Api::EntryPoint.isStub) {
            RequestForwarder::Request(api, std::move(onComplete));
        }
    }

    void RequestBattleInfo(Action onComplete);
    void RequestEventList(ResponseCallback<EventListResponse> completeAction);
    void RequestRankingList(ResponseCallback<BattleRankingListResponse> completeAction);
    void RequestReward(Action onComplete);
    void RequestBattleCheckDigest(Action onComplete, Action onError);
    /// Completes at once for the region that is selected already.
    void RequestUserChangeRegion(int regionId, Action onComplete);
    void RequestHelp(ResponseCallback<BattleHelpResponse> completeAction);
    void RequestFriendMatchInfo(Action onComplete);
    void RequestUserLeagueRecord(ResponseCallback<UserRegionResponse> onComplete);
    void RequestUserLeagueRecordInHomeScene(Action onComplete);

    static HomeReplyHooks& Hooks();

    REFLECT(HomeNetworkManager, Component)
};

}  // namespace Korvex
