/*
 * Declares the sliding catch as an action with the steps Run, Sliding and End: Setup hands it the
 * start point, the catch point, the ball's catch frame and the error type, and Activate, Process
 * and Terminate then work from that stored plan.
 */
#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Reaches the slide's start point exactly when the slide begins and catches the ball sliding.
class ActionDefenseCatchSliding final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Run, Sliding, End)

    ActionDefenseCatchSliding() : ActionEntity(ActionID::DefenseCatchSliding) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 pointToMove, Vector3 pointOnCatch, int ballCatchFrame,
               CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    // Stays false until the status is Completed, so a slide under way does not offer a transition.
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }

private:
    Step m_Step = Step::Run;
    Vector3 m_PointToMove;
    Vector3 m_PointOnCatch;
    int m_BallCatchFrame = 0;
    int m_PlayCatchFrame = 0;
    int m_EndFrame = 0;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
