#pragma once

#include "src/match/ai/actions/defense/catch/ActionElementDefensePlayCatch.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A catch on the run: he reaches his standing point exactly at the catch frame, with the side of the catch chosen
/// from the way he runs and the way the ball comes.
class ActionDefenseCatch final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseCatch() : ActionEntity(ActionID::DefenseCatch) {}

    /// The running-catch motion of a height and side.
    static CatchMotionKind GetMotionKind(CatchHeight catchHeight, CatchSide catchSide);
    /// The side of a running catch: `Center` when he runs into the ball within 45 degrees, else by the side it
    /// passes, mirrored for a left-handed thrower. `run` and `ball` are unit ground directions (or zero).
    static CatchSide DecideCatchSide(const Vector3& run, const Vector3& ball, bool isLeftHanded);

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPos, int ballCatchFrame,
               CatchHeight catchHeight, CatchErrorType errorType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    const ActionElementDefensePlayCatch& Element() const { return m_ActionPlayCatch; }

private:
    Vector3 m_TargetPoint;
    Vector3 m_MyPos;
    int m_BallCatchFrame = 0;
    CatchHeight m_CatchHeight = CatchHeight::Middle;
    bool m_DoCatch = false;
    ActionElementDefensePlayCatch m_ActionPlayCatch;
    CatchErrorType m_ErrorType = CatchErrorType::None;
};

}  // namespace Korvex::AI
