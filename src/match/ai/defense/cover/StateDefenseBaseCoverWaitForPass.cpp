/*
 * Receives a throw at the covered base, standing or on the run, and then chooses between a tag, a
 * throw and giving up the play. The standing state is driven by messages: entry settles the base
 * and the stance, Throw starts the catch or the reaction to a high throw, and BallCatched hands
 * over to the decision in OnUpdate. The running state finds its catch point and frame already in
 * the shared pass info and decides when its action is over. Both write the chosen target into the
 * owner's DefenseThinking before raising a flag, and send StateEnd when nothing is left to do.
 * Ball predictions count frames from now, while pass and action frames count on the play's frame
 * counter.
 */
#include "src/match/ai/defense/cover/StateDefenseBaseCoverWaitForPass.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchVerticalJump.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReadyForReceiveThrow.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrowOnBase.h"
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrowWithRun.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/Math3D.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(DefBaseCoverWaitForPass, StateDefenseBaseCoverWaitForPass);
BIND_NODE(DefBaseCoverReceivePassWithRun, StateDefenseBaseCoverReceivePassWithRun);

using namespace DefenseState;
using Status = RunnerThinking::RunningStatus;

namespace {

/// The tag of a runner coming on to the base from behind, or of one going back to it; true when one is chosen.
bool ChooseRunnerToTag(DefenseThinking& thinking) {
    const BaseType base = thinking.TargetBase();
    // The oncoming runner is looked for first, so he is preferred to one going back. With second
    // as the target, a runner on first who is moving up to second is chosen; failing him, a runner
    // of second who is returning.
    const Ref<RunnerControllerSkelton> behind = RunnerOn(InGameExtension::Previous(base));
    if (behind && behind->IsAlive()) {
        const RunnerThinking& mind = RunnerThinkingOf(behind);
        if (mind.TargetBase() == base && mind.Status() == Status::MoveUp) {
            // Runners are named by the base they began the play on, which stays the same while
            // they run.
            thinking.SetTargetRunnerBase(behind->BeginningOccupation());
            return true;
        }
    }
    const Ref<RunnerControllerSkelton> back = RunnerOn(base);
    if (back && back->IsAlive() && RunnerThinkingOf(back).Status() == Status::Return) {
        thinking.SetTargetRunnerBase(back->BeginningOccupation());
        return true;
    }
    return false;
}

// The base is stored in two forms, plain and as a throw target, and both must be set together. The
// runner is given by his starting base, so Home means the batter.
void AimThrowAt(DefenseThinking& thinking, BaseType base, std::optional<BaseType> runnerBase) {
    thinking.SetTargetBase(base);
    thinking.SetTargetRunnerBase(runnerBase);
    thinking.SetTargetThrowBaseType(InGameUtility::ConvertBaseTypeToThrowBaseType(base));
}

bool IsBatterStillBound() {
    const Ref<RunnerControllerSkelton> batter = BatterRunner();
    // Progress of 90 or more counts as too far along for a throw: 89 still draws one, 90 does not.
    return batter && batter->IsAlive() && !batter->IsAcquittedAdvanceDuty() && batter->GetProgress() < 90.0f;
}

}  // namespace

DefenseThinking& StateDefenseBaseCoverWaitForPass::Thinking() const {
    return ThinkingOf(Owner());
}

// OnEnter calls this as well, so coming back to the state within one play does not carry over an
// old flag, step or jump frame.
void StateDefenseBaseCoverWaitForPass::Initialize() {
    m_ToThrow = false;
    m_ToTouchRunner = false;
    m_ReturnToMove = false;
    m_ThinkToCatch = false;
    m_Step = Step::Wait;
    m_CantMoveFrame = 0;
}

