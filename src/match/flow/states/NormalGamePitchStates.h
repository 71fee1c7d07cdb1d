#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/match/flow/helpers/InGameFlyStateHelper.h"
#include "src/match/flow/helpers/InGameHomerunStateHelper.h"
#include "src/match/flow/helpers/InGameIdleStateHelpers.h"
#include "src/match/flow/helpers/InGamePauseStateHelper.h"
#include "src/match/flow/helpers/InGamePitchingAndBattingStateHelper.h"
#include "src/match/flow/helpers/InGameViewStateHelpers.h"
#include "src/match/flow/states/NormalGameStates.h"

// The states of one pitch: the set-up and view of an at-bat, the wait before the pitch, the pitch, the ball in play,
// the home run, and the breaks that can interrupt them.

namespace Korvex {

class UIInGameStepInButton;
class UINormalPitching;

/// Sets the controls and camera of an at-bat up once, then goes on at once.
class NormalGameStateBattingInit final : public NormalGameStateBase {
public:
    explicit NormalGameStateBattingInit(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnExit() override;

private:
    std::unique_ptr<InGameBattingInitStateHelper> m_Helper;
};

class NormalGameStatePitchingInit final : public NormalGameStateBase {
public:
    explicit NormalGameStatePitchingInit(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnExit() override;

private:
    std::unique_ptr<InGamePitchingInitStateHelper> m_Helper;
};

/// Poses the at-bat, lays out its panels and records the replay's random state, then goes on at once. Leaving runs
/// the helper's exit only.
class NormalGameStateBattingView final : public NormalGameStateBase {
public:
    explicit NormalGameStateBattingView(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnExit() override;

private:
    std::unique_ptr<InGameBattingViewStateHelper> m_Helper;
};

class NormalGameStatePitchingView final : public NormalGameStateBase {
public:
    explicit NormalGameStatePitchingView(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnExit() override;

private:
    std::unique_ptr<InGamePitchingViewStateHelper> m_Helper;
};

/// The barrier before every pitch: both sides of a real-time match meet here, then the pitch of the side the user
/// plays waits in its idle state.
class NormalGameStateSyncronize final : public NormalGameStateSynchronizeBase {
public:
    explicit NormalGameStateSyncronize(Ref<NormalGameDirector> director);

    /// The batter's strike-zone levels have reached the peer once in this match.
    bool EndSendBattingStats() const { return m_EndSendBattingStats; }

protected:
    void ExecuteOnTrans() override;
    void ExecuteOnEnter() override;
    void ExecuteOnExit() override;
    bool ExecuteOnStay() override { return m_EndSendBattingStats; }

private:
    std::unique_ptr<InGameNextPitchStateHelper> m_Helper;
    bool m_EndSendBattingStats = false;
};

/// The wait before a pitch: a time-out or a player change requested meanwhile leads to the pause.
class NormalGameStateIdleCommon : public NormalGameStateBase {
public:
    using NormalGameStateBase::NormalGameStateBase;
    void OnStay() override;
};

/// The wait before a pitch while the user's side bats.
class NormalGameStateBattingIdle final : public NormalGameStateIdleCommon {
public:
    explicit NormalGameStateBattingIdle(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// Applies a pending switch between playing and managing, never during the delivery.
    void CheckControlChange();
    /// The opposing pitchers introduced so far in this match.
    const std::vector<int64_t>& IntroducedPitchers() const { return m_ignorePitcherIntro; }
    /// Introduces an opposing pitcher of rarity 4 or more, once a match.
    void IntroducePitcher(int64_t playerId, int rarity, bool isBatterLeft);

private:
    /// The batter's picture and his home-in picture for the highlights, while the user's side bats.
    static void TakeHighlightPictures();

    std::vector<int64_t> m_ignorePitcherIntro;
    std::unique_ptr<InGameBattingIdleStateHelper> m_Helper;
    Ref<UIInGameStepInButton> m_Button;
};

/// The wait before a pitch while the user's side fields.
class NormalGameStatePitchingIdle final : public NormalGameStateIdleCommon {
public:
    static constexpr float BATTER_POSE_TIME = 2.8F;

