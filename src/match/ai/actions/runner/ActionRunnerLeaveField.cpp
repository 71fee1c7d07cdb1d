/*
 * Takes runners out of a play, by a walk to the bench, a run through first base or a trot home.
 * The walk and the trot lay spline points in a list kept by the action and hand it to the mover,
 * then complete when that path is used up. The run through first instead chains elements, and
 * reuses the walk as a subgoal for a batter who is out. Setup must come before Activate, which
 * reads the flags or the start base.
 */
#include "src/match/ai/actions/runner/ActionRunnerLeaveField.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/runner/RunnerActionSupport.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/flow/helpers/InGameHomerunStateHelper.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

using namespace RunnerAction;

BIND_ACTION(RunnerGoAway, ActionRunnerGoAway);
BIND_ACTION(RunnerRunThrough, ActionRunnerRunThrough);
BIND_ACTION(RunnerOnHomerun, ActionRunnerOnHomerun);

namespace {

constexpr float kWalkOffDeceleration = 3.0f;
constexpr float kWalkToBenchSpeed = 3.5f;
constexpr float kBenchSide = 15.0f;
constexpr float kBenchBehind = -5.0f;
constexpr float kTrotDeceleration = 3.0f;
// How far beyond first base the runner comes to rest when the ball is to be dead.
constexpr float kDeadBallRunOn = 8.0f;
constexpr float kInvSqrt2 = 0.70710677f;

}  // namespace

// Walk off

void ActionRunnerGoAway::Setup(Ref<RunnerControllerSkelton> owner, bool isForce) {
    SetOwner(std::move(owner));
    m_IsForce = isForce;
}

Vector3 ActionRunnerGoAway::BenchPoint(const Vector3& position) {
    // The signed ground angle from +z to the runner is negative exactly when he stands at positive x; the sign of 0
    // counts as positive, so a runner on the line x = 0 goes to the third-base side.
    const float angleSign = position.x > 0.0f ? -1.0f : 1.0f;
    // A runner at x = 4 has the sign -1 and gets (15, 0, -5); one at x = -4 gets (-15, 0, -5).
    // Only the side depends on the position, not the distance.
    return {-kBenchSide * angleSign, 0.0f, kBenchBehind};
}

void ActionRunnerGoAway::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::DECELERATE;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetCurrentLookAtTarget(nullptr);
    const Ref<RunnerAvatarSkelton> avatar = owner->MyAvatarRunner();
    if (avatar) avatar->SwitchMoveMotion(true);
    // A walking or jogging runner slows down along a path. The early return keeps that new path
    // from being ended by EndMove at the bottom.
    if (avatar && (avatar->IsPlayingWalk() || avatar->IsPlayingJog())) {
        owner->SetPath(
            PathPlanner::MakePathDecelerate(owner->CurrentPosition(), Velocity(*owner), kWalkOffDeceleration));
        return;
    }
    // A running avatar plays its run stop and any other one the halt. The move ends here in both
    // cases, and also without an avatar.
    if (avatar && avatar->IsPlayingRun()) {
        avatar->StartRunStop();
    } else if (avatar) {
        avatar->PlayAnimation(RunnerAvatarSkelton::RunnerAnimationType::Halt);
    }
    EndMove(*owner);
}

GoalStatus ActionRunnerGoAway::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // Nobody can be walked to the bench without an owner or a mover, so the action completes
    // instead of waiting forever.
    if (!owner || !owner->UnitMove()) {
        SetMyStatus(GoalStatus::Completed);
        return MyStatus();
    }
    switch (m_Step) {
        case Step::DECELERATE: {
            const Ref<RunnerAvatarSkelton> avatar = owner->MyAvatarRunner();
            // Stopping is judged by the animation, not the speed. A missing avatar counts as
            // stopped, since no animation would ever report it.
            const bool stopped = !avatar || avatar->IsPlayingHalt() || avatar->IsPlayingIdleAfter();
            if (!stopped && !m_IsForce) break;
            const Vector3 position = owner->CurrentPosition();
            const Vector3 bench = BenchPoint(position);
            // The list outlives an activation, so old points must go before the new two are added.
            m_ListBSD.clear();
            BuildSplineData start;
            start.Position = position;
            start.Forward = owner->UnitMove()->Direction();
            BuildSplineData end;
            end.Position = bench;
            // The end tangent follows the straight line from the runner to the bench, so any curve
            // lies near the start, where he still turns out of his heading.
            end.Forward = InGameExtension::HorizontalDirection(position, bench);
            m_ListBSD.push_back(start);
            m_ListBSD.push_back(end);
            owner->UnitMove()->SetSplinePathConst(m_ListBSD, kWalkToBenchSpeed);
            // Changing the step makes sure the path is set once and not restarted from a new
            // position on each update.
            m_Step = Step::WALK_TO_BENCH;
            break;
        }
        case Step::WALK_TO_BENCH:
            if (IsPathUsedUp(*owner)) {
                EndMove(*owner);
                SetMyStatus(GoalStatus::Completed);
            }
            break;
    }
    return MyStatus();
}

