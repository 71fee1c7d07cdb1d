/*
 * Plays a ball off the ground from the catch posture to the decision where it goes next. OnEnter
 * starts a catch action from the fielder's catch plan, messages then report the catch or the
 * error, and OnUpdate walks through m_Step: wait for the action, slow down if needed, judge throw
 * or run. The ThinkNext methods write the target into the fielder's DefenseThinking and
 * JudgeThrowOrRun reads it back, so the target has to be stored before the next update judges it.
 * The outcome ends up in m_Dest, which the CheckTo queries expose.
 */
#include "src/match/ai/defense/catch/StateDefenseCatchHit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatch.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchDiving.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithStop.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseDecelerate.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_NODE(DefCatchHit, StateDefenseCatchHit);

using namespace DefenseState;
using Kind = CatchData::CatchKind;
using Status = RunnerThinking::RunningStatus;

namespace {

/// A fumble takes away the umpire's hope of a force out.
void PredictInfieldHit(const Ref<DefenseControllerSkelton>& owner) {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) {
        // The flag is sticky: once it is true the OR keeps it true, and the force-out check is not
        // even run.
        umpire->IsPredictedInfieldHit =
            umpire->IsPredictedInfieldHit || !StateDefenseUtil::CheckToPredictToGetForceOut(owner);
    }
}

}  // namespace

DefenseThinking& StateDefenseCatchHit::Thinking() const {
    return ThinkingOf(Owner());
}

// Clears the step and destination so that a result from an earlier catch cannot be read as this
// one's. The step stays None, and OnUpdate idle, until BallCatched arrives for this fielder.
void StateDefenseCatchHit::OnEnter() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_Step = Step::None;
    m_Dest = Destination::None;
    const Ref<BattingBallBehaviour> ball = Ball();
    // Sampled once on entry, so it tells whether the ball was already fumbled before this attempt.
    // A fumble during the attempt itself does not change it.
    m_IsPickUpFumble = ball && ball->IsFumble();

    CatchData& plan = PlanOf(owner);
    plan.SetIsReady(true);
    if (plan.Kind() == Kind::CatchWithStop) {
        Start<ActionDefenseCatchWithStop>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(),
                                          plan.ErrorType());
    } else if (plan.IsDiving()) {
        Start<ActionDefenseCatchDiving>(owner, plan.CatchPoint(), plan.CatchFrame(), plan.ErrorType());
    } else {
        CatchHeight height = CatchHeight::PickUp;
        if (!m_IsPickUpFumble) {
            // CatchFrame is an absolute play frame while the ball wants frames ahead: a catch at
            // frame 90 seen from frame 60 asks for the velocity 30 frames on. Without a ball the
            // velocity is zero, and a fumbled ball skips this and stays a PickUp.
            const Vector3 velocity = ball ? ball->GetFutureVelocity(plan.CatchFrame() - FrameCounter()) : Vector3::Zero;
            height = StateDefenseUtil::DecideCatchHeight(velocity, plan.CatchPoint());
        }
        Start<ActionDefenseCatch>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(), height,
                                  plan.ErrorType());
    }
    if (const Ref<InGameAIMaster> master = InGameAIMaster::I()) master->OnCatchPosture(owner, false);
}

void StateDefenseCatchHit::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::WaitAction:
            // The catch action has to allow a transition before a new one is chosen. If ThinkNext
            // leaves the step unchanged, as it does when a picked-up fumble finds neither a runner
            // nor a feint, the choice is tried again on the next update.
            if (owner->CanTransAction()) ThinkNext();
            return;
        case Step::Decelerate:
            // The end of the slowdown is seen by the current action no longer being the decelerate
            // one, whether it finished or was replaced.
            if (owner->CurrentActionID() != ActionID::DefenseDecelerate) m_Step = Step::ThinkThrow;
            return;
        case Step::ThinkThrow: JudgeThrowOrRun(); return;
        case Step::None: return;
    }
}

