#pragma once

#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

/// The opening that shows the two teams against each other, with its panel and the first commentary.
class NormalGameStateVS final : public NormalGameStateBase {
public:
    static constexpr float LiveStartTime = 0.75F;

    explicit NormalGameStateVS(Ref<NormalGameDirector> director) : NormalGameStateBase(InGameState::VS, director) {}
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// The two opening lines; the second is not spoken in a tutorial. Runs on the director, so it outlives the state.
    static Routine WaitForPlayBallLiveRoutine(float sec);
};

/// The introduction of the fielding line-up, which either side can cut short for both.
class NormalGameStateInningPitcher final : public NormalGameStateSynchronizeBase {
public:
    explicit NormalGameStateInningPitcher(Ref<NormalGameDirector> director)
        : NormalGameStateSynchronizeBase(InGameState::InningPitcher, director) {}
    void OnFinish() override;
    bool IsDoneProcess() const { return m_DoneProcess; }
    bool IsRequestSkip() const { return m_RequestSkip; }
    /// The skip button's action.
    void OnSkip();

protected:
    void ExecuteOnEnter() override;
    bool ExecuteOnStay() override;
    void ExecuteOnTrans() override;
    void ExecuteOnExit() override;

private:
    bool m_DoneProcess = false;
    bool m_RequestSkip = false;
};

/// The introduction of the batting line-up, closed by a wipe.
class NormalGameStateInningBatter final : public NormalGameStateSynchronizeBase {
public:
    explicit NormalGameStateInningBatter(Ref<NormalGameDirector> director)
        : NormalGameStateSynchronizeBase(InGameState::InningBatter, director) {}
    void OnFinish() override;
    bool IsDoneProcess() const { return m_DoneProcess; }
    bool IsRequestSkip() const { return m_RequestSkip; }

protected:
    void ExecuteOnEnter() override;
    bool ExecuteOnStay() override;
    void ExecuteOnTrans() override;
    void ExecuteOnExit() override {}

private:
    bool m_DoneProcess = false;
    bool m_RequestSkip = false;
};

/// A camera set-up before the first batter.
class NormalGameStateTopBatterIntroduction final : public NormalGameStateBase {
public:
    explicit NormalGameStateTopBatterIntroduction(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::TopBatterIntroduction, director) {}
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Korvex
