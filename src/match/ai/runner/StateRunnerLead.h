#pragma once

#include "src/match/ai/runner/StateRunnerCommon.h"

namespace Korvex::AI {

/// From the start of a pitch: leads off, starts a steal (ordered, or forced with two out and a full count), and
/// reacts to the pitch being caught or hit.
class StateRunnerLead final : public StateRunnerBase {
public:
    NESTED_ENUM(Step, int, Lead, StartSteal, WaitSteal, WaitAndSee, Return)

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& message) override;

    static bool CheckToLead() { return true; }
    bool CheckToWaitAndSee() const { return Thinking().Status() == RunnerThinking::RunningStatus::WaitAndSee; }
    bool CheckToSteal() const { return Thinking().Status() == RunnerThinking::RunningStatus::Steal; }

    /// A steal is ordered for this pitch and this runner may take part.
    bool IsStealAttempt() const;
    /// The runner starts on the pitch; an ordered steal also sets its delay.
    bool IsStartSteal();
    /// Every runner on base is forced: first only, first and second, or bases loaded.
    static bool IsRunnerStatusDoForcedStart();

    Step CurrentStep() const { return m_Step; }

private:
    void Lead();
    void StartSteal();
    void WaitSteal();
    void WaitAndSee();
    void Return();
    void MoveUp();
    void ThinkStartPitch();
    void ThinkCatcherCatch();
    void ThinkOnImpact();

    int m_WaitStealFrame = 0;
    bool m_IsStartedPitch = false;
    Step m_Step = Step::Lead;
};

/// Carries a started steal through the catcher's catch or the batted ball.
class StateRunnerSteal final : public StateRunnerBase {
public:
    NESTED_ENUM(Step, int, Start, MoveUpStart, MoveUp, StopStart, Stop, ReturnStart, Return, WaitAndSeeStart,
                WaitAndSee)

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& message) override;

    Step CurrentStep() const { return m_Step; }

private:
    void MoveUpStart();
    void StopStart();
    void ReturnStart();
    void WaitAndSeeStart();
    void WaitAndSee();
    void ThinkCatcherCatch();
    void ThinkInpact();

    Step m_Step = Step::Start;
};

}  // namespace Korvex::AI
