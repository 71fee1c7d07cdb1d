#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs to a base with the ball and touches it for a force out; it ends the step after the touch.
class ActionDefenseRunToTouchBase final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseRunToTouchBase() : ActionEntity(ActionID::DefenseRunToTouchBase) {}

    void Setup(Ref<DefenseControllerSkelton> owner, BaseType targetBase);

    void Activate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

private:
    void CheckAndExecBaseTouch();

    ActionDefenseRunToTarget m_ActDefRunToTarget;
    BaseType m_TargetBase = BaseType::Home;
    int m_WaitCounter = 0;
};

}  // namespace Korvex::AI
