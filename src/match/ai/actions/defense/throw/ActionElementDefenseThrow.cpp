/*
 * Turns a fielder into his throwing stance and starts the motion that fits the kind of throw.
 * Setup stores the kind and target, Activate works out the facing from them and from the throwing
 * hand, picks the way round, settles the footwork and calls Play. Process then only watches: it
 * compares the controller's hold on the ball with the avatar's motion to decide when the element
 * is over.
 */
#include "src/match/ai/actions/defense/throw/ActionElementDefenseThrow.h"

#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

using namespace DefenseAction;

// Kinds differ in how far the motion itself rotates the body, so the start angle is the opposite
// of that. For a rotation of 30 degrees a right-hander's facing is turned by -30 about the up axis
// and a left-hander's by +30.
Vector3 ActionElementDefenseThrow::FacingAtRelease(const Vector3& toTarget, ThrowMotionKind kind, bool isLeftHanded) {
    float angle = MotionDefine::ThrowRotAngle(kind);
    if (isLeftHanded) angle = -angle;
    return Quaternion::AngleAxis(-angle, Vector3::Up) * toTarget;
}

RotateDirection ActionElementDefenseThrow::TurnDirection(ThrowMotionKind kind, const Vector3& bodyDirection,
                                                         const Vector3& facing, bool isLeftHanded) {
    if (kind != ThrowMotionKind::Normal && kind != ThrowMotionKind::QuickCenter) return RotateDirection::Default;
    // A turn of more than a right angle goes round over the throwing shoulder.
    if (InGameUtility::HAngle(bodyDirection, facing, false) <= 90.0f) return RotateDirection::Default;
    return isLeftHanded ? RotateDirection::Right : RotateDirection::Left;
}

void ActionElementDefenseThrow::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint,
                                      ThrowMotionKind motKind) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_MotionKind = motKind;
}

void ActionElementDefenseThrow::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    const bool left = owner->IsCurrentLeftHandPitching();
    const Vector3 facing =
        FacingAtRelease(GroundDirection(owner->CurrentPosition(), m_TargetPoint), m_MotionKind, left);
    RotateDirection turn = RotateDirection::Default;
    // The two reverse kinds brake along a path instead of stopping dead, and keep the default
    // turn.
    if (m_MotionKind == ThrowMotionKind::ReverseHold || m_MotionKind == ThrowMotionKind::Reverse) {
        // He slides out of his run while he throws.
        Decelerate(owner, kRunAcceleration);
    } else {
        const Ref<GameCharacterAvatar> body = owner->MyAvatar();
        if (body) turn = TurnDirection(m_MotionKind, body->BodyDirection(), facing, left);
        EndMove(owner);
    }
    // The facing is a direction, so it is added to his position to make a point to look at.
    owner->LookAtTargetGradually(owner->CurrentPosition() + facing, turn);
    owner->SetCurrentLookAtTarget(nullptr);
    Play();
}

void ActionElementDefenseThrow::Play() {
    const Ref<DefenseAvatarSkelton> body = Body(Owner());
    if (!body) return;
    // Only the plain and back throws take the ball display flag; the other motions are chosen by
    // side or variant alone.
    switch (m_MotionKind) {
        case ThrowMotionKind::QuickNonDominantHand: body->PlayQuickThrow(ThrowSide::NonDominantHand); break;
        case ThrowMotionKind::QuickCenter: body->PlayQuickThrow(ThrowSide::Center); break;
        case ThrowMotionKind::QuickDominantHand: body->PlayQuickThrow(ThrowSide::DominantHand); break;
        case ThrowMotionKind::ReverseHold: body->PlayReverseThrow(false); break;
        case ThrowMotionKind::Reverse: body->PlayReverseThrow(true); break;
        case ThrowMotionKind::StepNonDominantHand: body->PlayStepThrow(ThrowSide::NonDominantHand); break;
        case ThrowMotionKind::Relay: body->PlayRelayThrow(false); break;
        case ThrowMotionKind::RelayShort: body->PlayRelayThrow(true); break;
        case ThrowMotionKind::Back: body->PlayThrow(true, IsDispBall()); break;
        case ThrowMotionKind::TossNonDominantHand: body->PlayToss(ThrowSide::NonDominantHand); break;
        case ThrowMotionKind::TossDominantHand: body->PlayToss(ThrowSide::DominantHand); break;
        case ThrowMotionKind::StepCenter:
        case ThrowMotionKind::Normal:
        case ThrowMotionKind::Assist: body->PlayThrow(false, IsDispBall()); break;
    }
}

bool ActionElementDefenseThrow::IsDispBall() const {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Without an owner or umpire the steal can't be established, and the ball is shown.
    return !(owner && owner->MyRole() == RoleType::Catcher && umpire && umpire->IsStealOccured());
}

GoalStatus ActionElementDefenseThrow::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    // Both conditions are needed: before the release he still holds the ball, and after it the
    // follow-through is still playing. A missing owner or avatar counts as done, so the element
    // can't wait on it forever.
    if (IsActive() && (!owner || !owner->IsCatched()) && (!body || !body->IsPlayingThrow())) {
        SetMyStatus(GoalStatus::Completed);
    }
    return MyStatus();
}

}  // namespace Korvex::AI
