#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// The side a fielder dives or jumps to: toward the catch point's side of him, mirrored for a left-handed thrower.
RunSide DiveSide(const Vector3& targetPoint, const Vector3& fielderPosition, bool isLeftHanded);

/// Runs toward the catch point and dives for the ball at the planned frame.
class ActionDefenseCatchDiving final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Run, Diving, End)

    ActionDefenseCatchDiving() : ActionEntity(ActionID::DefenseCatchDiving) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame, CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }
    int PlayCatchFrame() const { return m_PlayCatchFrame; }
    int EndFrame() const { return m_EndFrame; }

private:
    Step m_Step = Step::Run;
    Vector3 m_TargetPoint;
    int m_BallCatchFrame = 0;
    int m_PlayCatchFrame = 0;
    int m_EndFrame = 0;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
