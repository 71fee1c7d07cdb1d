/*
 * Declares a fielder's action that is set up with a target point, a position, the ball's catch
 * frame and an error type, and that owns its catch motion as a member element. It allows no
 * transition before it has completed.
 */
#pragma once

#include "src/match/ai/actions/defense/catch/ActionElementDefensePlayCatch.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A running catch of a ball that comes over the shoulder, then a turn.
class ActionDefenseRunCatchAndTurn final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseRunCatchAndTurn() : ActionEntity(ActionID::DefenseRunCatchAndTurn) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPos, int ballCatchFrame,
               CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    // The reference points into this action and lives no longer than it does. The element's start
    // and end frames read 0 until its own Activate has worked them out.
    const ActionElementDefensePlayCatch& Element() const { return m_ActionPlayCatch; }

private:
    Vector3 m_TargetPoint;
    Vector3 m_MyPos;
    int m_BallCatchFrame = 0;
    bool m_DoCatch = false;
    ActionElementDefensePlayCatch m_ActionPlayCatch;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
