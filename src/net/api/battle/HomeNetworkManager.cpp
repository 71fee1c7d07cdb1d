/*
 * Sends the requests of the home screens and spreads each answer over the global data and the
 * hooks that home has set. Most calls pass Fetch a store function, which keeps the answer, and a
 * completion to run afterwards. Where the caller wants the answer itself, the store function calls
 * him last and Fetch gets no completion. The digest check goes directly to AppNetworkManager
 * because it has its own error path.
 */
#include "src/net/api/battle/HomeNetworkManager.h"

#include "src/data/records/RunningRoomInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/net/api/quest/EventMessages.h"

namespace Korvex {
namespace {

// A template because the region answer and the region change answer are separate types that share
// these three field names.
template <class Reply>
void KeepWeeklyRanking(const Reply& reply) {
    HomeNetworkManager::Hooks().weeklyRanking(reply.weeklyRankingInfo, reply.rankingUserInfoList, reply.myRankingInfo);
}

// The login bonus, the present count and the badge are optional, and a missing one leaves the
// stored value as it is. The other two hooks run for every answer, even with an empty list or a
// count of 0.
void KeepReward(const std::shared_ptr<RewardResponse>& reply) {
    if (reply->loginBonus) {
        HomeNetworkManager::Hooks().loginBonus(*reply);
    }
    // Tests whether a count came, not whether it is above zero, so a count of 0 still replaces the
    // old one.
    if (reply->presentNum) {
        GlobalDataManager::I()->SetUserPresentNum(*reply->presentNum);
    }
    HomeNetworkManager::Hooks().autoDistributedChallenges(reply->autoDistributedUserChallenges);
    if (reply->badge) {
        GlobalDataManager::I()->SetUserBadge(reply->badge);
    }
    HomeNetworkManager::Hooks().weeklyRankingIncentiveCount(reply->achieveWeeklyRankingIncentiveCount);
}

void KeepRegions(const UserRegionResponse& reply) {
    GlobalDataManager& data = *GlobalDataManager::I();
    data.SetupUserRegions(reply.leagueRecords);
    data.SetTargetUserModels(reply.targetUsers);
    data.SetTitleRewardModels(reply.titleRewardList);
    data.SetLeagueGroupFlowModels(reply.leagueGroupFlowList);
    data.SetServerNewsVersion(reply.latestNewsVersion);
}

}  // namespace

REGISTER(HomeNetworkManager)

HomeReplyHooks& HomeNetworkManager::Hooks() {
    // Built on the first call, so static initialisers in other source files can set hooks whatever
    // order they run in. A hook left unset throws std::bad_function_call when it is called.
    static HomeReplyHooks hooks;
    return hooks;
}

void HomeNetworkManager::RequestBattleInfo(Action onComplete) {
    const auto store = [](const auto& reply) {
        // The deck has to be stored first, since SetupMyDeckData takes no argument and works from
        // what is held.
        GlobalDataManager::I()->SetMyDeck(reply->myDeck);
        GlobalDataManager::I()->SetupMyDeckData();
    };
    Fetch(BattleInfoRequest(), store, onComplete);
}

void HomeNetworkManager::RequestEventList(ResponseCallback<EventListResponse> completeAction) {
    Request(EventListRequest(), ResetAppOnError(completeAction));
}

void HomeNetworkManager::RequestRankingList(ResponseCallback<BattleRankingListResponse> completeAction) {
    const auto store = [completeAction](const auto& reply) {
        Hooks().rankingList(reply);
        completeAction(reply);
    };
    Fetch(BattleRankingListRequest(), store, nullptr);
}

void HomeNetworkManager::RequestReward(Action onComplete) {
    // Runs before sending, so an answer without a login bonus does not leave the previous one in
    // place.
    Hooks().forgetLoginBonus();
    Fetch(RewardRequest(), KeepReward, onComplete);
}

void HomeNetworkManager::RequestBattleCheckDigest(Action onComplete, Action onError) {
    AppNetworkManager::I()->Request<BattleCheckDigestResponse>([onComplete, onError](const auto& reply) {
        if (reply->HasError()) {
            onError();
            return;
        }
        // Reached only without an error, so a failed check keeps the room known before. An answer
        // without a match still replaces it, with an absent userList.
        GlobalDataManager::I()->SetRunningRoom(std::make_shared<RunningRoomInfo>(RunningRoomInfo{
            reply->userList, reply->teamSoulList, reply->totalScore, reply->stepInCondition, reply->quickRoom}));
        GlobalDataManager::I()->SetPvpQuickRoom(reply->quickRoom);
        onComplete();
    });
}

void HomeNetworkManager::RequestUserChangeRegion(int regionId, Action onComplete) {
    const auto region = static_cast<RegionId>(regionId);
    // Choosing the selected region again sends nothing and completes within this call, so callers
    // must be ready for onComplete to run before the function returns.
    if (region == GlobalDataManager::I()->CurrentSelectedRegionId()) {
        onComplete();
        return;
    }
    const auto store = [region](const auto& reply) {
        // The selection changes only once the answer is there, together with the region's users
        // and ranking, so a failed call leaves the old region whole.
        GlobalDataManager::I()->SetCurrentSelectedRegionId(region);
        GlobalDataManager::I()->SetTargetUserModels(reply->targetUsers);
        KeepWeeklyRanking(*reply);
    };
    Fetch(UserChangeRegionRequest{.regionId = region}, store, onComplete);
}

void HomeNetworkManager::RequestHelp(ResponseCallback<BattleHelpResponse> completeAction) {
    const auto store = [completeAction](const auto& reply) {
        Hooks().helpDesk(reply);
        completeAction(reply);
    };
    Fetch(BattleHelpRequest(), store, nullptr);
}

void HomeNetworkManager::RequestFriendMatchInfo(Action onComplete) {
    const auto store = [](const auto& reply) { Hooks().friendInvitation(reply->friendInvitationStatus); };
    Fetch(BattleFriendTopRequest(), store, onComplete);
}

void HomeNetworkManager::RequestUserLeagueRecord(ResponseCallback<UserRegionResponse> onComplete) {
    const auto store = [onComplete](const auto& reply) {
        KeepRegions(*reply);
        onComplete(reply);
    };
    Fetch(UserRegionRequest(), store, nullptr);
}

// Builds on RequestUserLeagueRecord, so the region data is already stored when this callback adds
// the weekly ranking and the invitation. onComplete comes last and finds everything in place.
void HomeNetworkManager::RequestUserLeagueRecordInHomeScene(Action onComplete) {
    RequestUserLeagueRecord([onComplete](const auto& reply) {
        KeepWeeklyRanking(*reply);
        Hooks().friendInvitation(reply->friendInvitationStatus);
        onComplete();
    });
}

}  // namespace Korvex
