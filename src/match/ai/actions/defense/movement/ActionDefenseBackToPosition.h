#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Walks the fielder back to his place in the defence, or only turns him toward it.
class ActionDefenseBackToPosition final : public ActionEntity<DefenseControllerSkelton> {
public:
    /// The walking speed, in m/s.
    static constexpr float WALK_SPEED = 1.2f;

    ActionDefenseBackToPosition() : ActionEntity(ActionID::DefenseBackToPosition) {}

    /// With `dontMove` he only turns to face his place.
    void Setup(Ref<DefenseControllerSkelton> owner, bool dontMove);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;

private:
    bool m_LookAtDefaultPosInsteadOfMove = false;
};

}  // namespace Korvex::AI
