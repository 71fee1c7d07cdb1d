/*
 * Brings the fielder to his standing point and lets an embedded catch element play the motion
 * there. Activate picks the motion from the height of the ball and either starts the catch at once
 * or begins a run, after which Process calls StartCatch when he has stopped. The touch of the ball
 * runs on its own clock beside this, and the action completes only when both the element and the
 * touch are done.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithStop.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchWithStop, ActionDefenseCatchWithStop);

using namespace DefenseAction;

namespace {
/// Within this ground distance of his standing point he catches without running, in metres.
constexpr float kOnSpotDistance = 0.1f;
}  // namespace

void ActionDefenseCatchWithStop::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPosition,
                                       int ballCatchFrame, CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_MyPosition = myPosition;
    m_BallCatchFrame = ballCatchFrame;
    m_ErrorType = errorType;
}

void ActionDefenseCatchWithStop::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_DoCatch = false;
    m_Moving = false;
    m_ActionPlayCatch.Initialize();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    owner->SetCurrentLookAtTarget(BallObject());
    const float y = m_TargetPoint.y;
    CatchMotionKind motion = CatchMotionKind::CatchStopHigh;
    CatchHeight height = CatchHeight::High;
    // The limits are exclusive, so a ball exactly at the low limit is already a middle one. With
    // limits of 0.5 and 1.2, a height of 0.4 is low, 0.8 is middle and 1.2 is high.
    if (y < MotionDefine::CatchHeightLow()) {
        motion = CatchMotionKind::CatchStopLow;
        height = CatchHeight::Low;
    } else if (y < MotionDefine::CatchHeightMid()) {
        motion = CatchMotionKind::CatchStopMiddle;
        height = CatchHeight::Middle;
    }
    // The catcher's body has only the high standing catch.
    if (owner->MyRole() == RoleType::Catcher) height = CatchHeight::High;
    // Set up before the distance check, because StartCatch activates the element and may be called
    // right below.
    m_ActionPlayCatch.Setup(owner, m_BallCatchFrame, motion, height, CatchSide::Center);
    if (InGameExtension::HorizontalLength(owner->CurrentPosition(), m_MyPosition) < kOnSpotDistance) {
        StartCatch();
        return;
    }
    RunTo(owner, m_MyPosition, owner->RunningSpeed());
    m_Moving = true;
}

void ActionDefenseCatchWithStop::StartCatch() {
    m_Moving = false;
    const Ref<DefenseControllerSkelton> owner = Owner();
    EndMove(owner);
    if (owner) owner->LookAtTargetGradually(m_TargetPoint, RotateDirection::Default);
    m_ActionPlayCatch.Activate();
}

GoalStatus ActionDefenseCatchWithStop::Process(float stepTime) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    // Tested ahead of the movement, so the ball is touched on its frame even if he is still
    // running. The flag limits this to one touch per activation.
    if (!m_DoCatch && HasCome(m_BallCatchFrame)) {
        m_DoCatch = true;
        TouchBall(owner, m_ErrorType, BattedBallCatchType::Normal);
        if (owner) owner->SetCurrentLookAtTarget(nullptr);
    }
    if (m_Moving) {
        // The end of the run is recognised by his standing still; his distance to the standing
        // point is not measured again.
        if (!owner || !owner->IsMoving()) StartCatch();
    } else if (m_ActionPlayCatch.IsActive()) {
        m_ActionPlayCatch.Process(stepTime);
        if (m_ActionPlayCatch.IsCompleted() && m_DoCatch) SetMyStatus(GoalStatus::Completed);
    }
    return MyStatus();
}

void ActionDefenseCatchWithStop::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