// Returning false marks the message as not handled here. A tunnel or a catch counts as handled
// whoever it concerns, a fumble only when it is this fielder's own.
bool StateDefenseCatchHit::OnMessage(const Message& msg) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const bool aboutOwner = msg.TargetDefense == owner;
    switch (msg.Id) {
        case MessageID::CatchErrorTunnel:
            if (aboutOwner) {
                RethinkMoveUpOfAliveRunners();
                ReselectBallCatcher();
            }
            return true;
        case MessageID::CatchErrorFumble:
            if (!aboutOwner) return false;
            RethinkMoveUpOfAliveRunners();
            m_Dest = Destination::Error;
            PredictInfieldHit(owner);
            return true;
        case MessageID::BallCatched:
            if (aboutOwner) {
                m_Step = Step::WaitAction;
            } else {
                // Somebody else has the ball, so there is nothing left to decide here.
                EndCatchState();
            }
            return true;
        default: return false;
    }
}

void StateDefenseCatchHit::ThinkNext() {
    if (InGameExtension::IsInfield(Owner()->MyRole())) {
        ThinkNextInfielder();
    } else {
        ThinkNextOutfielder();
    }
}

void StateDefenseCatchHit::ThinkNextInfielder() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (const Runner runner = FindTargetRunner()) {
        m_Step = Step::ThinkThrow;
        // When the fielder picks up an already fumbled ball, the umpire's prediction is left as it
        // stands.
        if (!m_IsPickUpFumble) PredictInfieldHit(owner);
        // The runner's own target decides the base, not the choice's.
        const BaseType base = RunnerThinkingOf(runner).TargetBase();
        const Vector3 point = BasePoint(base);
        SetNextThinking(point, base, runner->BeginningOccupation(),
                        InGameUtility::ConvertBaseTypeToThrowBaseType(base));
        // The thinking must be filled first, because GetDefenseToThrow looks at the stored throw
        // base type and a leftover Relay would return the relay man. If the fielder himself is
        // quickest to the base, he slows down before the judgement, and the step set above is
        // replaced.
        if (GetDefenseToThrow(point) == owner) {
            Start<ActionDefenseDecelerate>(owner, 10.0f);
            m_Step = Step::Decelerate;
        }
        return;
    }
    // With no runner to play on, a ball fielded at the first try ends the state, while a picked-up
    // fumble may still draw a throw feint.
    if (!m_IsPickUpFumble) {
        SendMessageToParent(Message(MessageID::StateEnd));
        return;
    }
    Vector3 point;
    if (StateDefenseUtil::IsDefenseThrowFeint(point)) {
        Start<ActionDefenseThrowFeint>(owner, point, false);
        // None keeps OnUpdate from starting anything else over the feint.
        m_Step = Step::None;
    }
}

// The base and point filled in by the pick-up are dropped; callers take the base from the returned
// runner's own thinking. The batter-runner is the second choice.
StateDefenseCatchHit::Runner StateDefenseCatchHit::FindTargetRunner() {
    BaseType base = BaseType::Home;
    Vector3 point;
    if (Runner runner = StateDefenseUtil::PickupTargetForInfielder(Owner(), base, point)) return runner;
    return CheckToAimBatterRunner();
}

StateDefenseCatchHit::Runner StateDefenseCatchHit::CheckToAimBatterRunner() {
    const Runner batter = BatterRunner();
    if (!batter || !batter->IsAlive() || batter->IsAcquittedAdvanceDuty()) return nullptr;
    // Only the part of the progress beyond the last full hundred counts. 185 leaves 85 and the
    // batter is returned; 195 leaves 95 and the result is nullptr. Exactly 90 still qualifies.
    return std::fmod(batter->GetProgress(), 100.0f) <= 90.0f ? batter : nullptr;
}

