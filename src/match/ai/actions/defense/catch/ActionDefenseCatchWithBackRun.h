#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A catch while running backwards: he stops short of the catch point by his reach and makes the back catch.
class ActionDefenseCatchWithBackRun final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, CheckTiming, CheckCatch, CheckEnd)

    ActionDefenseCatchWithBackRun() : ActionEntity(ActionID::DefenseCatchWithBackRun) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame, CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    int PlayFrame() const { return m_PlayFrame; }
    int EndFrame() const { return m_EndFrame; }

private:
    Vector3 m_TargetPoint;
    int m_BallCatchFrame = 0;
    int m_PlayFrame = 0;
    int m_EndFrame = 0;
    Step m_Step = Step::CheckTiming;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
