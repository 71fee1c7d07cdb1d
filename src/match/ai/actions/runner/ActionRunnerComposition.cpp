/*
 * Joins runner elements into one action that answers for whichever element is active. Process
 * advances the subgoals and takes over their result, while the queries search the same subgoal
 * list for an active entry and fall back to a default when they find none. The advance and the
 * return both fill that list in Activate: an opening element when the situation calls for it, then
 * the run to the target base. Setup has to come first, as Activate reads the target and the
 * leading flag.
 */
#include "src/match/ai/actions/runner/ActionRunnerComposition.h"

#include "engine/math/MathFunctions.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_ACTION(RunnerNext, ActionRunnerNext);
BIND_ACTION(RunnerBack, ActionRunnerBack);

namespace {

/// The turn out of the lead, to the left seen from above.
constexpr float kStartFromLeadTurnDegrees = 20.0f;
/// A base more than 120 degrees off the heading lies behind the runner.
constexpr float kBehindCosine = -0.5f;
/// A quarter of the running speed, squared.
constexpr float kUturnSpeedRateSqr = 0.0625f;

}  // namespace

// Composition

GoalStatus ActionRunnerComposition::Process(float stepTime) {
    // Activation comes first because the derived actions add their subgoals there; otherwise the
    // first update would find an empty list.
    ActivateIfInactive();
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

bool ActionRunnerComposition::AllowTransition() const {
    for (Goal<RunnerControllerSkelton>* goal : Subgoals()) {
        if (!goal->IsActive()) continue;
        const auto* action = dynamic_cast<const IActionEntity*>(goal);
        // The first active subgoal alone decides. One that is not an action entity cannot object,
        // so the transition is allowed, as it is when no subgoal is active.
        return !action || action->AllowTransition();
    }
    return true;
}

ActionID ActionRunnerComposition::ActionId() const {
    for (Goal<RunnerControllerSkelton>* goal : Subgoals()) {
        if (!goal->IsActive()) continue;
        // Unlike in AllowTransition, an active subgoal that is not an action entity is skipped and
        // the search goes on.
        if (const auto* action = dynamic_cast<const IActionEntity*>(goal)) return action->ActionId();
    }
    return static_cast<ActionID>(Id);
}

// The pointer is borrowed from a subgoal and is null when no active one handles running, so
// callers check it and use it at once.
const IRunningHandler* ActionRunnerComposition::ActiveRunningHandler() const {
    for (Goal<RunnerControllerSkelton>* goal : Subgoals()) {
        if (!goal->IsActive()) continue;
        if (const auto* handler = dynamic_cast<const IRunningHandler*>(goal)) return handler;
    }
    return nullptr;
}

BaseType ActionRunnerComposition::TargetOccupation() const {
    if (const IRunningHandler* handler = ActiveRunningHandler()) return handler->TargetOccupation();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // With no active handler the target is the base after the one occupied, or after home when
    // there is no owner.
    return InGameFieldManager::GetNextBaseType(owner ? owner->CurrentOccupation() : BaseType::Home);
}

bool ActionRunnerComposition::IsRunning() const {
    const IRunningHandler* handler = ActiveRunningHandler();
    return handler && handler->IsRunning();
}

// Next

ActionRunnerNext::ActionRunnerNext() : ActionRunnerComposition(ActionID::RunnerNext) {}

void ActionRunnerNext::Setup(Ref<RunnerControllerSkelton> runner, BaseType targetBase, bool isLeading) {
    SetOwner(std::move(runner));
    m_TargetBase = targetBase;
    m_IsLeading = isLeading;
}

void ActionRunnerNext::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_ActStart.Initialize();
    m_ActRunShort.Initialize();
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    if (m_IsLeading) {
        if (const Ref<GameCharacterAvatar> avatar = owner->MyAvatar()) {
            const Vector3 body = avatar->BodyDirection();
            const float radians = kStartFromLeadTurnDegrees * Math::Deg2Rad;
            const float c = Math::Cos(radians);
            const float s = Math::Sin(radians);
            // Rotates the body direction in the ground plane and keeps its height: (0, 0, 1)
            // becomes about (-0.342, 0, 0.940). LookAtTarget takes a point, so the position is
            // added below.
            const Vector3 turned(body.x * c - body.z * s, body.y, body.x * s + body.z * c);
            owner->LookAtTarget(owner->CurrentPosition() + turned);
        }
        m_ActStart.Setup(owner, m_TargetBase);
        AddSubgoal(&m_ActStart);
    }
    // The run is added with or without a lead; only the start element before it is optional.
    m_ActRunShort.Setup(owner, m_TargetBase);
    AddSubgoal(&m_ActRunShort);
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnRunnerNext(owner, m_TargetBase);
}

GoalStatus ActionRunnerNext::Process(float stepTime) {
    return ActionRunnerComposition::Process(stepTime);
}

// Back

ActionRunnerBack::ActionRunnerBack() : ActionRunnerComposition(ActionID::RunnerBack) {}

void ActionRunnerBack::Setup(Ref<RunnerControllerSkelton> runner, BaseType targetBase, bool isLeading) {
    SetOwner(std::move(runner));
    m_TargetBase = targetBase;
    m_IsLeading = isLeading;
}

void ActionRunnerBack::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_ActUturn.Initialize();
    m_ActRunShort.Initialize();
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    if (m_IsLeading) {
        // Coming out of a lead, the runner only ends it and never gets the U-turn.
        owner->EndLead();
    } else if (const Ref<UnitMoveCharacter> mover = owner->UnitMove()) {
        const Ref<InGameFieldManager> field = InGameFieldManager::I();
        const Vector3 base = field ? field->GetBasePoint(m_TargetBase) : Vector3::Zero;
        const Vector3 position = owner->CurrentPosition();
        // The distance test skips a base within 0.01 of the runner, where the direction to it
        // means little. Otherwise the cosine decides: heading (1, 0, 0) with the base toward
        // (-0.6, 0, 0.8) gives -0.6, below -0.5, so the base is behind.
        const bool isBehind =
            InGameExtension::HorizontalLengthSqr(position, base) >= 0.0001f &&
            Vector3::Dot(mover->Direction(), InGameExtension::HorizontalDirection(position, base)) < kBehindCosine;
        const float speed = owner->RunningSpeed();
        // Compares squares to avoid a root. With a running speed of 8 the limit is 0.0625 * 64 =
        // 4, so he must move faster than 2.
        const bool isFast = mover->Velocity().SqrLength() > kUturnSpeedRateSqr * speed * speed;
        // Both conditions are needed: a slow runner, or one whose base is not behind him, goes
        // straight into the run.
        if (isBehind && isFast) {
            m_ActUturn.Setup(owner, m_TargetBase);
            AddSubgoal(&m_ActUturn);
        }
    }
    m_ActRunShort.Setup(owner, m_TargetBase);
    AddSubgoal(&m_ActRunShort);
}

GoalStatus ActionRunnerBack::Process(float stepTime) {
    return ActionRunnerComposition::Process(stepTime);
}

}  // namespace Korvex::AI
