#pragma once

#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A fielder walking onto the field during a change of sides: he appears on the third-base side of home plate and
/// jogs to his point.
class ActionDefenseChangeStaging final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseChangeStaging() : ActionEntity(ActionID::DefenseChangeStaging) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

private:
    Vector3 m_TargetPoint;
    ActionDefenseRunToTarget m_ActRunToTarget;
};

}  // namespace Korvex::AI
