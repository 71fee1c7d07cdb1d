/*
 * Runs a fielder toward the catch point and turns the run into a dive timed so that the motion's
 * catch moment falls on the ball's catch frame. Activate picks the side and works out the start
 * and end frames from the motion table; Process then waits for each frame in turn. Terminate
 * undoes the rotation mode and run side set on the owner and his body.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchDiving.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchDiving, ActionDefenseCatchDiving);

using namespace DefenseAction;

RunSide DiveSide(const Vector3& targetPoint, const Vector3& fielderPosition, bool isLeftHanded) {
    // Only x matters. A catch point at x = 3 and a fielder at x = 1 give the dominant hand for a
    // right-hander and the other hand for a left-hander; equal x counts as the greater side.
    return (targetPoint.x >= fielderPosition.x) != isLeftHanded ? RunSide::DominantHand : RunSide::NonDominantHand;
}

void ActionDefenseCatchDiving::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame,
                                     CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_BallCatchFrame = ballCatchFrame;
    m_ErrorType = errorType;
}

void ActionDefenseCatchDiving::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::Run;
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    RunTo(owner, m_TargetPoint, owner->RunningSpeed());
    const RunSide side = DiveSide(m_TargetPoint, owner->CurrentPosition(), owner->IsCurrentLeftHandPitching());
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetRunSide(side);
    const CatchMotionKind kind =
        side == RunSide::DominantHand ? CatchMotionKind::DivingDominantHand : CatchMotionKind::DivingNonDominantHand;
    // The motion starts early by its own lead time: a catch at frame 100, with the catch 12 frames
    // into a 40-frame motion, starts it at 88 and ends it at 128.
    m_PlayCatchFrame = m_BallCatchFrame - MotionDefine::CatchFrame(kind);
    m_EndFrame = m_BallCatchFrame + MotionDefine::CatchEndFrame(kind) - MotionDefine::CatchFrame(kind);
}

GoalStatus ActionDefenseCatchDiving::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::Run:
            if (HasCome(m_PlayCatchFrame)) {
                m_Step = Step::Diving;
                if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
                    const Vector3 direction = GroundDirection(owner->CurrentPosition(), m_TargetPoint);
                    // The direction is zero when he already stands on the point, and then he keeps
                    // his present facing.
                    if (direction.SqrLength() > 0.0f) body->PointBodyToDirection(direction);
                    body->PlayDivingCatch();
                }
                EndMove(owner);
            }
            break;
        case Step::Diving:
            if (HasCome(m_BallCatchFrame)) {
                m_Step = Step::End;
                TouchBall(owner, m_ErrorType, BattedBallCatchType::Diving);
            }
            break;
        case Step::End:
            // The touch does not end the action; AllowTransition stays false until the dive has
            // played out.
            if (HasCome(m_EndFrame)) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

void ActionDefenseCatchDiving::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    // Activate set a side for the dive, which would otherwise carry over into his next run.
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetRunSide(RunSide::Center);
}

}  // namespace Korvex::AI
