/*
 * Drives a runner through the moments around a base, from the lead to the slide. Setup stores the
 * owner and any target first, since Activate reads them to give the shared runner controller a
 * path, a pose or subgoals, and Process then reports how far that has come. The lead, the stand on
 * a base and the run past one stay active until something replaces them. The half-way run ends
 * when the controller stops moving, while the halt and the slide take their status from their
 * subgoals.
 */
#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/runner/RunnerActionSupport.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

using namespace RunnerAction;

BIND_ACTION(RunnerLead, ActionRunnerLead);
BIND_ACTION(RunnerHalfWay, ActionRunnerHalfWay);
BIND_ACTION(RunnerHalt, ActionRunnerHalt);
BIND_ACTION(RunnerStop, ActionRunnerStop);
BIND_ACTION(RunnerKeepRunning, ActionRunnerKeepRunning);
BIND_ACTION(RunnerSliding, ActionRunnerSliding);

namespace {

// Brings a vector with two components of size 1 to unit length, so the factor multiplied with it
// is the full distance: 0.5 gives about 0.354 per component.
constexpr float kInvSqrt2 = 0.70710677f;
// Where a runner stands on second and third base, off the bag toward his side.
const Vector3 kStopOffsetSecond = Vector3(1.0f, -1.0f, 0.0f) * (0.5f * kInvSqrt2);
const Vector3 kStopOffsetThird = Vector3(-1.0f, -1.0f, 0.0f) * (0.3f * kInvSqrt2);
// The point a slide aims at on second and third base.
const Vector3 kSlideOffsetSecond = Vector3(1.0f, -1.0f, 0.0f) * (0.2f * kInvSqrt2);
const Vector3 kSlideOffsetThird = Vector3(0.0f, -1.0f, 0.0f) * 0.18f;
// Distances from the aim point back toward the runner at which the slide begins; home plate gets
// the longer one.
constexpr float kSlideStartHome = 3.5f;
constexpr float kSlideStartBase = 2.8f;

}  // namespace

// Lead

void ActionRunnerLead::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    if (const Ref<GameCharacterAvatar> avatar = owner->MyAvatar()) avatar->SetAllowIK(true);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The pitcher is optional: without a manager or a current pitcher the look target stays as it
    // was and the lead still starts.
    if (const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr) {
        owner->SetCurrentLookAtTarget(Ref<SceneObject>(&pitcher->Object()));
    }
    owner->StartLead();
}

// The result of the subgoals is dropped on purpose of the status: the lead stays Active however
// they end, so another action has to take over.
GoalStatus ActionRunnerLead::Process(float stepTime) {
    ActivateIfInactive();
    ProcessSubgoals(stepTime);
    return MyStatus();
}

// Clears the look target set in Activate, so that the runner does not keep watching the pitcher in
// his next action. The lead itself is not ended here; ActionRunnerHalfWay and ActionRunnerBack
// call EndLead when they take over.
void ActionRunnerLead::Terminate() {
    if (const Ref<RunnerControllerSkelton> owner = Owner()) owner->SetCurrentLookAtTarget(nullptr);
}

// Counts from the base the runner began on, not the one he occupies now. Without an owner the
// answer is the base after home.
BaseType ActionRunnerLead::TargetOccupation() const {
    const Ref<RunnerControllerSkelton> owner = Owner();
    return InGameExtension::Next(owner ? owner->BeginningOccupation() : BaseType::Home);
}

// Half-way

void ActionRunnerHalfWay::Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase, const Vector3& targetPoint) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
    m_TargetPoint = targetPoint;
}

void ActionRunnerHalfWay::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->EndLead();
    // The last argument is an acceleration, speed over the time to reach it: a running speed of 8
    // with an acceleration time of 2 gives 4. The acceleration time must therefore not be zero.
    owner->SetPath(PathPlanner::MakePathRunToTargetWithStop(m_TargetPoint, owner->CurrentPosition(), Velocity(*owner),
                                                            owner->RunningSpeed(),
                                                            owner->RunningSpeed() / owner->AccelerationTime()));
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
        owner->SetCurrentLookAtTarget(Ref<SceneObject>(&ball->Object()));
    }
}