// Stores a target for every case, so JudgeThrowOrRun always has one to work on. Unlike the
// infielder's branch it passes no runner base.
void StateDefenseCatchHit::ThinkNextOutfielder() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_Step = Step::ThinkThrow;
    const Fielder relay = RelayMan();
    const Vector3 second = BasePoint(BaseType::Second);
    BaseType base = BaseType::Home;
    Vector3 point;
    const Runner runner = StateDefenseUtil::PickupTargetForOutfielder(owner, base, point);
    if (!runner) {
        if (IsOutfieldPoint(owner->CurrentPosition()) && relay) {
            // The ball goes to the relay man, but the target base remains second.
            SetNextThinking(relay->CurrentPosition(), BaseType::Second, std::nullopt, ThrowBallBaseType::Relay);
        } else {
            SetNextThinking(second, BaseType::Second, std::nullopt, ThrowBallBaseType::Second);
        }
        return;
    }
    // The direct play is stored first and overwritten below only if the throw cannot go straight
    // to the base.
    SetNextThinking(point, base, std::nullopt, InGameUtility::ConvertBaseTypeToThrowBaseType(base));
    if (IsDirectThrow(runner)) return;
    if (relay) {
        // Only the point and the throw type change, so the target base is still the one chosen for
        // the runner. Without a relay man the whole target moves to second.
        Thinking().SetTargetPoint(relay->CurrentPosition());
        Thinking().SetTargetThrowBaseType(ThrowBallBaseType::Relay);
    } else {
        SetNextThinking(second, BaseType::Second, std::nullopt, ThrowBallBaseType::Second);
    }
}

// From an infield point a throw is direct whatever the runner does; the runner is weighed only for
// a fielder standing deeper.
bool StateDefenseCatchHit::IsDirectThrow(const Runner& targetRunner) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (IsInfieldPoint(owner->CurrentPosition())) return true;
    if (targetRunner) {
        return StateDefenseUtil::CheckOnlyToExecThrowingForOutfielder(owner, targetRunner, PlanOf(owner));
    }
    const float limit = CharacterDefine::DistanceThreshouldForRelay();
    return InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), Thinking().TargetPoint()) < limit * limit;
}

// Turns the stored target into m_Dest. It leaves m_Dest alone while the current action cannot be
// left or no receiver exists, and the next update tries again because the step stays ThinkThrow.
void StateDefenseCatchHit::JudgeThrowOrRun() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner->CanTransAction()) return;
    DefenseThinking& thinking = Thinking();
    const Fielder receiver = GetDefenseToThrow(thinking.TargetPoint());
    // Being close enough to the target overrides a quicker teammate: the fielder then goes himself
    // even if somebody else was found.
    const bool runsHimself =
        receiver == owner ||
        InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), thinking.TargetPoint()) < ForceRunDistSqr;
    if (!runsHimself) {
        if (!receiver) return;
        m_Dest = Destination::Throw;
        thinking.SetTargetDefenseIndex(receiver->DefenseIndex());
        return;
    }
    // This is also false when no runner is heading for the target base, in which case the search
    // below looks for a play elsewhere.
    if (IsFasterThanRunner()) {
        m_Dest = Destination::TouchBase;
        return;
    }
    // Too slow for the runner of his own base: a throw at another runner, or the ball carried to the base when
    // nobody else can be played.
    const Runner runner = FindTargetRunnerWithoutOwnerTargetBase(thinking.TargetBase());
    if (!runner) {
        m_Dest = Destination::TouchBase;
        return;
    }
    const BaseType base = RunnerThinkingOf(runner).TargetBase();
    const Fielder cover = BaseCover(base);
    if (!cover) {
        m_Dest = Destination::TouchBase;
        return;
    }
    m_Dest = Destination::Throw;
    // The target is replaced only once both a runner and a cover man are known, so the carry
    // branches above still point at the original base.
    SetNextThinking(BasePoint(base), base, runner->BeginningOccupation(),
                    InGameUtility::ConvertBaseTypeToThrowBaseType(base));
    thinking.SetTargetDefenseIndex(KTool::ConvertRoleToDI(cover->MyRole()));
}

// Returns whoever needs the fewest frames to the point, which need not be the cover man of the
// target base. The search starts from the owner and the comparison is strict, so he wins ties: at
// 40 frames each he keeps the ball, at 39 the cover man gets it. A relay throw bypasses the search
// and may yield null.
StateDefenseCatchHit::Fielder StateDefenseCatchHit::GetDefenseToThrow(const Vector3& point) {
    if (Thinking().TargetThrowBaseType() == ThrowBallBaseType::Relay) return RelayMan();
    Fielder best = Owner();
    int bestFrames = FramesToPoint(best, point);
    for (const BaseType base : {BaseType::Home, BaseType::First, BaseType::Second, BaseType::Third}) {
        const Fielder cover = BaseCover(base);
        if (!cover) continue;
        const int frames = FramesToPoint(cover, point);
        if (frames < bestFrames) {
            best = cover;
            bestFrames = frames;
        }
    }
    return best;
}