void StateDefenseBaseCoverWaitForPass::OnEnter() {
    Initialize();
    const ThrowballInfo* record = CurrentThrow();
    BaseType base = BaseType::Home;
    if (record) {
        if (const std::optional<BaseType> thrown =
                InGameUtility::ConvertThrowBallBaseTypeToBaseType(record->ThrowBallBase())) {
            base = *thrown;
        } else {
            // A throw to the relay man: the base nearest to where it goes.
            float nearest = std::numeric_limits<float>::max();
            for (const BaseType candidate : {BaseType::Home, BaseType::First, BaseType::Second, BaseType::Third}) {
                // Squared lengths are enough for a comparison. The test is strict, so of two
                // equally near bases the one listed first wins.
                const float distance =
                    InGameExtension::HorizontalLengthSqr(BasePoint(candidate), record->TargetPosition());
                if (distance < nearest) {
                    nearest = distance;
                    base = candidate;
                }
            }
        }
    }
    // The receiving base is kept apart from the thinking's target base, because AimThrowAt later
    // overwrites the latter with the base to throw to.
    m_TargetBase = base;
    Thinking().SetTargetBase(base);

    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const DiamondCountData bases = score ? score->DiamondCount() : DiamondCountData{};
    const Ref<RunnerControllerSkelton> batter = BatterRunner();
    const bool batterAlive = batter && batter->IsAlive();
    bool forced = false;
    // A force needs a live batter and a runner on each base between him and this one. With runners
    // on first and third, second is a force, but third and home are not, as second base is empty.
    // The result decides where at the base the fielder stands.
    switch (base) {
        case BaseType::Home: forced = bases.first && bases.second && bases.third && batterAlive; break;
        case BaseType::First: forced = batterAlive; break;
        case BaseType::Second: forced = bases.first && batterAlive; break;
        case BaseType::Third: forced = bases.first && bases.second && batterAlive; break;
    }
    m_TargetPoint = StateDefenseUtil::GetBaseCoverPoint(base, forced);
    Start<ActionDefenseReadyForReceiveThrow>(Owner(), m_TargetPoint, RunSide::Center);
}

bool StateDefenseBaseCoverWaitForPass::OnMessage(const Message& msg) {
    switch (msg.Id) {
        case MessageID::BallCatched:
            if (msg.TargetDefense == Owner()) {
                // Only the step is set here; the choice of what to do with the ball waits for
                // OnUpdate, when the receiving action has ended.
                m_Step = Step::HaveBall;
            } else {
                SendMessageToParent(Message(MessageID::StateEnd));
            }
            return true;
        case MessageID::Throw: {
            const ThrowballInfo* record = CurrentThrow();
            if (record && record->ErrorType() == ThrowErrorType::Up) {
                // The reaction must come first: it sets m_CantMoveFrame, which the reselection
                // reads to work out how late the owner can start after the ball.
                ExecReaction();
                ReselectBallCatcher(false);
            } else {
                ExecCatch();
            }
            return true;
        }
        default: return false;
    }
}

void StateDefenseBaseCoverWaitForPass::ExecCatch() {
    // A runner forced toward the base widens the reach for the force out.
    float range = CharacterDefine::CatchableHorizontalDistance();
    const Ref<RunnerControllerSkelton> behind = RunnerBeganOn(InGameExtension::Previous(m_TargetBase));
    const Ref<RunnerControllerSkelton> own = RunnerBeganOn(m_TargetBase);
    // The wider reach applies when the runner from the base before still has to advance, or the
    // one who began here still has to come back. In both cases touching the base with the ball is
    // enough, so the fielder may stretch for it.
    if ((behind && behind->IsAlive() && !behind->IsAcquittedAdvanceDuty()) ||
        (own && own->IsAlive() && !own->IsAcquittedBackDuty())) {
        range = CharacterDefine::CatchableHorizontalDistanceForForceOut();
    }
    if (ExecCatchCore(range, CharacterDefine::CatchableHeightByJump())) {
        m_Step = Step::ReceiveThrow;
        return;
    }
    ReselectBallCatcher(true);
    ExecStopBackupAndCatch(Thinking());
}

