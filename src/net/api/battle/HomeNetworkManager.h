#pragma once

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

struct BattleHelpResponse;
struct BattleRankingListResponse;
struct EventListResponse;
struct UserRegionResponse;

/// The calls of the home scene and the league screens. Replies go to the state holder and to HomeManager before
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

    REFLECT(HomeNetworkManager, Component)
};

}  // namespace Korvex
