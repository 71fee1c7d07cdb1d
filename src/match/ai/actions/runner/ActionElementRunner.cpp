/*
 * Moves a base runner through single stages of play: leaving the lead, turning back, running to a
 * base or point, sliding, slowing, standing. Once the owner and target are in place, Activate
 * either gives the controller a path built from its present position or starts an animation that
 * does the moving, and Process activates the element if needed and polls for the end. Path stages
 * finish when the path is used up or the runner is at rest; the slide finishes on a message, and
 * the halt has no end of its own. The owner is looked up afresh in each call, because it may be
 * gone.
 */
#include "src/match/ai/actions/runner/ActionElementRunner.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/runner/RunnerActionSupport.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

using namespace RunnerAction;

namespace {

// Shared by the run to a base, the plain deceleration and the run to a point; the run through
// first and the deceleration to a point take theirs from the runner instead.
constexpr float kRunAcceleration = 10.0f;
constexpr float kJogSpeed = 3.5f;
// Closer than this, a run to a point is treated as already finished.
constexpr float kNearTarget = 0.1f;
constexpr float kSlideCollisionExpanding = 0.5f;

/// The head follows the batted ball until a fielder has caught it once.
void LookAtBallUntilCaught(RunnerControllerSkelton& runner) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    // Once the ball has been caught, or if there is none, the present look target is left as it
    // is.
    if (ball && !ball->IsCatchedOnce()) runner.SetCurrentLookAtTarget(Ref<SceneObject>(&ball->Object()));
}

}  // namespace

// Start run

void ActionElementRunnerStartRun::Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
}

void ActionElementRunnerStartRun::Activate() {
    // No path is set and Process isn't overridden, so the motion-move base class decides when this
    // step ends.
    ActionElementMotionMove::Activate();
    if (const Ref<RunnerControllerSkelton> owner = Owner()) owner->RunFromLead();
}

// U-turn

void ActionElementRunnerUturn::Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
}

void ActionElementRunnerUturn::Activate() {
    ActionElementMotionMove::Activate();
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->StartUTurn();
    EndMove(*owner);  // only the turn's root motion moves him now
}

// Run to a base

void ActionElementRunnerRunToShortOfBase::Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
}

void ActionElementRunnerRunToShortOfBase::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    LookAtBallUntilCaught(*owner);
    // The path starts from his present velocity, so a runner already under way isn't brought to a
    // standstill first. It is the variant without a stop, unlike the runs to a point below.
    owner->SetPath(PathPlanner::MakePathRunToTarget(BasePoint(m_TargetBase), owner->CurrentPosition(), Velocity(*owner),
                                                    owner->RunningSpeed(), kRunAcceleration));
}

GoalStatus ActionElementRunnerRunToShortOfBase::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // EndMove is deliberately absent from this completion: the runner reaches the base at speed,
    // and the next step takes over from there.
    if (IsActive() && (!owner || IsPathUsedUp(*owner))) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

// Run through first base

void ActionElementRunnerRunThroughFirst::Setup(Ref<RunnerControllerSkelton> owner) {
    SetOwner(std::move(owner));
}

void ActionElementRunnerRunThroughFirst::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::RunTo;
    // Counted down only after the path is used up, so no transition is allowed during the run
    // itself. With a value of 20, AllowTransition turns true on the 20th Process call after the
    // one that ended the path.
    m_FrameCounterForAllowTransition = MotionDefine::FrameFromRunStopToRun();
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetPath(PathPlanner::MakePathRunToTarget(StateRunnerUtil::FirstRunThroughPoint(), owner->CurrentPosition(),
                                                    Velocity(*owner), owner->RunningSpeed(), owner->Acceleration()));
    // Updates the velocity by one fixed step right after the path is set, rather than leaving it
    // to a later update.
    if (owner->UnitMove()) owner->UnitMove()->UpdateVelocity(GameCharacterController::kFixedStep);
}

