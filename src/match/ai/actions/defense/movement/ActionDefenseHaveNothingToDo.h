#pragma once

#include "src/match/ai/actions/defense/movement/ActionDefenseWatch.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Stands by for the rest of the play, watching the ball, after walking back to his place if asked; it runs until a
/// state replaces it.
class ActionDefenseHaveNothingToDo final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseHaveNothingToDo() : ActionEntity(ActionID::DefenseHaveNothingToDo) {}

    void Setup(Ref<DefenseControllerSkelton> owner, bool isBackToMyPosition);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;

private:
    bool m_IsBackToMyPosition = false;
    ActionDefenseWatch m_ActWatch;
};

}  // namespace Korvex::AI