GoalStatus ActionRunnerHalfWay::Process(float) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // The active check lets the completion and EndMove happen only once, however often Process is
    // called afterwards. A missing owner also completes the action, since nothing could ever stop
    // moving.
    if (IsActive() && (!owner || !owner->IsMoving())) {
        SetMyStatus(GoalStatus::Completed);
        if (owner) EndMove(*owner);
    }
    return MyStatus();
}

// Halt

void ActionRunnerHalt::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    // The elements are members handed over by address, so each is initialized and given its owner
    // again before it is added. Slowing down is added ahead of the halt.
    m_ActDec.Initialize();
    m_ActDec.Setup(owner);
    AddSubgoal(&m_ActDec);
    m_ActHalt.Initialize();
    m_ActHalt.Setup(owner);
    AddSubgoal(&m_ActHalt);
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnRunnerHalt(owner);
}

GoalStatus ActionRunnerHalt::Process(float stepTime) {
    ActivateIfInactive();
    // The action has no end condition of its own; it is over when its subgoals report so.
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

// Stop

void ActionRunnerStop::Setup(Ref<RunnerControllerSkelton> owner) {
    // The base must be read before the owner is moved away in the next statement; afterwards the
    // parameter is empty and the base would fall back to home.
    m_TargetBase = owner ? owner->CurrentOccupation() : BaseType::Home;
    SetOwner(std::move(owner));
}

void ActionRunnerStop::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->LookAtTargetGradually(BasePoint(BaseType::Home), RotateDirection::Default);
    Vector3 offset = Vector3::Zero;
    if (m_TargetBase == BaseType::Third) offset = kStopOffsetThird;
    if (m_TargetBase == BaseType::Second) offset = kStopOffsetSecond;
    // Places the runner directly instead of giving him a path, so there is no run to wait for.
    // First base and home use a zero offset.
    owner->SetPosition(BasePoint(m_TargetBase) + offset);
    EndMove(*owner);
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnRunnerHalt(owner);
}

GoalStatus ActionRunnerStop::Process(float) {
    ActivateIfInactive();
    // Standing on a base never completes by itself; the stored status is not consulted.
    return GoalStatus::Active;
}

// Keep running

void ActionRunnerKeepRunning::Setup(Ref<RunnerControllerSkelton> runner, BaseType targetBase) {
    m_TargetBase = targetBase;
    // True when the runner already occupies the base before the target, so the path need not lead
    // over it. With third as target, a runner on second gets true and a runner on first gets
    // false. The check must come before the move of the runner below.
    m_ThroughPreviousBase = runner && runner->CurrentOccupation() == InGameExtension::Previous(targetBase);
    SetOwner(std::move(runner));
}

void ActionRunnerKeepRunning::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<RunnerControllerSkelton> owner = Owner();
    // Without an owner or a mover the action stays Active but sets no path.
    if (!owner || !owner->UnitMove()) return;
    m_ListBSD.clear();
    BuildSplineData start;
    start.Position = owner->CurrentPosition();
    // Starting the spline along the present heading lets the runner curve into the path without a
    // sudden turn.
    start.Forward = owner->UnitMove()->Direction();
    m_ListBSD.push_back(start);
    // Adds the base still to be rounded. A runner on first bound for third gets the points
    // position, second, third; one on second gets only position and third.
    if (!m_ThroughPreviousBase) {
        const BaseType previous = InGameExtension::Previous(m_TargetBase);
        BuildSplineData round;
        round.Position = BasePoint(previous);
        round.Forward = StateRunnerUtil::GetForwardOnRoundAt(previous);
        m_ListBSD.push_back(round);
    }
    BuildSplineData target;
    target.Position = BasePoint(m_TargetBase);
    target.Forward = StateRunnerUtil::GetForwardOnRoundAt(m_TargetBase);
    m_ListBSD.push_back(target);
    // The umpire hears of the advance only when the target is third or home.
    if (m_TargetBase == BaseType::Third || m_TargetBase == BaseType::Home) {
        if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnRunnerNext(owner, m_TargetBase);
    }
    owner->UnitMove()->SetSplinePathConst(m_ListBSD, owner->RunningSpeed());
    if (const Ref<RunnerAvatarSkelton> avatar = owner->MyAvatarRunner()) {
        // The forced run holds for the whole action and is taken back in Terminate, so both calls
        // must stay paired.
        avatar->SetForceRun(true);
        avatar->CancelJogFromRunStop();
    }
}

