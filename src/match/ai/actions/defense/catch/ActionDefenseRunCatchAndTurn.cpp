/*
 * Catches a high ball on the run and then turns: Activate times the run to the catch frame,
 * chooses the hand side from the ball's flight and starts the catch element at once. Process
 * touches the ball on its frame, plays the follow-up motion and stops the run, while the element
 * is processed on every tick. Completion depends on the touch and the frames passed since the
 * catch, not on the element's own status.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseRunCatchAndTurn.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseRunCatchAndTurn, ActionDefenseRunCatchAndTurn);

using namespace DefenseAction;

void ActionDefenseRunCatchAndTurn::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPos,
                                         int ballCatchFrame, CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_MyPos = myPos;
    m_BallCatchFrame = ballCatchFrame;
    m_ErrorType = errorType;
}

void ActionDefenseRunCatchAndTurn::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_DoCatch = false;
    m_ActionPlayCatch.Initialize();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    owner->SetCurrentLookAtTarget(BallObject());
    const int n = FramesUntil(m_BallCatchFrame);
    const Vector3 position = owner->CurrentPosition();
    ReachAndDecelerate(owner, m_MyPos, n);
    const Ref<BattingBallBehaviour> ball = FieldBall();
    // The ball's direction is taken at the catch frame, not now, since its flight may turn before
    // then. Without a ball the zero vector makes the side test below false.
    const Vector3 b = ball ? GroundDirection(ball->GetFutureVelocity(n)) : Vector3::Zero;
    const Vector3 m = GroundDirection(position, m_MyPos);
    // This is the y part of the cross product of run and ball directions, so its sign tells to
    // which side the ball travels. Running along (0, 0, 1) with the ball going toward (1, 0, 0)
    // gives 1, so r is false: a right-hander uses the non-dominant side and a left-hander the
    // dominant one.
    const bool r = m.z * b.x - m.x * b.z < 0.0f;
    const bool dominant = r != owner->IsCurrentLeftHandPitching();
    const CatchMotionKind motion =
        dominant ? CatchMotionKind::RunCatchDominantHandHigh : CatchMotionKind::RunCatchNonDominantHandHigh;
    const CatchSide side = dominant ? CatchSide::DominantHand : CatchSide::NonDominantHand;
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayRunCatchBack();
    m_ActionPlayCatch.Setup(owner, m_BallCatchFrame, motion, CatchHeight::High, side);
    m_ActionPlayCatch.Activate();
}

GoalStatus ActionDefenseRunCatchAndTurn::Process(float stepTime) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!m_DoCatch && HasCome(m_BallCatchFrame)) {
        m_DoCatch = true;
        TouchBall(owner, m_ErrorType, BattedBallCatchType::Normal);
        if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayCatchOut();
        EndMove(owner);
        if (owner) owner->SetCurrentLookAtTarget(nullptr);
    }
    m_ActionPlayCatch.Process(stepTime);
    // The turn after the catch needs no more of the motion: the action ends once the catch is well behind.
    const long long sinceCatch = static_cast<long long>(CurrentFrame()) - m_BallCatchFrame;
    // The comparison is strict: with a catch at frame 200 and a wait of 30, frame 230 is still
    // active and 231 completes.
    if (m_DoCatch && sinceCatch > MotionDefine::FrameFromBackCatchToNext()) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

void ActionDefenseRunCatchAndTurn::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