GoalStatus ActionElementRunnerRunThroughFirst::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) {
        SetMyStatus(GoalStatus::Completed);
        return MyStatus();
    }
    switch (m_Step) {
        case Step::RunTo:
            if (IsPathUsedUp(*owner)) {
                // Order matters here: the stop and jog animations are requested first, EndMove
                // then ends the run's path, and the jog speed is given to the avatar last, after
                // the move has been ended.
                if (const Ref<RunnerAvatarSkelton> avatar = owner->MyAvatarRunner()) {
                    avatar->StartRunStop();
                    avatar->StartJogFromRunStop();
                }
                EndMove(*owner);
                if (const Ref<RunnerAvatarSkelton> avatar = owner->MyAvatarRunner()) avatar->PlayMove(kJogSpeed);
                m_Step = Step::Decelerate;
            }
            break;
        case Step::Decelerate: {
            --m_FrameCounterForAllowTransition;
            const Ref<RunnerAvatarSkelton> avatar = owner->MyAvatarRunner();
            // Completion follows the jog animation and the counter follows the frames, so the
            // element can be complete while AllowTransition still says no.
            if (!avatar || avatar->IsPlayingJog()) SetMyStatus(GoalStatus::Completed);
            break;
        }
    }
    return MyStatus();
}

bool ActionElementRunnerRunThroughFirst::IsRunning() const {
    const Ref<RunnerControllerSkelton> owner = Owner();
    // Reaching first ends the run as far as the rules are concerned, even while his legs still
    // carry him past the base.
    return owner && owner->CurrentOccupation() != BaseType::First;
}

// Walk back onto first base

void ActionElementRunnerMoveOnBase::Setup(Ref<RunnerControllerSkelton> owner, BaseType) {
    // The base argument is ignored, as the walk leads to first base in any case.
    SetOwner(std::move(owner));
}

void ActionElementRunnerMoveOnBase::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->UnitMove()) return;
    // The list is a member reused by later activations; without clearing, the old curve's points
    // would stay in front of the new ones.
    m_ListBSD.clear();
    BuildSplineData start;
    start.Position = owner->CurrentPosition();
    start.Forward = owner->UnitMove()->Direction();
    BuildSplineData out;
    // The middle point bends the path before it returns. From (20, 0, 20) he passes (21, 0, 20)
    // heading diagonally toward +x and -z, and then comes onto the base heading toward -x.
    out.Position = start.Position + Vector3(1.0f, 0.0f, 0.0f);
    out.Forward = Vector3(1.0f, 0.0f, -1.0f).Normalized();
    BuildSplineData base;
    base.Position = BasePoint(BaseType::First);
    base.Forward = Vector3(-1.0f, 0.0f, 0.0f);
    m_ListBSD.push_back(start);
    m_ListBSD.push_back(out);
    m_ListBSD.push_back(base);
    owner->UnitMove()->SetSplinePathConst(m_ListBSD, MoveSpeed);
}

GoalStatus ActionElementRunnerMoveOnBase::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // A vanished owner and a finished path both complete the walk, but only a present owner has a
    // move to end.
    if (!owner || IsPathUsedUp(*owner)) {
        if (owner) EndMove(*owner);
        SetMyStatus(GoalStatus::Completed);
    }
    return MyStatus();
}

// Stand on a base

void ActionElementRunnerStopOnBase::Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
}

void ActionElementRunnerStopOnBase::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_ChangeIdleTimer = 0.0f;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    // He is put on the base point only if he is off base or on another one; standing on the right
    // base, he keeps his exact position and doesn't jump.
    if (!owner->IsOnBase() || owner->CurrentOccupation() != m_TargetBase) {
        owner->SetRigidbodyPosition(BasePoint(m_TargetBase));
    }
    EndMove(*owner);
}

GoalStatus ActionElementRunnerStopOnBase::Process(float stepTime) {
    ActivateIfInactive();
    m_ChangeIdleTimer += stepTime;
    // The threshold is zero, so the first call with a non-negative step already completes the
    // element and starts the idle. A larger constant would hold him that many seconds first.
    if (m_ChangeIdleTimer >= IDLE_MOTION_CHANGE_TIME) {
        SetMyStatus(GoalStatus::Completed);
        const Ref<RunnerControllerSkelton> owner = Owner();
        if (const Ref<RunnerAvatarSkelton> avatar = owner ? owner->MyAvatarRunner() : nullptr) {
            avatar->IdleAfter(RunnerAvatarSkelton::IdleAfterType::After03);
        }
    }
    return MyStatus();
}

// Decelerate

void ActionElementRunnerDecelerate::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    // A runner at rest gets no path, and Process then completes in the same call that activated
    // the element.
    if (owner && owner->IsMoving()) {
        owner->SetPath(PathPlanner::MakePathDecelerate(owner->CurrentPosition(), Velocity(*owner), kRunAcceleration));
    }
}

GoalStatus ActionElementRunnerDecelerate::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->IsMoving()) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

// Decelerate to a point

void ActionElementRunnerDecelerateToTarget::Setup(Ref<RunnerControllerSkelton> owner, const Vector3& targetPoint) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
}

