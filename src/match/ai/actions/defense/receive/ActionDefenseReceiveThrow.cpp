/*
 * Runs a fielder to a point to take a throw at a known frame, and plays the relay catch around it.
 * Activate predicts where the ball will be, derives the catch height and the frame of the
 * catch-out, and starts the run. Process then checks arrival, touch and catch-out separately, as
 * they may come in different orders.
 */
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrow.h"

#include <climits>

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseReceiveThrow, ActionDefenseReceiveThrow);

using namespace DefenseAction;

void ActionDefenseReceiveThrow::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int catchFrame) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_CatchFrame = catchFrame;
}

void ActionDefenseReceiveThrow::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<BattingBallBehaviour> ball = FieldBall();
    // The prediction counts frames from now: a catch at frame 300 seen from frame 260 looks 40
    // ahead. Without a ball, the target point stands in.
    m_CatchBallPoint = ball ? ball->GetFuturePosition(m_CatchFrame - CurrentFrame()) : m_TargetPoint;
    m_CatchHeight = m_CatchBallPoint.y < MotionDefine::CatchHeightLow() ? CatchHeight::Low : CatchHeight::Middle;
    m_MoveEnd = false;
    // If the relay motion has its catch on frame 8, a catch at frame 300 puts the catch-out at
    // 292.
    m_CatchOutPlayFrame = m_CatchFrame - MotionDefine::ThrowCatchFrame(ThrowCatchMotionKind::Relay);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    owner->SetCurrentLookAtTarget(nullptr);
    RunTo(owner, m_TargetPoint, owner->RunningSpeed());
}

void ActionDefenseReceiveThrow::MoveEnd() {
    // Set before the owner is checked, so that Process does not call this again when there is no
    // owner.
    m_MoveEnd = true;
    const Ref<DefenseControllerSkelton> owner = Owner();
    EndMove(owner);
    if (!owner) return;
    owner->LookAtTargetGradually(m_CatchBallPoint, RotateDirection::Default);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayRelayCatchIn(m_CatchHeight);
}

GoalStatus ActionDefenseReceiveThrow::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!m_MoveEnd && (!owner || !owner->IsMoving())) MoveEnd();
    // The ball is touched on its frame even if he is still running; the move is then ended so that
    // the catch-in is played as well. A ball already held is not touched again.
    if (!IsBallHeld() && HasCome(m_CatchFrame)) {
        TouchThrownBall(owner);
        if (!m_MoveEnd) MoveEnd();
    }
    if (HasCome(m_CatchOutPlayFrame)) {
        // Pushes the frame out of reach, so that the catch-out is played once per activation.
        m_CatchOutPlayFrame = INT_MAX;
        if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayRelayCatchOut();
    }
    // Arriving early is not enough: he stays in this action until the ball is held.
    if (m_MoveEnd && IsBallHeld()) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

void ActionDefenseReceiveThrow::Terminate() {
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetIsRotationFollowedMove(false);
}

}  // namespace Korvex::AI
