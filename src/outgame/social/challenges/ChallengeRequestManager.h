#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/outgame/social/challenges/ChallengeDirector.h"

namespace Korvex {

/// Sends the challenge scene's calls and fills its caches. An error resets the app with the server's own code.
class ChallengeRequestManager : public SingletonComponent<ChallengeRequestManager> {
public:
    /// True from sending until the answer has been handled.
    bool IsWaitResponse() const { return m_IsWaitResponse; }

    /// Whether the scene must download something before it enters that state.
    bool IsNeedDownloadResponseState(ChallengeDirector::State state) const { return m_requestFunc.contains(state); }
    void DownloadNextStateResponse(ChallengeDirector::State state, Action onComplete);

    void RequestChallengeTop(Action onComplete);
    void RequestChallengeAcceptIncentive(Action onComplete);
    /// Completes a second after the answer, so that the game service can catch up.
    void RequestAchievementNativeList(Action onComplete);

private:
    using RequestFunc = void (ChallengeRequestManager::*)(Action);

    template <class Api, class Handler>
    void RequestNetworkManager(const Api& api, Handler onComplete);
    Routine DelayAction(float delayTime, Action onComplete);

    bool m_IsWaitResponse = false;
    OrderedMap<ChallengeDirector::State, RequestFunc> m_requestFunc = {
        {ChallengeDirector::State::ChallengeAcceptIncentivePopup,
         &ChallengeRequestManager::RequestChallengeAcceptIncentive}};

    REFLECT(ChallengeRequestManager, Component)
};

}  // namespace Korvex
