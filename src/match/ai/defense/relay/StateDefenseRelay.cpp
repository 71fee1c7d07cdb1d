/*
 * Carries the relay man through his part of a play: he runs between the fielder at the ball and a
 * base, receives the throw, and sends the ball on or keeps it. While the outer state is active his
 * role is registered in the shared defence data. The waiting state picks his spot, the receiving
 * state turns the ball's flight into a catch frame, and on the catch it stores the next target in
 * DefenseThinking. The throwing state reads that target after a short delay. Where no throw is
 * possible, a request in DefenseThinking passes him to another part of the defence.
 */
#include "src/match/ai/defense/relay/StateDefenseRelay.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReadyForReceiveThrow.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(DefRelay, StateDefenseRelay);
BIND_NODE(DefRelayWait, StateDefenseRelayWait);
BIND_NODE(DefRelayWaitForPass, StateDefenseRelayWaitForPass);
BIND_NODE(DefRelayThrow, StateDefenseRelayThrow);

using namespace DefenseState;

void StateDefenseRelay::OnEnter() {
    DWork().SetRelayPlayerRole(Owner()->MyRole());
}

void StateDefenseRelay::OnExit() {
    DWork().SetRelayPlayerRole(RoleType::Unassigned);
}

// Called on each update while the step is CheckBall. If neither test holds yet, the step stays and
// both are asked again on the next update.
void StateDefenseRelayWait::RaiseAction() {
    // Just a starting value: CheckRunToRelay overwrites it whenever it returns true.
    DefenseIndex catcher = DefenseIndex::Left;
    if (CheckRunToRelay(catcher)) {
        RunToRelay(catcher);
        m_Step = Step::Wait;
    } else if (CheckEndRelay()) {
        // The ball stays in the infield: no relay is needed.
        m_Step = Step::Wait;
        ThinkingOf(Owner()).SetRequestForNeutral(true);
    }
}

bool StateDefenseRelayWait::CheckRunToRelay(DefenseIndex& ballCatcherDI) {
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    const Ref<BattingBallBehaviour> ball = Ball();
    // Until all outfielders have settled how they will catch, the man at the ball may still
    // change, so no run starts.
    if (!master || !ball || !master->IsAllOutFielderDecidesCatchStance()) return false;
    // Both lengths are taken from the origin and compared as squares. A ball at 60 units with the
    // relay man at 35 gives 3600 against 1225 and lets him go; a ball nearer than he is does not.
    if (ball->GetRealPosition().SqrLength() < Owner()->CurrentPosition().SqrLength()) return false;
    for (const DefenseIndex index : {DefenseIndex::Left, DefenseIndex::Center, DefenseIndex::Right}) {
        if (master->IsBallCatchRole(index)) {
            ballCatcherDI = index;
            return true;
        }
    }
    return false;
}

// Places him halfway between the fielder's catch position and the base the runners are heading
// for.
void StateDefenseRelayWait::RunToRelay(DefenseIndex ballCatcherDI) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const CatchData& plan = DWork().GetCatchData(ballCatcherDI);
    // The base the runners aim for: after a fly the lead runner's way back and on, otherwise past his target.
    BaseType aim = BaseType::Second;
    // Starts with the runner who began farthest along and stops at the first who settles the aim.
    // If none does, second base stays.
    for (const BaseType start : {BaseType::Third, BaseType::Second, BaseType::First, BaseType::Home}) {
        const Ref<RunnerControllerSkelton> runner = RunnerBeganOn(start);
        if (!runner || !runner->IsAlive()) continue;
        if (plan.IsFlyOut()) {
            aim = InGameExtension::Next(start);
            break;
        }
        // A runner already bound for home is passed over and the one behind him decides. A runner
        // bound for second makes the base after it, third, the aim.
        if (runner->TargetOccupation() != BaseType::Home) {
            aim = InGameExtension::Next(runner->TargetOccupation());
            break;
        }
    }
    const Vector3 base = BasePoint(aim);
    // Half the distance is laid off from the base towards the catch: with the catch 80 units away
    // he waits 40 units from the base.
    const Vector3 point = base + InGameExtension::HorizontalDirection(base, plan.PositionOnCatch()) *
                                     (InGameExtension::HorizontalLength(base, plan.PositionOnCatch()) * 0.5f);
    const RunSide side = MotionDefine::GetRunSide(InGameExtension::HorizontalDirection(owner->CurrentPosition(), point),
                                                  InGameExtension::HorizontalDirection(base, plan.PositionOnCatch()),
                                                  owner->IsCurrentLeftHandPitching());
    Start<ActionDefenseReadyForReceiveThrow>(owner, point, side);
}