    explicit NormalGameStatePitchingIdle(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    void OnTutorialCallFunc(const std::string& param) override;

    void CheckControlChange();
    /// The pitching panel's pitch selection during the pitching tutorial.
    void OnTutorialPitchSelect();
    const std::vector<int64_t>& IntroducedBatters() const { return m_ignoreBatterIntro; }
    /// Introduces an opposing batter of rarity 4 or more, once a match.
    void IntroduceBatter(int64_t playerId, int rarity);

private:
    /// Returns the batter to his idle pose once he has held his stance for a while.
    Routine BatterIdle();

    std::vector<int64_t> m_ignoreBatterIntro;
    std::unique_ptr<InGamePitchingIdleStateHelper> m_Helper;
    Ref<UIInGameStepInButton> m_Button;
    Ref<UINormalPitching> m_pitching;
    RoutineHandle m_BatterIdleRoutine;
};

/// The pitch from the release to the catch or the hit. It asks for no state itself: the judge and the event handlers
/// do.
class NormalGameStatePitchingAndBatting final : public NormalGameStateBase {
public:
    explicit NormalGameStatePitchingAndBatting(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    void OnFinish() override {}

private:
    std::unique_ptr<InGamePitchingAndBattingStateHelper> m_Helper;
};

/// The ball in play. Once the helper has finished the play the umpire calls the next one, whose handler asks for
/// the result.
class NormalGameStateFlyCommon : public NormalGameStateBase {
public:
    static constexpr float WAIT_TIME = 0.375F;
    static constexpr float WAIT_ADD_SCORE_TIME = 1.5F;

    NormalGameStateFlyCommon(InGameState id, Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    void OnFinish() override {}
    /// The next-play call, for a signal that arrives from outside.
    void OnReceiveNext();

    const InGameFlyStateHelper& Helper() const { return *m_Helper; }

protected:
    std::unique_ptr<InGameFlyStateHelper> m_Helper;
};

class NormalGameStateBattingFly final : public NormalGameStateFlyCommon {
public:
    explicit NormalGameStateBattingFly(Ref<NormalGameDirector> director)
        : NormalGameStateFlyCommon(InGameState::BattingFly, director) {}
    void OnEnter() override;
};

class NormalGameStatePitchingFly final : public NormalGameStateFlyCommon {
public:
    explicit NormalGameStatePitchingFly(Ref<NormalGameDirector> director)
        : NormalGameStateFlyCommon(InGameState::PitchingFly, director) {}
    void OnEnter() override;
};

/// A home run, an entitled two-base hit or a dead ball; goes on with Next once the production ends.
class NormalGameStateHomerun final : public NormalGameStateBase {
public:
    explicit NormalGameStateHomerun(Ref<NormalGameDirector> director);
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    void OnFinish() override;

private:
    std::unique_ptr<InGameHomerunStateHelper> m_Helper;
};

/// A time-out or a substitution, which both sides of a real-time match leave together.
class NormalGameStatePause final : public NormalGameStateSynchronizeBase {
public:
    /// The meeting's time-out when the configuration gives no bench timer.
    static constexpr float kDefaultBenchTimer = 30.0F;

    explicit NormalGameStatePause(Ref<NormalGameDirector> director);
    void OnTutorialCallFunc(const std::string& param) override;

    float SyncWaitTimeOut() const { return m_SyncWaitTimeOut; }
    const InGamePauseStateHelper& Helper() const { return *m_Helper; }

protected:
    void ExecuteOnEnter() override;
    bool ExecuteOnStay() override;
    void ExecuteOnExit() override;

private:
    std::unique_ptr<InGamePauseStateHelper> m_Helper;
    Ref<UIInGameStepInButton> m_uiStepIn;
};

/// Waits a few seconds, then starts the match flow again.
class NormalGameStatePitcherChange final : public NormalGameStateBase {
public:
    static constexpr float kWaitSeconds = 5.0F;

    explicit NormalGameStatePitcherChange(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::PitcherChange, director) {}
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

private:
    // Counted from the state object's creation, not from each entry.
    float time = 0;
};

/// Goes straight on to the barrier before the next pitch.
class NormalGameStateChangeSituation final : public NormalGameStateBase {
public:
    explicit NormalGameStateChangeSituation(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::ChangeSituation, director) {}
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Korvex