bool StateDefenseCatchHit::IsFasterThanRunner() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const DefenseThinking& thinking = Thinking();
    Runner racer;
    for (const Runner& runner : AliveRunners()) {
        const RunnerThinking& mind = RunnerThinkingOf(runner);
        if (mind.Status() == Status::MoveUp && mind.TargetBase() == thinking.TargetBase()) {
            racer = runner;
            break;
        }
    }
    if (!racer) return false;
    const int64_t own = StateDefenseUtil::GetFielderRunFrame(owner, thinking.TargetPoint());
    const Ref<UnitMoveCharacter> move = racer->UnitMove();
    // The runner's estimate starts from his present speed, so one already at full pace gets no
    // false delay; without a move unit he is taken as standing.
    const float speed = move ? InGameExtension::HorizontalMagnitude(move->Velocity()) : 0.0f;
    const int64_t theirs = PathPlanner::SimulateFrameRunToTarget(
        InGameExtension::HorizontalLength(racer->CurrentPosition(), thinking.TargetPoint()), speed,
        racer->RunningSpeed(), CharacterDefine::DEFAULT_ACCELERATION);
    // The fielder needs more than 20 frames in hand: with 60 of his own, a runner at 80 is too
    // close and one at 81 is beaten.
    return own + 20 < theirs;
}

// Takes the first runner in list order who can be thrown at, not the best one, and skips those
// bound for the excepted base.
StateDefenseCatchHit::Runner StateDefenseCatchHit::FindTargetRunnerWithoutOwnerTargetBase(BaseType exceptTargetBase) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    for (const Runner& runner : AliveRunners()) {
        if (RunnerThinkingOf(runner).TargetBase() == exceptTargetBase) continue;
        if (StateDefenseUtil::CheckToExecThrowingForInfielder(owner, runner)) return runner;
    }
    return CheckToAimBatterRunner();
}

// Writes the four target values together so none survives from an earlier choice. The receiver's
// index is not among them; JudgeThrowOrRun sets it when it picks a throw.
void StateDefenseCatchHit::SetNextThinking(const Vector3& targetPoint, BaseType targetBase,
                                           std::optional<BaseType> targetRunnerBase, ThrowBallBaseType throwBaseType) {
    DefenseThinking& thinking = Thinking();
    thinking.SetTargetPoint(targetPoint);
    thinking.SetTargetBase(targetBase);
    thinking.SetTargetRunnerBase(targetRunnerBase);
    thinking.SetTargetThrowBaseType(throwBaseType);
}

void StateDefenseCatchHit::EndCatchState() {
    Start<ActionDefenseDecelerate>(Owner(), 1.0f);
    SendMessageToParent(Message(MessageID::StateEnd));
}

void StateDefenseCatchHit::ReselectBallCatcher() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    // The fielder who let the ball through cannot move before the play's thirtieth frame.
    const Fielder winner = ReselectAfterTunnel(owner, std::max(0, m_CantMoveFrame - FrameCounter()));
    if (!winner) return;
    // If the same fielder is picked again, his own state reports the error; otherwise the recovery
    // is requested through the winner's thinking.
    if (winner->MyRole() == owner->MyRole()) {
        m_Dest = Destination::Error;
    } else {
        ExecStopBackupAndCatch(ThinkingOf(winner));
    }
}

// The thinking passed in belongs to the newly chosen fielder. The backup role is cleared along
// with the request, so the play no longer names anyone as backup.
void StateDefenseCatchHit::ExecStopBackupAndCatch(DefenseThinking& thinking) {
    DWork().PassInfo().SetBackupRole(RoleType::Unassigned);
    thinking.SetRequestForNeutral(true);
    thinking.SetRequestForCatch(true);
}

}  // namespace Korvex::AI