// There are two ways out: the ball has been held and lies in the infield, or all fielders have
// decided and an infielder takes the fly.
bool StateDefenseRelayWait::CheckEndRelay() {
    const Ref<BattingBallBehaviour> ball = Ball();
    if (ball && ball->IsCatchedOnce() && IsInfieldPoint(ball->GetRealPosition())) return true;
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    return master && master->IsAllFielderDecidesCatchStance() && master->IsInfielderDecidesCatchFly();
}

void StateDefenseRelayWait::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::CheckBall: RaiseAction(); return;
        case Step::Wait: {
            if (!owner->CanTransAction()) return;
            // The outfielder's throw went to somebody else.
            const Ref<BattingBallBehaviour> ball = Ball();
            const ThrowballInfo* record = CurrentThrow();
            // The ball must have been held before, have no holder now and belong to a recorded
            // throw, which together mean that a throw is on its way.
            if (!ball || !ball->IsCatchedOnce() || ball->Owner() || !record || !record->Thrower()) return;
            if (!InGameExtension::IsOutfield(record->Thrower()->MyRole())) return;
            // A throw meant for him must not stop him, so he goes on waiting for it.
            if (record->BallCatcher() && record->BallCatcher()->MyRole() == owner->MyRole()) return;
            Start<ActionDefenseRunStop>(owner);
            m_Step = Step::RunStop;
            return;
        }
        case Step::RunStop:
            // The parent hears of the end once the stopping action can be left, not when it
            // starts.
            if (owner->CanTransAction()) SendMessageToParent(Message(MessageID::StateEnd));
            return;
    }
}

bool StateDefenseRelayWait::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::StartThrow) return false;
    m_ToWaitForPass = true;
    return true;
}

DefenseThinking& StateDefenseRelayWaitForPass::Thinking() const {
    return ThinkingOf(Owner());
}

// Without a throw record he makes ready where he stands.
void StateDefenseRelayWaitForPass::OnEnter() {
    const ThrowballInfo* record = CurrentThrow();
    Start<ActionDefenseReadyForReceiveThrow>(Owner(), record ? record->TargetPosition() : Owner()->CurrentPosition(),
                                             RunSide::Center);
}

// A catch by another fielder is left unhandled, so ThinkNext runs only when he has the ball
// himself.
bool StateDefenseRelayWaitForPass::OnMessage(const Message& msg) {
    switch (msg.Id) {
        case MessageID::BallCatched:
            if (msg.TargetDefense != Owner()) return false;
            ThinkNext();
            return true;
        case MessageID::Throw: OnReceiveThrow(); return true;
        default: return false;
    }
}

// Finds when the ball reaches the target, writes frame and position into the shared pass data, and
// starts the receiving action with the same values.
void StateDefenseRelayWaitForPass::OnReceiveThrow() {
    const Ref<BattingBallBehaviour> ball = Ball();
    const ThrowballInfo* record = CurrentThrow();
    if (!ball || !record) return;
    const Vector3 target = record->TargetPosition();
    // The last frame at which the ball has not yet passed the target, by halving.
    int hi = ball->PredictionFrame() - ball->AliveFrame();
    int lo = 0;
    // With fewer than two frames of flight left there is nothing to halve; lo stays 0 and the
    // catch is set for the current frame.
    if (hi >= 2) {
        const Vector3 before = InGameExtension::HorizontalDirection(target, ball->GetRealPosition());
        int probe = ball->PredictionFrameToTouchGroundFirst();
        // A first probe outside the flight would end the search at once; it starts in the middle instead.
        if (probe <= lo || probe >= hi) probe = (lo + hi) / 2;
        // At lo the ball has not passed the target, and hi is the end of the flight or a frame
        // where it has. Passed means that its direction from the target has turned against the
        // first one, a negative dot product. With 40 frames left, a first probe at 20 and the ball
        // past from frame 27 on, the probes 20, 30, 25, 27, 26 leave lo at 26.
        while (hi - lo > 1) {
            const Vector3 now = InGameExtension::HorizontalDirection(target, ball->GetFuturePosition(probe));
            if (Vector3::Dot(now, before) < 0.0f) {
                hi = probe;
            } else {
                lo = probe;
            }
            probe = (lo + hi) / 2;
        }
    }
    PassInfo& pass = DWork().PassInfo();
    // The search counts frames from now and the pass data holds absolute ones: 26 frames ahead at
    // counter 500 is stored as 526.
    pass.SetCatchFrame(lo + FrameCounter());
    pass.SetCatchPosition(target);
    Start<ActionDefenseReceiveThrow>(Owner(), target, pass.CatchFrame());
}

