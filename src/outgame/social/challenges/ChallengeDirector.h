#pragma once

#include <memory>

#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

/// The states of the challenge scene. The achievement detail, history and reward states and the update have no
/// state of their own: a request for one has nothing to enter.
NAMED_ENUM(ChallengeDirectorState, int, Init = 0, Top = 1, ChallengingInfo = 2, ChallengeAcceptIncentivePopup = 3,
           AchievementLogin = 4, AchievementDetail = 5, AchievementHistory = 6, AchievementAcceptIncentivePopup = 7,
           ChallengeUpdate = 8, Close = 9)

/// Runs the challenge scene, which `ChallengeManager` moves from state to state.
class ChallengeDirector final : public TypedDirector<ChallengeDirectorState> {
public:
    using State = ChallengeDirectorState;

    void Initialize() override;
    void AddState(State state, std::shared_ptr<StateBase> flow) {
        TypedDirector<State>::AddState(state, std::move(flow));
    }

    REFLECT(ChallengeDirector, DirectorBase)
};

/// The base of the challenge scene's states: the director of the running scene, taken when the state is made.
class ChallengeStateBase : public StateBase {
public:
    ChallengeStateBase();

protected:
    Ref<ChallengeDirector> m_director;
};

/// Opens the top panel, then goes to the top.
class ChallengeStateInit final : public ChallengeStateBase {
public:
    void OnEnter() override;
};

/// The top panel alone, drawn again from the cache.
class ChallengeStateTop final : public ChallengeStateBase {
public:
    void OnEnter() override;
};

/// Has no panel: nothing is shown.
class ChallengeStateChallengingInfo final : public ChallengeStateBase {
public:
    void OnEnter() override;
};

/// Entered once a reward has been taken: a reward sent to the present box says so, then the top comes back.
class ChallengeStateChallengeAcceptIncentivePopup final : public ChallengeStateBase {
public:
    void OnEnter() override;
};

/// Hands the earned achievements to the game services once a visit, then shows their list.
class ChallengeStateAchievementLogin final : public ChallengeStateBase {
public:
    void OnEnter() override;

private:
    static void ShowAchievements();
};

/// Closes the panels and leaves the scene.
class ChallengeStateClose final : public StateBase {
public:
    void OnEnter() override;
    void OnFinish() override;
};

}  // namespace Korvex
