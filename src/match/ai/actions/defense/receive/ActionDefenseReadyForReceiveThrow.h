#pragma once

#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseWatch.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Gets ready at a point and watches the ball until the throw comes; it lasts until the state replaces it.
class ActionDefenseReadyForReceiveThrow final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseReadyForReceiveThrow() : ActionEntity(ActionID::DefenseReadyForReceiveThrow) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RunSide runSide);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return true; }

private:
    Vector3 m_TargetPoint;
    ActionDefenseRunToTarget m_actionRunToTarget;
    RunSide m_RunSide = RunSide::Center;
    ActionDefenseWatch m_ActWatch;
};

}  // namespace Korvex::AI
