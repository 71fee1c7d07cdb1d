#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A jump on the spot at a planned frame, with a catch or, with catch frame -1, without one.
class ActionDefenseCatchVerticalJump final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, Play, GraduallyMove, End)

    static constexpr int INVALID_FRAME = -1;
    static constexpr float JUMP_POS_STOP_DIST_SQR = 0.0001f;

    ActionDefenseCatchVerticalJump() : ActionEntity(ActionID::DefenseCatchVerticalJump) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 actionPoint, int playFrame,
               int catchFrame);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    bool ExecCatch() const { return m_CatchFrame > 0; }
    /// Marks the play as an expected infield hit when the runner forced toward the base this fielder covers has been
    /// released from his force.
    void CheckInfieldHit();

    Step CurrentStep() const { return m_Step; }
    int EndFrame() const { return m_EndFrame; }

private:
    void FaceHome();

    Vector3 m_TargetPoint;
    Vector3 m_ActionPoint;
    int m_PlayFrame = 0;
    int m_CatchFrame = INVALID_FRAME;
    int m_EndFrame = 0;
    Step m_Step = Step::Wait;
};

}  // namespace Korvex::AI
