/*
 * Declares a standing catch that keeps two places apart, the point where the ball is met and the
 * spot where the fielder stands, and leaves the motion to an element it owns.
 */
#pragma once

#include "src/match/ai/actions/defense/catch/ActionElementDefensePlayCatch.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
// The forward declaration is enough here because the owner is passed only through Ref; the element
// is a member by value and needs its full header.
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs to the spot, stops, and makes a standing catch at the planned frame.
class ActionDefenseCatchWithStop final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseCatchWithStop() : ActionEntity(ActionID::DefenseCatchWithStop) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPosition, int ballCatchFrame,
               CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    const ActionElementDefensePlayCatch& Element() const { return m_ActionPlayCatch; }

private:
    void StartCatch();

    Vector3 m_TargetPoint;
    Vector3 m_MyPosition;
    int m_BallCatchFrame = 0;
    bool m_Moving = false;
    // True once the ball has been touched in this activation; Activate clears it so that a reused
    // instance can catch again.
    bool m_DoCatch = false;
    ActionElementDefensePlayCatch m_ActionPlayCatch;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