// Tries three targets in turn and stops at the first that works: the runner next to occupy the
// pass's target base, then any runner picked for an infielder's throw, then the lead runner's
// base. If all fail he keeps the ball.
void StateDefenseRelayWaitForPass::ThinkNext() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    DefenseThinking& thinking = Thinking();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> next =
        characters ? characters->GetRunnerNextOccupyBase(DWork().PassInfo().TargetBase()) : nullptr;
    BaseType base = BaseType::Home;
    Vector3 point;
    int frames = 0;
    if (next && StateDefenseUtil::CheckToExecThrowingForInfielder(owner, next, base, point, frames)) {
        thinking.SetTargetBase(base);
        thinking.SetTargetRunnerBase(next->BeginningOccupation());
        m_ToThrow = true;
        return;
    }
    if (const Ref<RunnerControllerSkelton> runner = StateDefenseUtil::PickupTargetForInfielder(owner, base, point)) {
        thinking.SetTargetBase(base);
        thinking.SetTargetRunnerBase(runner->BeginningOccupation());
        m_ToThrow = true;
        return;
    }
    if (const Ref<RunnerControllerSkelton> lead = TopRunner()) {
        const BaseType leadBase = lead->TargetOccupation();
        // First base is left out of this last choice, and a cover is required because Throw gives
        // up when the base has none.
        if (leadBase != BaseType::First && BaseCover(leadBase)) {
            thinking.SetTargetBase(leadBase);
            m_ToThrow = true;
            return;
        }
    }
    Vector3 feint;
    // The feint depends on the play, but the request to become ball owner is made with or without
    // it.
    if (StateDefenseUtil::IsDefenseThrowFeint(feint)) Start<ActionDefenseThrowFeint>(owner, feint, true);
    thinking.SetRequestForBallOwner(true);
}

DefenseThinking& StateDefenseRelayThrow::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseRelayThrow::OnEnter() {
    m_Step = Step::MotionDelay;
    m_CheckTimer = 0;
}

// The delay counts updates. With a reaction rate of 5 the fifth update ends the delay and the
// sixth makes the throw.
void StateDefenseRelayThrow::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::MotionDelay:
            ++m_CheckTimer;
            if (m_CheckTimer >= owner->GetThrowReactionRate()) {
                m_Step = Step::Throw;
                m_CheckTimer = 0;
            }
            return;
        case Step::Throw:
            Throw();
            m_Step = Step::End;
            return;
        case Step::End:
            // He goes neutral once the ball has left him and his action may be left. If Throw
            // found no receiver he still holds the ball, and the ball owner request made there
            // applies instead.
            if (!owner->IsCatched() && owner->CanTransAction()) Thinking().SetRequestForNeutral(true);
            return;
    }
}

void StateDefenseRelayThrow::Throw() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    DefenseThinking& thinking = Thinking();
    const BaseType base = thinking.TargetBase();
    const Ref<DefenseControllerSkelton> receiver = BaseCover(base);
    // The cover may have gone since the target was chosen, so he is looked up again here.
    if (!receiver) {
        thinking.SetRequestForBallOwner(true);
        return;
    }
    const Vector3 aim = InGameExtension::SetY(BasePoint(base), MotionDefine::CatchHeightMid());
    const ThrowBallBaseType throwBase = InGameUtility::ConvertBaseTypeToThrowBaseType(base);
    const ThrowCatchMotionKind catchMotion =
        base == BaseType::First ? ThrowCatchMotionKind::Force : ThrowCatchMotionKind::Normal;
    ThrowMotionKind motion = StateDefenseUtil::SelectThrowMotionRelay(owner, aim);
    int minFrame = 0;
    const Ref<DefenseAvatarSkelton> body = owner->MyAvatarDefense();
    // The relay throw follows on from the relay catch motion, so it is used while that motion
    // still plays. In other cases, a missing avatar included, he makes a quick throw.
    if (body && body->IsPlayingRelayCatch()) {
        // Whether the cover can take it standing only times the throw; it is made in any case.
        StateDefenseUtil::CanReceiveThrowWithStop(owner, receiver, motion, catchMotion, aim, minFrame);
        Start<ActionDefenseThrowRelay>(owner, aim, receiver->MyRole(), minFrame, throwBase, motion);
    } else {
        // The motion is replaced before the timing check so that the minimum frame, the action and
        // the announced speed all rest on the motion really used.
        motion = ThrowMotionKind::QuickCenter;
        StateDefenseUtil::CanReceiveThrowWithStop(owner, receiver, motion, catchMotion, aim, minFrame);
        Start<ActionDefenseThrowQuick>(owner, aim, receiver->MyRole(), minFrame, motion, throwBase);
    }
    // Announced after the action has started, with his throwing value scaled by the chosen motion;
    // a return for want of a receiver never gets this far.
    AnnounceThrow(owner, receiver, aim, aim, throwBase, ThrowErrorType::None,
                  owner->Throwing() * MotionDefine::ThrowThrowingScaling(motion), base);
}

}  // namespace Korvex::AI
