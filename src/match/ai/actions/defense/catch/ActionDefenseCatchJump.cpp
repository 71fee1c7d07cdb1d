/*
 * Runs a fielder toward the catch point and starts a leap early enough for its catch moment to
 * meet the ball. It keeps the three-step timing of the diving catch and borrows DiveSide from it,
 * but has him watch the ball until the touch and does not turn his body before the leap. The
 * frames computed in Activate drive the steps in Process.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchJump.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchDiving.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchJump, ActionDefenseCatchJump);

using namespace DefenseAction;

void ActionDefenseCatchJump::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame,
                                   CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_BallCatchFrame = ballCatchFrame;
    m_ErrorType = errorType;
}

void ActionDefenseCatchJump::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::Run;
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    owner->SetCurrentLookAtTarget(BallObject());
    RunTo(owner, m_TargetPoint, owner->RunningSpeed());
    // The side is fixed here, from his position at the start of the run, and is not chosen again
    // at take-off.
    const RunSide side = DiveSide(m_TargetPoint, owner->CurrentPosition(), owner->IsCurrentLeftHandPitching());
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetRunSide(side);
    const CatchMotionKind kind =
        side == RunSide::DominantHand ? CatchMotionKind::JumpDominantHand : CatchMotionKind::JumpNonDominantHand;
    // With the ball due at frame 200 and a motion whose catch is at 10 and end at 35, the leap
    // starts at 190 and ends at 225.
    m_PlayCatchFrame = m_BallCatchFrame - MotionDefine::CatchFrame(kind);
    m_EndFrame = m_BallCatchFrame + MotionDefine::CatchEndFrame(kind) - MotionDefine::CatchFrame(kind);
}

GoalStatus ActionDefenseCatchJump::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::Run:
            if (HasCome(m_PlayCatchFrame)) {
                m_Step = Step::Jumping;
                if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayJumpingCatch();
                // The run is ended at take-off, so it does not go on carrying him during the leap.
                EndMove(owner);
            }
            break;
        case Step::Jumping:
            if (HasCome(m_BallCatchFrame)) {
                m_Step = Step::End;
                if (owner) owner->SetCurrentLookAtTarget(nullptr);
                TouchBall(owner, m_ErrorType, BattedBallCatchType::Jumping);
            }
            break;
        case Step::End:
            // Completion waits for the landing part of the motion, which comes after the ball was
            // handled.
            if (HasCome(m_EndFrame)) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

void ActionDefenseCatchJump::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    // The side chosen for the leap is taken back, so that later runs start from the centre
    // setting.
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetRunSide(RunSide::Center);
}

}  // namespace Korvex::AI