void ActionElementRunnerDecelerateToTarget::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    // Measured on the ground, so a difference in height doesn't count. Completing here spares him
    // a path of almost no length, and Process returns the status set here.
    if (InGameExtension::HorizontalLength(owner->CurrentPosition(), m_TargetPoint) < kNearTarget) {
        SetMyStatus(GoalStatus::Completed);
        EndMove(*owner);
        return;
    }
    // The rate comes from the runner's own figures: a running speed of 8 and an acceleration time
    // of 2 give 4.
    owner->SetPath(PathPlanner::MakePathRunToTargetWithStop(m_TargetPoint, owner->CurrentPosition(), Velocity(*owner),
                                                            owner->RunningSpeed(),
                                                            owner->RunningSpeed() / owner->AccelerationTime()));
}

GoalStatus ActionElementRunnerDecelerateToTarget::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // The active check keeps EndMove from being repeated after Activate has already completed the
    // element on the spot.
    if (IsActive() && (!owner || IsPathUsedUp(*owner))) {
        SetMyStatus(GoalStatus::Completed);
        if (owner) EndMove(*owner);
    }
    return MyStatus();
}

// Halt

void ActionElementRunnerHalt::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (const Ref<RunnerAvatarSkelton> avatar = owner ? owner->MyAvatarRunner() : nullptr) {
        avatar->PlayAnimation(RunnerAvatarSkelton::RunnerAnimationType::Halt);
    }
}

GoalStatus ActionElementRunnerHalt::Process(float) {
    ActivateIfInactive();
    // Reported as active even without an owner, so an action that chains this element must end it
    // from outside.
    return GoalStatus::Active;
}

// Slide

void ActionElementRunnerSliding::Setup(Ref<RunnerControllerSkelton> owner, SlidingKind kind) {
    SetOwner(std::move(owner));
    m_Kind = kind;
}

void ActionElementRunnerSliding::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    // The slide is driven by motion movement, whose end comes back as the MotionMoveEnd message
    // handled below; no path is set.
    owner->OnMotionMoveBegin();
    owner->StartSliding(m_Kind);
    owner->SetCollisionExpanding(kSlideCollisionExpanding);
    owner->SetCurrentLookAtTarget(nullptr);
}

void ActionElementRunnerSliding::Terminate() {
    // Undoes the widening from Activate. Without it the larger collision would outlast the slide.
    if (const Ref<RunnerControllerSkelton> owner = Owner()) owner->SetCollisionExpanding(0.0f);
}

GoalStatus ActionElementRunnerSliding::Process(float) {
    ActivateIfInactive();
    // Nothing is polled here: if the end message doesn't arrive, the slide stays active until it
    // is replaced.
    return MyStatus();
}

bool ActionElementRunnerSliding::HandleMessage(const Message& msg) {
    // Messages that arrive outside an active slide, or that mean something else, are left
    // unhandled for others.
    if (!IsActive() || msg.Id != MessageID::MotionMoveEnd) return false;
    SetMyStatus(GoalStatus::Completed);
    // Called directly so that the collision shrinks as soon as the slide ends, not when the action
    // is torn down. A second call later does no harm, as it only writes zero again.
    Terminate();
    return true;
}

// Run to a point and stop

ActionElementRunnerRunToTarget::ActionElementRunnerRunToTarget(Ref<RunnerControllerSkelton> owner,
                                                               const Vector3& targetPoint)
    : ActionElement(ActionID::RunElemRunToTarget), m_TargetPoint(targetPoint) {
    // There is no Setup: owner and point are fixed at construction, so a new target needs a new
    // element.
    SetOwner(std::move(owner));
}

void ActionElementRunnerRunToTarget::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    // The same shortcut as in the deceleration to a point: at 0.05 from the target he stops at
    // once, while at exactly 0.1 he still gets a path.
    if (InGameExtension::HorizontalLength(owner->CurrentPosition(), m_TargetPoint) < kNearTarget) {
        SetMyStatus(GoalStatus::Completed);
        EndMove(*owner);
        return;
    }
    owner->SetPath(PathPlanner::MakePathRunToTargetWithStop(m_TargetPoint, owner->CurrentPosition(), Velocity(*owner),
                                                            owner->RunningSpeed(), kRunAcceleration));
}

GoalStatus ActionElementRunnerRunToTarget::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // The end is judged by his coming to rest, not by the path being used up, so no EndMove is
    // needed here.
    if (!owner || !owner->IsMoving()) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

}  // namespace Korvex::AI