// Starts the catch only if the ball passes within reach of the base and the owner gets there
// first. On false nothing has been started and the pass info is untouched.
bool StateDefenseBaseCoverWaitForPass::ExecCatchCore(float catchRange, float catchableHeight) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Vector3 basePoint = BasePoint(m_TargetBase);
    Vector3 point;
    int frame = 0;
    if (!CheckCanCatch(point, frame, catchRange, catchableHeight, basePoint)) return false;
    // The owner must be at the base strictly earlier than the ball: a run of 20 frames against a
    // ball arriving in 20 is refused.
    if (StateDefenseUtil::GetFielderRunFrame(owner, basePoint) >= frame) return false;

    // Turns a frame counted from now into one on the play's counter: 30 frames ahead at counter
    // 500 gives 530. The pass info and the action both receive this value.
    const int catchFrame = frame + FrameCounter();
    PassInfo& pass = DWork().PassInfo();
    pass.SetCatchPosition(point);
    pass.SetCatchFrame(catchFrame);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The runner bound for this base is handed to the action and may be null.
    const Ref<RunnerControllerSkelton> runner =
        characters ? characters->GetRunnerNextOccupyBase(m_TargetBase) : nullptr;
    Start<ActionDefenseReceiveThrowOnBase>(owner, point, basePoint, m_TargetBase, m_TargetBase == BaseType::First,
                                           catchFrame, runner);
    return true;
}

// Finds the first future frame at which the ball comes within catchRange of myPos and is not above
// catchableHeight. Each sample tests the straight line from the ball's present position to its
// predicted one against an upright cylinder around myPos. The outputs are meaningful only when it
// returns true.
bool StateDefenseBaseCoverWaitForPass::CheckCanCatch(Vector3& intersectPoint, int& intersectFrame, float catchRange,
                                                     float catchableHeight, const Vector3& myPos) {
    const Ref<BattingBallBehaviour> ball = Ball();
    if (!ball) return false;
    const Vector3 start = ball->GetRealPosition();
    const float toCircle = InGameExtension::HorizontalLength(start, myPos);
    // Frames of the prediction still ahead: 90 predicted and 60 elapsed leave 30, so samples 1 to
    // 29 are tested. With one or none left there is nothing to test.
    const int framesLeft = ball->PredictionFrame() - ball->AliveFrame();
    if (framesLeft <= 1) return false;
    for (int f = 1; f < framesLeft; ++f) {
        Vector3 point = ball->GetFuturePosition(f);
        if (point.y > catchableHeight) {
            // Too high to be caught here: skip ahead while the ball still rises, to the first sample at which it
            // no longer does; the frame never moves backwards.
            while (f < framesLeft && ball->GetFutureVelocity(f).y > 0.0f) f += 3;
            // The skip can run past the end of the prediction, where no position may be asked for.
            if (f >= framesLeft) return false;
            point = ball->GetFuturePosition(f);
        } else if (Math3D::VectorCylinderIntersection(intersectPoint, start, point, myPos, catchRange)) {
            intersectFrame = f;
            return true;
        }
        // Past the far edge of the circle the ball can no longer come into reach: with the base 20
        // away and a reach of 2, the search stops beyond 22.
        if (InGameExtension::HorizontalLength(start, point) > toCircle + catchRange) return false;
    }
    return false;
}

// Lets the owner leap at a throw that sails over him. The height limit is lifted, so only the path
// over the ground has to meet the base; if it does not, step and jump frame stay as they are and
// no jump starts.
void StateDefenseBaseCoverWaitForPass::ExecReaction() {
    const Vector3 basePoint = BasePoint(m_TargetBase);
    Vector3 point;
    int frame = 0;
    if (!CheckCanCatch(point, frame, CharacterDefine::CatchableHorizontalDistance(), std::numeric_limits<float>::max(),
                       basePoint)) {
        return;
    }
    m_Step = Step::Reaction;
    const int endFrame = MotionDefine::CatchEndFrame(CatchMotionKind::VerticalJump);
    // The frame at which the jump is over and the owner can move again. With the counter at 500,
    // the ball 30 frames away, a motion of 60 frames and its catch at frame 20, this is 570; the
    // action is given 570 - 60 = 510, so its 20th frame falls on 530, when the ball arrives.
    m_CantMoveFrame = frame + FrameCounter() + endFrame - MotionDefine::CatchFrame(CatchMotionKind::VerticalJump);
    // A jump timed to meet the ball over the base, without a catch.
    Start<ActionDefenseCatchVerticalJump>(Owner(), point, basePoint, m_CantMoveFrame - endFrame, -1);
}

