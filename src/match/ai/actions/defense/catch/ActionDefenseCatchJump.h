/*
 * Holds the state of a leaping catch, which Setup fills and Activate turns into a frame schedule
 * for Process to follow.
 */
#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs toward the catch point and leaps for the ball at the planned frame.
class ActionDefenseCatchJump final : public ActionEntity<DefenseControllerSkelton> {
public:
    // The steps are left in this order, at m_PlayCatchFrame, m_BallCatchFrame and m_EndFrame.
    NESTED_ENUM(Step, int, Run, Jumping, End)

    ActionDefenseCatchJump() : ActionEntity(ActionID::DefenseCatchJump) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame, CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    // Holds back a transition until the whole motion is over, not just the touch.
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }
    int PlayCatchFrame() const { return m_PlayCatchFrame; }
    int EndFrame() const { return m_EndFrame; }

private:
    Step m_Step = Step::Run;
    Vector3 m_TargetPoint;
    int m_BallCatchFrame = 0;
    // Derived in Activate from m_BallCatchFrame, so this and m_EndFrame mean nothing before
    // activation.
    int m_PlayCatchFrame = 0;
    int m_EndFrame = 0;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
