/*
 * Sends the challenge calls one way: the wait flag goes up, the answer is checked for an error,
 * the caches in ChallengeManager are filled, and the caller's action runs last. While the flag is
 * up, ChallengeManager refuses state changes, so each path that continues has to lower it.
 * ChallengeManager must exist when an answer arrives, as the handlers write straight into it.
 */
#include "src/outgame/social/challenges/ChallengeRequestManager.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/ChallengeNetworkManager.h"
#include "src/outgame/social/challenges/ChallengeManager.h"

namespace Korvex {

REGISTER(ChallengeRequestManager, ChallengeNetworkManager)

namespace {

/// The achievement list completes this much later, so that the game service can catch up with what it was told.
constexpr float kAchievementSettleSeconds = 1.0f;

}  // namespace

// `onComplete` is called only for an answer without an error, so handlers need not check for one
// themselves.
template <class Api, class Handler>
void ChallengeRequestManager::RequestNetworkManager(const Api& api, Handler onComplete) {
    using Reply = typename Api::Reply;
    m_IsWaitResponse = true;
    ChallengeNetworkManager::I()->Request<Reply>(api, Bind(this, [this, onComplete](std::shared_ptr<Reply> reply) {
                                                     if (reply->HasError()) {
                                                         // The flag stays set: the reset follows.
                                                         AppNetworkManager::I()->ShowAppResetPopup(reply->Error);
                                                         return;
                                                     }
                                                     // Lowered before the handler runs, so that the
                                                     // handler can request a state change or raise the
                                                     // flag again for a wait of its own.
                                                     m_IsWaitResponse = false;
                                                     onComplete(reply);
                                                 }));
}

// `state` must have an entry in m_requestFunc; ask IsNeedDownloadResponseState first, as
// RequestChangeState does.
void ChallengeRequestManager::DownloadNextStateResponse(ChallengeDirector::State state, Action onComplete) {
    (this->*m_requestFunc.at(state))(std::move(onComplete));
}

void ChallengeRequestManager::RequestChallengeTop(Action onComplete) {
    RequestNetworkManager(ChallengeMasterRequest(), [onComplete](std::shared_ptr<ChallengeMasterResponse> reply) {
        ChallengeManager::I()->SetChallengeData(std::make_shared<ChallengeCacheData>(*reply));
        onComplete();
    });
}

// Needs the challenge lists to be loaded and a challenge selected, since the id comes from the
// cache.
void ChallengeRequestManager::RequestChallengeAcceptIncentive(Action onComplete) {
    ChallengeAcceptIncentiveRequest request;
    request.userChallengeId = ChallengeManager::I()->ChallengeData()->userChallengeId;
    RequestNetworkManager(request, [onComplete](std::shared_ptr<ChallengeAcceptIncentiveResponse> reply) {
        GlobalDataManager::I()->SetUser(reply->user);
        const Ref<ChallengeManager> challenges = ChallengeManager::I();
        // The grant type and the lists are stored before `onComplete`, which enters the popup
        // state, so that state finds the new values.
        challenges->ChallengeData()->m_acceptIncentiveGrantType = reply->grantType;
        challenges->ChallengeData()->UpdateClearChallengeData(reply->updatedUserChallenge);
        // AchievementData() would create the cache just to empty it, hence the test. Clearing also
        // resets the record of the hand-over to the game services.
        if (challenges->HasAchievementData()) {
            challenges->AchievementData().ClearAchievementData();
        }
        onComplete();
    });
}

void ChallengeRequestManager::RequestAchievementNativeList(Action onComplete) {
    RequestNetworkManager(AchievementNativeListRequest(),
                          ResponseCallback<AchievementNativeListResponse>(
                              Bind(this, [this, onComplete](std::shared_ptr<AchievementNativeListResponse> reply) {
                                  const Ref<ChallengeManager> challenges = ChallengeManager::I();
                                  challenges->AchievementData().SetAchievementNativeList(reply->achievements);
                                  // The flag was lowered just before this handler ran. It goes up
                                  // again so that state changes stay refused during the delay;
                                  // DelayAction lowers it.
                                  m_IsWaitResponse = true;
                                  ApiDialogs::Current().ShowConnectingScreen();
                                  StartRoutine(DelayAction(kAchievementSettleSeconds, onComplete));
                              })));
}

// Ends the wait begun by RequestAchievementNativeList. The flag and the connecting screen are
// cleared before `onComplete`, so the action can change state at once.
Routine ChallengeRequestManager::DelayAction(float delayTime, Action onComplete) {
    co_await Seconds(delayTime);
    m_IsWaitResponse = false;
    ApiDialogs::Current().HideConnectingScreen();
    onComplete();
}

}  // namespace Korvex
