#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Slows the fielder to a stop at a given rate.
class ActionDefenseDecelerate final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseDecelerate() : ActionEntity(ActionID::DefenseDecelerate) {}

    /// `acceleration` is the braking rate in m/s^2.
    void Setup(Ref<DefenseControllerSkelton> owner, float acceleration);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;

private:
    float m_Acceleration = 0.0f;
};

}  // namespace Korvex::AI