GoalStatus ActionRunnerKeepRunning::Process(float) {
    ActivateIfInactive();
    // The end of the spline is not checked here, so the action stays Active even after the runner
    // has reached the target point.
    return GoalStatus::Active;
}

void ActionRunnerKeepRunning::Terminate() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (const Ref<RunnerAvatarSkelton> avatar = owner ? owner->MyAvatarRunner() : nullptr) avatar->SetForceRun(false);
}

// Slide

void ActionRunnerSliding::Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase, bool isTurning) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
    m_IsTurning = isTurning;
}

// Shifts the aim point on second and third, then steps back from it toward the runner. For home at
// the origin and a runner at (10, 0, 10) the direction is (0.707, 0, 0.707), and 3.5 along it
// gives about (2.47, 0, 2.47).
Vector3 ActionRunnerSliding::SlideStartPoint(BaseType targetBase, const Vector3& basePoint,
                                             const Vector3& runnerPosition) {
    Vector3 point = basePoint;
    if (targetBase == BaseType::Third) point = point + kSlideOffsetThird;
    if (targetBase == BaseType::Second) point = point + kSlideOffsetSecond;
    const Vector3 toRunner = InGameExtension::HorizontalDirection(point, runnerPosition);
    return point + toRunner * (targetBase == BaseType::Home ? kSlideStartHome : kSlideStartBase);
}

void ActionRunnerSliding::Activate() {
    SetMyStatus(GoalStatus::Active);
    // The step is reset on each activation, because a previous slide leaves it at Sliding.
    m_Step = Step::Run;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    const Vector3 start = SlideStartPoint(m_TargetBase, BasePoint(m_TargetBase), owner->CurrentPosition());
    owner->SetPath(PathPlanner::MakePathRunToTarget(start, owner->CurrentPosition(), Velocity(*owner),
                                                    owner->RunningSpeed(), owner->Acceleration()));
    SlidingKind kind = SlidingKind::Normal;
    // The turning flag matters only at home plate; slides into other bases use the normal kind.
    if (m_TargetBase == BaseType::Home) kind = m_IsTurning ? SlidingKind::HomeTurn : SlidingKind::Home;
    m_ElemSliding.Initialize();
    m_ElemSliding.Setup(owner, kind);
    // The slide is added now but does not begin yet: Process leaves the subgoals alone during the
    // run step.
    AddSubgoal(&m_ElemSliding);
}

GoalStatus ActionRunnerSliding::Process(float stepTime) {
    ActivateIfInactive();
    const Ref<RunnerControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::Run:
            // Once the run to the start point is over, the slide gets its first update in this
            // same call, so no frame passes between the two. EndMove follows that update.
            if (!owner || !owner->IsMoving()) {
                m_Step = Step::Sliding;
                SetMyStatus(ProcessSubgoals(stepTime));
                if (owner) EndMove(*owner);
            }
            break;
        case Step::Sliding: SetMyStatus(ProcessSubgoals(stepTime)); break;
    }
    return MyStatus();
}

}  // namespace Korvex::AI
