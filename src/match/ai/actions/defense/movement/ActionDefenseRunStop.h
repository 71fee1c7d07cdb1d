#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Brings a running fielder to a stop with the run-stop motion; it cannot be cut short.
class ActionDefenseRunStop final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseRunStop() : ActionEntity(ActionID::DefenseRunStop) {}

    void Setup(Ref<DefenseControllerSkelton> owner);

    void Activate() override;
    GoalStatus Process(float stepTime) override;
    /// Only once the body idles.
    bool AllowTransition() const override { return IsCompleted(); }
};

}  // namespace Korvex::AI
