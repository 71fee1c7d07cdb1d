#pragma once

#include "src/match/ai/runner/StateRunnerCommon.h"

namespace Korvex::AI {

/// After a batted ball that does not send him off at once: waits to see whether the ball is caught in flight,
/// decides whether to tag up, may walk part of the way, and advances or goes back once the ball has landed.
class StateRunnerWaitAndSee final : public StateRunnerBase {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Return();
    void MoveUp();
    void ThinkTagUp();
    void ExecuteHalfWay();
    bool ThinkAfterTouchedGround();

    bool m_thoughtActionRunnerHalfWay = false;
    bool m_IsTouchedGround = false;
};

}  // namespace Korvex::AI
