/*
 * Performs a catch on the run whose motion is chosen before the ball arrives. Activate times the
 * move to the standing point, derives the catch side from the run and the ball's future velocity,
 * and starts the play-catch element. Process drives that element directly instead of through the
 * subgoal list, and handles the ball itself when the catch frame comes.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatch.h"

#include "src/data/baseball/ConstUtil.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatch, ActionDefenseCatch);

using namespace DefenseAction;

CatchMotionKind ActionDefenseCatch::GetMotionKind(CatchHeight catchHeight, CatchSide catchSide) {
    // PickUp and Back have no row or column in the table below, so they are settled first.
    if (catchHeight == CatchHeight::PickUp) return CatchMotionKind::PickUp;
    if (catchSide == CatchSide::Back) return CatchMotionKind::RunCatchCenterMiddle;
    // Rows by height (High, Middle, Low), columns by side (non-dominant hand, centre, dominant hand).
    static constexpr CatchMotionKind kTable[3][3] = {
        {CatchMotionKind::RunCatchNonDominantHandHigh, CatchMotionKind::RunCatchCenterHigh,
         CatchMotionKind::RunCatchDominantHandHigh},
        {CatchMotionKind::RunCatchNonDominantHandMiddle, CatchMotionKind::RunCatchCenterMiddle,
         CatchMotionKind::RunCatchDominantHandMiddle},
        {CatchMotionKind::RunCatchNonDominantHandLow, CatchMotionKind::RunCatchCenterLow,
         CatchMotionKind::RunCatchDominantHandLow},
    };
    // The indices rely on the enum order matching the table, so reordering either enum would
    // select wrong motions. Values outside 0 to 2 fall back to the centre middle catch.
    const int row = static_cast<int>(catchHeight);
    const int column = static_cast<int>(catchSide);
    if (row < 0 || row > 2 || column < 0 || column > 2) return CatchMotionKind::RunCatchCenterMiddle;
    return kTable[row][column];
}

CatchSide ActionDefenseCatch::DecideCatchSide(const Vector3& run, const Vector3& ball, bool isLeftHanded) {
    CatchSide side;
    // The ball direction is negated to point back to where it comes from: run (0, 0, 1) against
    // ball (0, 0, -1) gives 1, a centre catch. A zero vector gives 0 and goes on to the side test.
    if (Vector3::Dot(run, -ball) >= ConstUtil::Cos45) {
        side = CatchSide::Center;
    } else {
        // The sign tells which way the ball crosses: run (0, 0, 1) with ball (1, 0, 0) gives c =
        // 1, the non-dominant hand, and ball (-1, 0, 0) gives -1. Exactly 0 counts as the dominant
        // hand.
        const float c = run.z * ball.x - run.x * ball.z;
        side = c > 0.0f ? CatchSide::NonDominantHand : CatchSide::DominantHand;
    }
    if (isLeftHanded && side != CatchSide::Center) {
        side = side == CatchSide::NonDominantHand ? CatchSide::DominantHand : CatchSide::NonDominantHand;
    }
    return side;
}

void ActionDefenseCatch::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPos,
                               int ballCatchFrame, CatchHeight catchHeight, CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_MyPos = myPos;
    m_BallCatchFrame = ballCatchFrame;
    m_CatchHeight = catchHeight;
    m_ErrorType = errorType;
}

void ActionDefenseCatch::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_DoCatch = false;
    m_ActionPlayCatch.Initialize();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    owner->SetCurrentLookAtTarget(BallObject());
    const int n = FramesUntil(m_BallCatchFrame);
    const Vector3 position = owner->CurrentPosition();
    ReachAndDecelerate(owner, m_MyPos, n);
    const Ref<BattingBallBehaviour> ball = FieldBall();
    // The velocity is taken n frames ahead, as it will be at the catch, not as it is now.
    const Vector3 b = ball ? GroundDirection(ball->GetFutureVelocity(n)) : Vector3::Zero;
    const Vector3 m = GroundDirection(position, m_MyPos);
    const CatchSide side = DecideCatchSide(m, b, owner->IsCurrentLeftHandPitching());
    m_ActionPlayCatch.Setup(owner, m_BallCatchFrame, GetMotionKind(m_CatchHeight, side), m_CatchHeight, side);
    m_ActionPlayCatch.Activate();
}

GoalStatus ActionDefenseCatch::Process(float stepTime) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    // The flag makes sure the ball is handled once, although Process keeps running until the
    // motion ends.
    if (!m_DoCatch && HasCome(m_BallCatchFrame)) {
        m_DoCatch = true;
        TouchBall(owner, m_ErrorType, BattedBallCatchType::Normal);
        if (owner) owner->SetCurrentLookAtTarget(nullptr);
    }
    m_ActionPlayCatch.Process(stepTime);
    // Both conditions are needed, so a motion that ends early cannot complete the action before
    // the ball was handled.
    if (m_ActionPlayCatch.IsCompleted() && m_DoCatch) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

void ActionDefenseCatch::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