// Picks who goes after a throw the owner does not take, from a short list for each base. The owner
// competes only if his role is on that list, except at home, where he is the sole candidate.
// isCanCatch only decides whether a middle infielder may be added.
void StateDefenseBaseCoverWaitForPass::ReselectBallCatcher(bool isCanCatch) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<BattingBallBehaviour> ball = Ball();
    // A ball moving toward negative x brings in the left fielder; anything else, a missing ball
    // included, the right fielder.
    const RoleType sideFielder = ball && ball->Velocity().x < 0.0f ? RoleType::Left : RoleType::Right;
    std::vector<Ref<DefenseControllerSkelton>> candidates;
    const auto add = [&](RoleType role) { candidates.push_back(DefenseState::Fielder(role)); };
    const auto addInfielderInOutfield = [&] {
        // A middle infielder joins only when the ball is still over the outfield. The shortstop is
        // preferred, and one with a pending request to cover a base is passed over so that base is
        // not left open.
        if (!isCanCatch || !ball || !IsOutfieldPoint(ball->GetRealPosition())) return;
        if (!DWork().IsRequestBaseCoverRole(RoleType::Short)) {
            add(RoleType::Short);
        } else if (!DWork().IsRequestBaseCoverRole(RoleType::Second)) {
            add(RoleType::Second);
        }
    };
    switch (m_TargetBase) {
        case BaseType::Home: candidates.push_back(owner); break;
        case BaseType::First:
            add(RoleType::First);
            add(RoleType::Catcher);
            add(RoleType::Right);
            break;
        case BaseType::Second:
            add(RoleType::Center);
            add(sideFielder);
            addInfielderInOutfield();
            break;
        case BaseType::Third:
            add(RoleType::Catcher);
            add(RoleType::Left);
            addInfielderInOutfield();
            break;
    }
    const int frameCounter = FrameCounter();
    const Ref<DefenseControllerSkelton> winner =
        ReselectFastest(candidates, [&](const Ref<DefenseControllerSkelton>& fielder) {
            // The owner carries a handicap for the rest of his jump: free at frame 570 with the
            // counter at 500, he starts 70 frames late. The lower bound of 0 keeps a jump already
            // over from becoming a head start.
            return fielder == owner ? std::max(0, m_CantMoveFrame - frameCounter) : 0;
        });
    if (!winner) return;
    if (winner == owner) {
        // He may still be in the air, so the catch request is put off until the Reaction step
        // finds him free.
        m_ThinkToCatch = true;
    } else {
        // If the owner is free he can go back to covering at once; if not, the Reaction step
        // raises the flag when his jump is over.
        m_ReturnToMove = owner->CanTransAction();
        ExecStopBackupAndCatch(ThinkingOf(winner));
    }
}

// The thinking passed in may be another fielder's. The backup role is cleared from the pass, as
// the fielder named here now goes for the ball himself.
void StateDefenseBaseCoverWaitForPass::ExecStopBackupAndCatch(DefenseThinking& thinking) {
    DWork().PassInfo().SetBackupRole(RoleType::Unassigned);
    thinking.SetRequestForNeutral(true);
    thinking.SetRequestForCatch(true);
}

void StateDefenseBaseCoverWaitForPass::OnUpdate() {
    switch (m_Step) {
        case Step::HaveBall: ThinkOnCatch(); return;
        case Step::Reaction:
            // Nothing is decided until the jump has run out; then the result kept by
            // ReselectBallCatcher is carried out.
            if (!Owner()->CanTransAction()) return;
            if (m_ThinkToCatch) {
                ExecStopBackupAndCatch(Thinking());
            } else {
                m_ReturnToMove = true;
            }
            // The throw got past the base, so runners still alive may reconsider moving up.
            RethinkMoveUpOfAliveRunners();
            return;
        case Step::Wait:
        // Both steps wait for a message; BallCatched is what moves them on.
        case Step::ReceiveThrow: return;
    }
}

