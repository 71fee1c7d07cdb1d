#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class BattingBallBehaviour;
class DefenseControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

/// Steers after a loose ball until a pick-up can be planned, then picks it up.
class ActionDefenseChaseBall final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Chase, WaitForTouchBall, PickUp)

    ActionDefenseChaseBall() : ActionEntity(ActionID::DefenseChaseBall) {}

    /// `missThrower` is the fielder whose throw got away, or `Unassigned`.
    void Setup(Ref<DefenseControllerSkelton> owner, RoleType missThrower);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }
    int CatchFrame() const { return m_CatchFrame; }

private:
    bool CheckPickUp();

    Step m_Step = Step::Chase;
    Ref<BattingBallBehaviour> m_Ball;
    int m_CatchFrame = 0;
    RoleType m_MissThrower = RoleType::Unassigned;
};

}  // namespace Korvex::AI
