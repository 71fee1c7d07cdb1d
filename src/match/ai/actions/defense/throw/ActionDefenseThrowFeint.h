#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A throw motion without a throw; from the relay it only turns his back to the target.
class ActionDefenseThrowFeint final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseThrowFeint() : ActionEntity(ActionID::DefenseThrowFeint) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, bool fromRelay);

    void Activate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

private:
    Vector3 m_TargetPoint;
    bool m_FromRelay = false;
};

}  // namespace Korvex::AI