// Goes through the choices in order of value: a tag right here, a throw at a runner picked for an
// infielder, a throw to first for the batter, and at last a feint or simply ending the state. The
// first that fits wins.
void StateDefenseBaseCoverWaitForPass::ThinkOnCatch() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (owner->IsDoingAction()) return;
    DefenseThinking& thinking = Thinking();
    if (ChooseRunnerToTag(thinking)) {
        m_ToTouchRunner = true;
        return;
    }
    BaseType base = BaseType::Home;
    Vector3 point;
    if (const Ref<RunnerControllerSkelton> runner = StateDefenseUtil::PickupTargetForInfielder(owner, base, point)) {
        // If the owner himself covers the chosen base there is nobody to throw to, so the choice
        // falls through to the batter.
        if (BaseCover(base) != owner) {
            AimThrowAt(thinking, base, runner->BeginningOccupation());
            m_ToThrow = true;
            return;
        }
    }
    if (IsBatterStillBound() && BaseCover(BaseType::First) != owner) {
        // Home as the runner's base names the batter, who began the play there.
        AimThrowAt(thinking, BaseType::First, BaseType::Home);
        m_ToThrow = true;
        return;
    }
    const Ref<RunnerControllerSkelton> lead = TopRunner();
    // A lead runner who has not stopped is held by a feint toward the base he is heading for. He
    // is reported safe before that only if he is alive and standing on a base.
    if (lead && RunnerThinkingOf(lead).Status() != Status::Stop) {
        const Ref<InGameEventManager> events = InGameEventManager::I();
        if (events && lead->IsAlive() && lead->IsOnBase()) events->OnSafe(lead, m_TargetBase, false);
        Start<ActionDefenseThrowFeint>(owner, BasePoint(lead->TargetOccupation()), false);
    }
    SendMessageToParent(Message(MessageID::StateEnd));
}

DefenseThinking& StateDefenseBaseCoverReceivePassWithRun::Thinking() const {
    return ThinkingOf(Owner());
}

// Takes the catch point and frame from the pass info as they stand and works out only on which
// side of his body the ball will come.
void StateDefenseBaseCoverReceivePassWithRun::OnEnter() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const PassInfo& pass = DWork().PassInfo();
    Thinking().SetTargetBase(pass.TargetBase());
    const Ref<BattingBallBehaviour> ball = Ball();
    const Vector3 ballPosition = ball ? ball->GetRealPosition() : pass.CatchPosition();
    const Vector3 toBall = InGameExtension::HorizontalDirection(pass.CatchPosition(), ballPosition);
    const Vector3 run = InGameExtension::HorizontalDirection(owner->CurrentPosition(), pass.CatchPosition());
    CatchSide side = CatchSide::Center;
    // A ball coming from within 45 degrees of his running direction is taken in front. Otherwise
    // the sign of the cross product picks the side: running along +z, a ball from +x gives 1 and
    // the dominant hand, one from -x gives -1 and the other hand.
    if (Vector3::Dot(run, toBall) < ConstUtil::Cos45) {
        side = run.z * toBall.x - run.x * toBall.z <= 0.0f ? CatchSide::NonDominantHand : CatchSide::DominantHand;
    }
    Start<ActionDefenseReceiveThrowWithRun>(owner, pass.TargetBase(), pass.CatchFrame(), pass.CatchPosition(), side);
}

bool StateDefenseBaseCoverReceivePassWithRun::OnMessage(const Message& msg) {
    // The receiving action makes the catch.
    return msg.Id == MessageID::BallCatched || msg.Id == MessageID::Throw;
}

void StateDefenseBaseCoverReceivePassWithRun::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    // The catch is part of the running action, so the decision waits until that action is over.
    if (owner->IsDoingAction()) return;
    DefenseThinking& thinking = Thinking();
    if (ChooseRunnerToTag(thinking)) {
        m_ToTouchRunner = true;
        return;
    }
    BaseType base = BaseType::Home;
    Vector3 point;
    if (const Ref<RunnerControllerSkelton> runner = StateDefenseUtil::PickupTargetForInfielder(owner, base, point)) {
        AimThrowAt(thinking, base, runner->BeginningOccupation());
        m_ToThrow = true;
        return;
    }
    if (IsBatterStillBound()) {
        AimThrowAt(thinking, BaseType::First, BaseType::Home);
        m_ToThrow = true;
        return;
    }
    const Ref<RunnerControllerSkelton> lead = TopRunner();
    if (lead && RunnerThinkingOf(lead).Status() != Status::Stop) {
        Start<ActionDefenseThrowFeint>(owner, BasePoint(lead->TargetOccupation()), false);
    } else {
        // With no runner to bluff, the stop action ends the run. Either action is started before
        // StateEnd goes to the parent.
        Start<ActionDefenseRunStop>(owner);
    }
    SendMessageToParent(Message(MessageID::StateEnd));
}

}  // namespace Korvex::AI
