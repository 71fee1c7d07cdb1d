/*
 * Makes the back catch on the run: Activate works out when the motion must start and sends the
 * fielder to a point short of the ball, timed to the catch frame. Process then passes through
 * CheckCatch, which starts the motion, CheckTiming, which touches the ball and turns the run side
 * back to the centre, and CheckEnd. The steps run in that order, not in the order the enum lists
 * them.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithBackRun.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchWithBackRun, ActionDefenseCatchWithBackRun);

using namespace DefenseAction;

void ActionDefenseCatchWithBackRun::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame,
                                          CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_BallCatchFrame = ballCatchFrame;
    m_ErrorType = errorType;
}

void ActionDefenseCatchWithBackRun::Activate() {
    m_Step = Step::CheckCatch;
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    const int catchFrame = MotionDefine::CatchFrame(CatchMotionKind::BackCatch);
    // The motion begins early so that its catch moment meets the ball. With a ball frame of 100, a
    // motion catch frame of 12 and a motion end frame of 40, it starts at 88 and ends at 128.
    m_PlayFrame = m_BallCatchFrame - catchFrame;
    m_EndFrame = m_BallCatchFrame + MotionDefine::CatchEndFrame(CatchMotionKind::BackCatch) - catchFrame;
    if (!owner) return;
    owner->SetCurrentLookAtTarget(BallObject());
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetRunSide(RunSide::Back);
    // He stops short of the catch point by his reach, on his own side of it.
    const Vector3 d = GroundDirection(m_TargetPoint, owner->CurrentPosition());
    // The direction points from the ball's point back to him. If the target is at z = 50, he
    // stands at z = 40 and his reach is 1 m, he runs to z = 49.
    const Vector3 runTarget = m_TargetPoint + d * CharacterDefine::CatchableHorizontalDistance();
    ReachAndDecelerate(owner, runTarget, FramesUntil(m_BallCatchFrame));
}

GoalStatus ActionDefenseCatchWithBackRun::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    switch (m_Step) {
        case Step::CheckCatch:
            if (HasCome(m_PlayFrame)) {
                if (body) body->PlayCatch();
                m_Step = Step::CheckTiming;
            }
            break;
        case Step::CheckTiming:
            if (HasCome(m_BallCatchFrame)) {
                m_Step = Step::CheckEnd;
                TouchBall(owner, m_ErrorType, BattedBallCatchType::Normal);
                if (owner) {
                    owner->SetCurrentLookAtTarget(nullptr);
                    owner->SetIsRotationFollowedMove(false);
                }
                if (body) body->SetRunSide(RunSide::Center);
            }
            break;
        case Step::CheckEnd:
            // Reaching the end frame is not enough: while he is still slowing down, the action
            // stays active.
            if (HasCome(m_EndFrame) && (!owner || !owner->IsMoving())) {
                SetMyStatus(GoalStatus::Completed);
                EndMove(owner);
            }
            break;
    }
    return MyStatus();
}

void ActionDefenseCatchWithBackRun::Terminate() {
    // Needed when the action ends before the catch frame, since otherwise he would keep the
    // backward run side.
    if (const Ref<DefenseAvatarSkelton> body = Body(Owner())) body->SetRunSide(RunSide::Center);
}

}  // namespace Korvex::AI
