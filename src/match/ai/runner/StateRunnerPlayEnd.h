#pragma once

#include "src/match/ai/actions/runner/ActionElementRunner.h"
#include "src/match/ai/runner/StateRunnerCommon.h"

namespace Korvex::AI {

/// The states that end a runner's part in a play.

/// Leads a runner who is out, or every runner after the third out or a walk-off, off the field.
class StateRunnerOut final : public StateRunnerBase {
public:
    NESTED_ENUM(Step, int, Decelerate, WaitCatch, GoAway, GoAwayDecelerate, GoFirst, Done)

    static constexpr int NO_GIVE_UP_PROGRESS = 60;
    static constexpr int FIRST_PROGRESS = 100;

    void OnEnter() override;
    void OnUpdate() override;

    Step CurrentStep() const { return m_Step; }

private:
    Step m_Step = Step::Decelerate;
    int m_WaitTimer = 0;
    ActionElementRunnerDecelerate m_ActRunDec;
    ActionElementRunnerDecelerate m_ActRunGoAwayDec;
};

/// Leads a runner who scored off the field.
class StateRunnerHomeIn final : public StateRunnerBase {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void RaiseOutAction();

    bool m_DoneAction = false;
};

/// The home-run trot.
class StateRunnerHomerun final : public StateRunnerBase {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void RaiseAction();

    bool m_DoneAction = false;
};

/// Halts a runner who was running when the ball was called foul.
class StateRunnerFoul final : public StateRunnerBase {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool m_CheckStop = false;
};

}  // namespace Korvex::AI
