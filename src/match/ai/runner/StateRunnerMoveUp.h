#pragma once

#include "src/match/ai/runner/StateRunnerCommon.h"

namespace Korvex::AI {

/// Runs the runner to his target base and decides on the way whether to stop there, slide, run through, halt, go
/// back, or carry on to the following base.
class StateRunnerMoveUp final : public StateRunnerBase {
public:
    NESTED_ENUM(Step, int, WaitExecuteNext, ForceAdvance, WatchPriorRunner, Stop, Continue)

    /// Progress units past a base after which a runner who ran on decides whether to keep going.
    static constexpr float THINK_AFTER_TOUCH_BASE_TIMING = 3.6455107f;
    /// Progress at which a runner heading home waits while the batted ball is still in the air.
    static constexpr float WAIT_HOME_BASE = 383.59521f;
    static constexpr float CHECK_DIST_SQR = 14.44f;
    static constexpr float CHECK_DIST_TO_HOME_SQR = 20.25f;
    static constexpr float CHECK_DIST_TO_HOME_SLIDING_SQR = 12.25f;

    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToMoveUp() const { return Thinking().Status() == RunnerThinking::RunningStatus::MoveUp; }
    bool NeedMoveUp() const { return IsForced(); }
    Step CurrentStep() const { return m_Step; }

private:
    void WaitExecuteNext();
    bool ExecuteMoveUp(BaseType targetBase);
    void ExecuteContinue(BaseType targetBase);
    void JudgeStopOrContinue();
    bool ThinkBeforeTouchBase();
    bool ThinkAfterTouchBase();
    void RethinkMoveUp();
    bool IsNoStealFullCountJudge() const;
    void Stop();
    void Return();

    Step m_Step = Step::WaitExecuteNext;
};

}  // namespace Korvex::AI
