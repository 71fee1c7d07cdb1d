/*
 * Plays out a failed attempt at a ball: the fielder runs toward the target point and, at a frame
 * worked back from the planned give-up moment, dives, slides, reaches or pulls up. Activate
 * derives the frames, the squared limits and the fence flag that Process and GiveUp read later.
 * Process waits in CheckStop until the ball is held or the motion is due, then in CheckEnd for the
 * end frame. Terminate clears the look target, the body direction and the movement.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchTry.h"

#include "engine/physics/Physics.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchTry, ActionDefenseCatchTry);

using namespace DefenseAction;

namespace {
/// The stadium's collision layer, the one the ball's flight meets.
constexpr int kStadiumLayerMask = 8192;
/// The speed value the body runs its give-up motion with.
constexpr float kGiveUpMoveSpeed = 0.21f;
/// The height at which a catcher looks for a fence beyond the ball, in metres.
constexpr float kFenceRayHeight = 0.5f;
}  // namespace

ActionDefenseCatchTry::ActionDefenseCatchTry() : ActionEntity(ActionID::DefenseCatchTry) {
    // Squared once here because GiveUp compares it with a squared distance; a reach of 3 m, for
    // example, is stored as 9. Setup does not refresh it.
    const float reach = CharacterDefine::CatchableHorizontalDistanceByDivingMax();
    m_TryCatchDistance = reach * reach;
}

void ActionDefenseCatchTry::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int giveUpFrame,
                                  TryCatchMotionKind tryType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_GiveUpFrame = giveUpFrame;
    m_TryType = tryType;
}

void ActionDefenseCatchTry::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    // The motion starts early enough for its try moment to fall on the give-up frame. With a
    // give-up frame of 100, a try frame of 20 and an end frame of 50, it starts at 80 and the
    // action ends at 130.
    m_PlayGiveUpFrame = m_GiveUpFrame - MotionDefine::TryCatchFrame(m_TryType);
    m_EndFrame = m_GiveUpFrame + MotionDefine::TryCatchEndFrame(m_TryType) - MotionDefine::TryCatchFrame(m_TryType);
    m_IsHitFence = false;
    // Both limits exceed the motion's own distance, by 2 and by 3, so he still slides or dives
    // when he would fall a little short.
    const float catcherReach = MotionDefine::TryCatchDistance(TryCatchMotionKind::CatcherTry) + 2.0f;
    const float divingReach = MotionDefine::TryCatchDistance(TryCatchMotionKind::Diving) + 3.0f;
    m_ChatcherSlidingTryDistSqr = catcherReach * catcherReach;
    m_DefenseSlidingTryDistSqr = divingReach * divingReach;
    m_Step = Step::CheckStop;
    if (!owner) return;
    owner->SetCurrentLookAtTarget(BallObject());
    owner->SetIsRotationFollowedMove(true);
    if (m_TryType == TryCatchMotionKind::CatcherTry) {
        // A fence within reach beyond the ball stops the catcher's slide.
        const Vector3 origin(m_TargetPoint.x, kFenceRayHeight, m_TargetPoint.z);
        const Vector3 direction = GroundDirection(owner->CurrentPosition(), m_TargetPoint);
        // The ray has no length limit, so a hit alone decides nothing; the distance test below
        // does. With a reach of 2 m, a fence 1.5 m past the target counts, as 2.25 is below 4, and
        // one 3 m past it does not.
        const std::optional<Engine::CastHit> hit =
            Engine::Physics::Raycast(origin, direction, Engine::Physics::Unlimited, kStadiumLayerMask);
        const float reach = MotionDefine::TryCatchDistance(TryCatchMotionKind::CatcherTry);
        if (hit && InGameExtension::HorizontalLengthSqr(hit->point, m_TargetPoint) < reach * reach) {
            m_IsHitFence = true;
        }
    }
    RunTo(owner, m_TargetPoint, owner->RunningSpeed());
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetRunSide(RunSide::Center);
}

GoalStatus ActionDefenseCatchTry::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (m_Step == Step::CheckStop) {
        if (owner && body) {
            if (const Ref<SceneObject> look = owner->CurrentLookAtTarget()) {
                const Vector3 h = GroundDirection(owner->CurrentPosition(), look->Position());
                // The length grows with the sine of the angle between body and look direction, and
                // the sign of y tells the side. For a body direction of (0, 0, 1), a ball toward
                // (1, 0, 0) gives 1 and one toward (-1, 0, 0) gives -1.
                const Vector3 c = Vector3::Cross(body->BodyDirection(), h);
                body->SetBodyDirection(c.y < 0.0f ? -c.Length() : c.Length());
            }
        }
        if (IsBallHeld()) {
            m_Step = Step::CheckEnd;
            if (body) body->PlayRunStop();
            EndMove(owner);
        }
        if (HasCome(m_PlayGiveUpFrame)) {
            // Set before GiveUp, which returns early without an owner or a body; the action still
            // completes at the end frame.
            m_Step = Step::CheckEnd;
            GiveUp();
        }
    } else if (HasCome(m_EndFrame)) {
        SetMyStatus(GoalStatus::Completed);
    }
    return MyStatus();
}

void ActionDefenseCatchTry::GiveUp() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (!owner || !body) return;
    const float d2 = InGameExtension::HorizontalLengthSqr(m_TargetPoint, owner->CurrentPosition());
    switch (m_TryType) {
        case TryCatchMotionKind::Diving:
            // Too far for the dive: he runs on along his path.
            if (d2 < m_DefenseSlidingTryDistSqr) {
                body->PlayDivingCatch();
                EndMove(owner);
            }
            break;
        case TryCatchMotionKind::CatcherTry:
            if (m_IsHitFence) {
                body->PlayRunStop();
                EndMove(owner);
            } else if (d2 < m_ChatcherSlidingTryDistSqr) {
                body->PlayGiveUpCatcherSliding();
                EndMove(owner);
            }
            break;
        case TryCatchMotionKind::Stop:
        case TryCatchMotionKind::Try:
            // Within reach he plays a low catch without touching the ball, and the error icon is
            // requested. Beyond it, and for the catcher at any distance, he plays the give-up
            // motion and moves by it.
            if (d2 < m_TryCatchDistance && owner->MyRole() != RoleType::Catcher) {
                EndMove(owner);
                body->SetCatchParam(CatchHeight::Low, CatchSide::Center);
                body->PlayCatch();
                if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
                    control->PlayErrorIconAutomatically(owner);
                }
            } else {
                body->PlayMove(kGiveUpMoveSpeed);
                body->PlayGiveUpCatch(m_TryType);
                if (const Ref<UnitMoveCharacter> mover = owner->UnitMove()) mover->MoveByMotion();
            }
            break;
    }
}

void ActionDefenseCatchTry::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetCurrentLookAtTarget(nullptr);
    owner->SetIsRotationFollowedMove(false);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetRunSide(RunSide::Center);
        body->SetBodyDirection(0.0f);
    }
    EndMove(owner);
}

}  // namespace Korvex::AI