// Run through first base

void ActionRunnerRunThrough::Setup(Ref<RunnerControllerSkelton> owner, bool isOut, bool isScheduledToBallDead) {
    SetOwner(std::move(owner));
    m_IsOut = isOut;
    m_IsScheduledToBallDead = isScheduledToBallDead;
}

void ActionRunnerRunThrough::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    m_ActRunThroughFirst.Initialize();
    m_ActRunThroughFirst.Setup(owner);
    // Running through the base comes first in every case; the flags only choose what is added
    // after it.
    AddSubgoal(&m_ActRunThroughFirst);
    // A ball about to be dead takes precedence over an out. The target lies 8 from the base on the
    // diagonal, 8 * 0.7071 or about 5.66 further in both x and z.
    if (m_IsScheduledToBallDead) {
        m_ActRunnerDecTarget.Initialize();
        m_ActRunnerDecTarget.Setup(
            owner, BasePoint(BaseType::First) + Vector3(1.0f, 0.0f, 1.0f) * (kDeadBallRunOn * kInvSqrt2));
        AddSubgoal(&m_ActRunnerDecTarget);
    } else if (m_IsOut) {
        m_ActRunnerGoAway.Initialize();
        // Forced, so the walk to the bench begins without waiting for a stop animation.
        m_ActRunnerGoAway.Setup(owner, true);
        AddSubgoal(&m_ActRunnerGoAway);
    } else {
        // The runner who is neither out nor stopped by a dead ball goes back to the base, then
        // stands on it.
        m_ActMoveOnBase.Initialize();
        m_ActMoveOnBase.Setup(owner, BaseType::First);
        AddSubgoal(&m_ActMoveOnBase);
        m_ActStopOnBase.Initialize();
        m_ActStopOnBase.Setup(owner, BaseType::First);
        AddSubgoal(&m_ActStopOnBase);
    }
}

GoalStatus ActionRunnerRunThrough::Process(float stepTime) {
    ActivateIfInactive();
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

bool ActionRunnerRunThrough::IsRunning() const {
    const Ref<RunnerControllerSkelton> owner = Owner();
    // Depends on the occupied base, not on the active subgoal: once first base is his, he no
    // longer counts as running, even while he is still coming to a stop.
    return owner && owner->CurrentOccupation() != BaseType::First;
}

// Home-run trot

void ActionRunnerOnHomerun::Setup(Ref<RunnerControllerSkelton> owner, BaseType startBase) {
    SetOwner(std::move(owner));
    m_StartBase = startBase;
}

void ActionRunnerOnHomerun::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->UnitMove()) return;
    owner->SetCurrentLookAtTarget(nullptr);
    m_ListBSD.clear();
    BuildSplineData start;
    start.Position = owner->CurrentPosition();
    start.Forward = owner->UnitMove()->Direction();
    m_ListBSD.push_back(start);
    BaseType base = m_StartBase;
    // The body runs before the test so that a start at home still gives a full round of four
    // bases, five points with the starting position. A start at second adds only third and home.
    do {
        base = InGameExtension::Next(base);
        BuildSplineData point;
        point.Position = BasePoint(base);
        point.Forward = StateRunnerUtil::GetForwardOnRoundAt(base);
        m_ListBSD.push_back(point);
    } while (base != BaseType::Home);
    const bool isOrdinary = InGameHomerunStateHelper::GetPlayType() == InGameHomerunStateHelper::PlayType::Normal;
    // The ordinary play type gets the faster speed, 25; any other type gets 18.
    owner->UnitMove()->SetSplinePathConst(m_ListBSD, isOrdinary ? RUNNING_SPEED_NORMAL : RUNNING_SPEED_SPECIAL);
}

GoalStatus ActionRunnerOnHomerun::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // The active check keeps this to one pass; without it each later update would set a new
    // slowing path.
    if (IsActive() && (!owner || IsPathUsedUp(*owner))) {
        SetMyStatus(GoalStatus::Completed);
        if (owner) {
            // The action is already complete here, but the runner gets a last path so that he
            // slows down after home plate instead of stopping dead.
            owner->SetPath(
                PathPlanner::MakePathDecelerate(owner->CurrentPosition(), Velocity(*owner), kTrotDeceleration));
        }
    }
    return MyStatus();
}

}  // namespace Korvex::AI
