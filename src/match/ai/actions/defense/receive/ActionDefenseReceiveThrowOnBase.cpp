/*
 * Brings a base coverer to his base, puts him in a catching pose and has him take the thrown ball
 * at the planned frame. Setup stores the plan; Activate picks the pose from the height of the
 * target point, then starts the run or, if he is on the base already, goes straight to the pose.
 * Process works in two steps, Move until the run ends and CheckTiming until the catch. The
 * collision widened in Activate stays so until Terminate resets it.
 */
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrowOnBase.h"

#include <climits>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseReceiveThrowOnBase, ActionDefenseReceiveThrowOnBase);

using namespace DefenseAction;

// The first entry strictly below the ball wins, so the result depends on the array staying sorted
// from high to low. If the four catch heights were 2.0, 1.5, 1.0 and 0.5, a ball at 1.2 would pass
// over the first two and take the third, Force.
ThrowCatchMotionKind ActionDefenseReceiveThrowOnBase::ForceKindForHeight(float height) {
    for (const ThrowCatchMotionKind kind : ForceMotionKinds) {
        if (MotionDefine::ThrowCatchHeight(kind) < height) return kind;
    }
    // Reached when no listed catch height lies below the ball; with the same numbers, at 0.5 or
    // lower.
    return ThrowCatchMotionKind::ForceLow;
}

void ActionDefenseReceiveThrowOnBase::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint,
                                            Vector3 myPosition, BaseType baseType, bool isForce, int catchFrame,
                                            Ref<RunnerControllerSkelton> targetRunner) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_MyPosition = myPosition;
    m_BaseType = baseType;
    m_IsForce = isForce;
    m_CatchFrame = catchFrame;
    m_TargetRunner = std::move(targetRunner);
}

void ActionDefenseReceiveThrowOnBase::DecideThrowCatchMotionKind() {
    m_ThrowCatchMotionKind = ForceKindForHeight(m_TargetPoint.y);
}

// Without a field manager the answer is false, so Activate chooses the run.
bool ActionDefenseReceiveThrowOnBase::IsOnPosition() const {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsDefenseOnBase(Owner(), m_BaseType);
}

// At second and third m_MyPosition is shifted in place by 0.3, so a new activation needs a fresh
// Setup before it, or the offset is added twice.
void ActionDefenseReceiveThrowOnBase::Activate() {
    SetMyStatus(GoalStatus::Active);
    if (m_IsForce) {
        DecideThrowCatchMotionKind();
    } else {
        const float y = m_TargetPoint.y;
        // A height equal to a limit belongs to the band above it: exactly CatchHeightLow gives
        // Middle, exactly CatchHeightMid gives High.
        m_CatchHeight = y < MotionDefine::CatchHeightLow()   ? CatchHeight::Low
                        : y < MotionDefine::CatchHeightMid() ? CatchHeight::Middle
                                                             : CatchHeight::High;
    }
    m_CatchOutPlayFrame = m_CatchFrame;
    // At second and third he stands a little toward home, off the runner's slide.
    if (m_BaseType == BaseType::Second || m_BaseType == BaseType::Third) m_MyPosition += ADJUST_POS;
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (owner) owner->SetCurrentLookAtTarget(BallObject());
    // The pose has to be chosen before this point, because MoveEnd plays it at once.
    if (IsOnPosition()) {
        MoveEnd();
        m_Step = Step::CheckTiming;
    } else {
        if (owner) RunTo(owner, m_MyPosition, owner->RunningSpeed());
        m_Step = Step::Move;
    }
    if (owner) owner->SetCollisionExpanding(CollisionExpandingForBaseTouch);
}

void ActionDefenseReceiveThrowOnBase::MoveEnd() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    EndMove(owner);
    if (!owner) return;
    owner->LookAtTargetGradually(m_TargetPoint, RotateDirection::Default);
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (!body) return;
    if (m_IsForce) {
        body->PlayFirstBaseCatchIn(m_ThrowCatchMotionKind);
    } else {
        body->PlayBaseCatchIn(m_CatchHeight);
    }
}

GoalStatus ActionDefenseReceiveThrowOnBase::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (m_Step == Step::Move) {
        // A missing owner counts as arrived. The catch is tested from the next call on, even if
        // its frame passed during the run.
        if (!owner || !owner->IsMoving()) {
            MoveEnd();
            m_Step = Step::CheckTiming;
        }
        return MyStatus();
    }
    if (!IsBallHeld() && HasCome(m_CatchFrame)) {
        TouchThrownBall(owner);
        SetMyStatus(GoalStatus::Completed);
    }
    if (HasCome(m_CatchOutPlayFrame)) {
        // Moves the frame out of reach so that the catch-out motion is started once per
        // activation.
        m_CatchOutPlayFrame = INT_MAX;
        const Ref<DefenseAvatarSkelton> body = Body(owner);
        // He does not turn for a tag if there is no runner, at first base, or when the runner's
        // current occupation is already this base.
        if (!m_TargetRunner || m_BaseType == BaseType::First || m_TargetRunner->CurrentOccupation() == m_BaseType) {
            if (body) body->BaseTouchNoTouch();
            if (owner) owner->SetCurrentLookAtTarget(nullptr);
        } else if (owner) {
            // Toward the base the runner comes from, for the tag.
            if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
                const Vector3 from = field->GetBasePoint(InGameExtension::Previous(m_BaseType)) + ADJUST_POS;
                owner->LookAtTargetGradually(from, RotateDirection::Default);
            }
        }
        if (body) body->PlayBaseCatchOut();
    }
    return MyStatus();
}

void ActionDefenseReceiveThrowOnBase::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetCurrentLookAtTarget(nullptr);
    owner->SetCollisionExpanding(0.0f);
}

}  // namespace Korvex::AI
