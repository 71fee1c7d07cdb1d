#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseWatch.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs to a base's cover point and watches the play from there.
class ActionDefenseCover final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseCover() : ActionEntity(ActionID::DefenseCover) {}

    /// The plain cover point moved by a body radius off the runners' path: right at third, forward at second, left
    /// at first; home is not moved.
    static Vector3 CoverPoint(BaseType targetBase, float bodyRadius);

    void Setup(Ref<DefenseControllerSkelton> owner, BaseType targetBase);

    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    BaseType m_TargetBase = BaseType::Home;
    ActionDefenseRunToTarget m_ActDefRunToTarget;
    ActionDefenseWatch m_ActElemDefWatch;
};

}  // namespace Korvex::AI
