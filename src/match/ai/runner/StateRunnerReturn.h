#pragma once

#include "src/match/ai/runner/StateRunnerCommon.h"

namespace Korvex::AI {

/// Runs the runner back to a base, sliding back in when it is close and the ball has been caught, and hands him to
/// the on-base state once he stands on his target base.
class StateRunnerReturn final : public StateRunnerBase {
public:
    NESTED_ENUM(Step, int, WaitReturn, Running, Stop)

    static constexpr float CHECK_DIST_SQR = 14.44f;

    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToReturn() const { return Thinking().Status() == RunnerThinking::RunningStatus::Return; }
    Step CurrentStep() const { return m_Step; }

private:
    bool Return();
    void JudgeStopOrContinue();

    Step m_Step = Step::WaitReturn;
    BaseType m_PreviousBase = BaseType::Home;
};

/// Keeps the runner on his base; tags up, or feigns a tag-up from third, when a fly is caught; starts a new advance
/// after a throwing error when the race can be won.
class StateRunnerOnBase final : public StateRunnerBase {
public:
    NESTED_ENUM(Step, int, WaitStop, Stop, Next, End)

    /// Frames of a feigned tag-up.
    static constexpr int CHECK_FREQUENCY = 36;

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& message) override;

    bool CheckToOnBase() const { return Thinking().Status() == RunnerThinking::RunningStatus::Stop; }
    Step CurrentStep() const { return m_Step; }

private:
    void RethinkMoveUp();
    void ExecTaggingUp();
    void StartPretendTaggingUp();
    void EndPretendTaggingUp();

    Step m_Step = Step::WaitStop;
    bool m_IsPretendTaggingUp = false;
    int m_CheckTimer = 0;
};

}  // namespace Korvex::AI
