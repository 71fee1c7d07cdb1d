/*
 * Carries out a planned catch and decides what happens to the ball afterwards. On entry it either
 * prepares an outfielder's assist throw, made in one motion with the catch, or starts the catch
 * action that suits the plan. The BallCatched message then leads to an immediate throw or to a
 * wait for the action's end, after which a target is chosen and the receiver is looked for on each
 * update. The target travels through the fielder's shared thinking data, so it has to be set
 * before the distance checks and the receiver search read it. The outcome is left in m_Dest.
 */
#include "src/match/ai/defense/catch/StateDefenseCatchFly.h"

#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatch.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchDiving.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchJump.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchSliding.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchVerticalJump.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithBackRun.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchWithStop.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseRunCatchAndTurn.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseDecelerate.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseAssistThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(DefCatchFly, StateDefenseCatchFly);

using namespace DefenseState;
using Kind = CatchData::CatchKind;

namespace {

/// A fielder who let the ball through cannot move again before this frame of the play, as on a grounder.
constexpr int kTunnelCantMoveFrame = 30;

void SetDeterrenceAssistThrow(bool value) {
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->SetIsDeterrenceAssistThrow(value);
}

}  // namespace

DefenseThinking& StateDefenseCatchFly::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseCatchFly::Initialize() {
    m_Dest = Destination::None;
    // The fallback of 10 stays in force when the global data or the configuration row is absent.
    ASSIST_COEF = 10.0f;
    if (GlobalDataManager::IsValid()) {
        if (const GameParameterConfigData* row =
                GlobalDataManager::I()->GetGameParameterConfigData(ConfigParameter::Laser_Beam_Assist_Coef)) {
            ASSIST_COEF = row->param1;
        }
    }
}

void StateDefenseCatchFly::OnEnter() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_State = State::None;
    m_relay = nullptr;
    CatchData& plan = PlanOf(owner);
    // The jump straight up has its action timed backwards from the catch: with a catch frame of
    // 100 and the pose 20 frames into the motion, it starts at 80. None of the assist throw
    // preparation applies to it.
    if (plan.Kind() == Kind::CatchVerticalJump) {
        plan.SetIsReady(true);
        Start<ActionDefenseCatchVerticalJump>(
            owner, plan.CatchPoint(), owner->CurrentPosition(),
            plan.CatchFrame() - MotionDefine::CatchFrame(CatchMotionKind::VerticalJump), plan.CatchFrame());
        return;
    }
    // Cleared before the condition is tested, because IsAssistThrowCondition may set it again; the
    // other order would wipe out its result.
    SetDeterrenceAssistThrow(false);
    m_isReadyAssistThrow = false;
    BaseType runnerBase = BaseType::Third;
    if (!IsAssistThrowCondition(runnerBase)) {
        ThinkCatch(false);
        return;
    }
    // The throw goes one base ahead of the runner: home for a runner who began on third, third for
    // one from second.
    const BaseType base = InGameExtension::Next(runnerBase);
    // Has to precede CheckRelay, which measures the distance to the target point stored here and
    // may then replace it with the relay man.
    SetNextThinking(BasePoint(base), base, runnerBase, InGameUtility::ConvertBaseTypeToThrowBaseType(base));
    m_relay = CheckRelay(nullptr);
    if (m_relay) {
        Thinking().SetTargetDefenseIndex(KTool::ConvertRoleToDI(m_relay->MyRole()));
    } else if (DWork().GetBaseCoverRole(base) == RoleType::Unassigned) {
        // Nobody at the base yet: he keeps running until somebody covers it.
        m_State = State::WaitForCatch;
        return;
    } else {
        Thinking().SetTargetDefenseIndex(KTool::ConvertRoleToDI(DWork().GetBaseCoverRole(base)));
    }
    m_isReadyAssistThrow = true;
    ThinkCatch(true);
}

// True only for an outfielder with an errorless standing catch, time for the assist motion, an arm
// or position that reaches, and a runner worth throwing at. The base is written even on some paths
// that return false, so it counts only together with true. The call also rolls the laser beam and
// may set the deterrence flag.
bool StateDefenseCatchFly::IsAssistThrowCondition(BaseType& targetRunnerBase) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    targetRunnerBase = BaseType::Third;
    if (!InGameExtension::IsOutfield(owner->MyRole())) return false;
    const CatchData& plan = PlanOf(owner);
    if (plan.ErrorType() != CatchErrorType::None || plan.Kind() != Kind::CatchWithStop) return false;
    // Widened to 64 bits so that the subtraction cannot overflow. The spare time must exceed the
    // motion: with a pose at frame 40, arriving at 100 for a catch at 140 is not enough, but a
    // catch at 141 is.
    if (static_cast<int64_t>(plan.CatchFrame()) - plan.MoveFrame() <= MotionDefine::CatchFrame(CatchMotionKind::Assist))
        return false;
    // The laser-beam roll is made whatever the distance says, and its result only counts through the flag.
    const bool direct = IsDirectThrow(nullptr);
    owner->IsLaserBeamForRality();
    if (!direct && !owner->isLaserBeam()) return false;

    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const int runnerCount = characters ? characters->GetNumberOfRunners() : 0;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Third is looked at first, so the runner nearest to scoring takes precedence over the one
    // from second.
    for (const BaseType base : {BaseType::Third, BaseType::Second}) {
        const RunnerThinking& mind = OWork().GetRunnerThinking(base);
        const Ref<RunnerControllerSkelton> runner = RunnerBeganOn(base);
        if (mind.TaggingUp()) {
            targetRunnerBase = base;
            // A tagging runner is thrown at if the throw check favours it or if he is the lone
            // runner, the count of two including the batter. Otherwise the loop goes on to the
            // next base.
            if (StateDefenseUtil::CheckOnlyToExecThrowingForOutfielder(owner, runner, plan) || runnerCount == 2) {
                return true;
            }
            continue;
        }
        // A throw home only to keep the lone runner on third from trying.
        if (runner && runnerCount == 2 && base == BaseType::Third && score && score->Out() <= 1) {
            targetRunnerBase = base;
            SetDeterrenceAssistThrow(true);
            return true;
        }
    }
    return false;
}

// Writes the four target fields together, so that point, base, runner and throw type describe the
// same throw. An empty runner base means that the throw is not aimed at a runner.
void StateDefenseCatchFly::SetNextThinking(const Vector3& targetPoint, BaseType targetBase,
                                           std::optional<BaseType> targetRunnerBase, ThrowBallBaseType throwBaseType) {
    DefenseThinking& thinking = Thinking();
    thinking.SetTargetPoint(targetPoint);
    thinking.SetTargetBase(targetBase);
    thinking.SetTargetRunnerBase(targetRunnerBase);
    thinking.SetTargetThrowBaseType(throwBaseType);
}

// A null result has two meanings: the throw goes directly and the target is untouched, or there is
// no relay man and the target has been changed to second base. Callers must therefore read the
// target from the thinking data afterwards.
StateDefenseCatchFly::Fielder StateDefenseCatchFly::CheckRelay(const Runner& targetRunner) {
    if (IsDirectThrow(targetRunner)) return nullptr;
    if (const Fielder relay = RelayMan()) {
        // Only the point and the throw type change; the target base and runner base stay as the
        // caller set them.
        Thinking().SetTargetPoint(relay->CurrentPosition());
        Thinking().SetTargetThrowBaseType(ThrowBallBaseType::Relay);
        return relay;
    }
    SetNextThinking(BasePoint(BaseType::Second), BaseType::Second, std::nullopt, ThrowBallBaseType::Second);
    return nullptr;
}

// Publishes the coming throw to the team from the target now in the thinking data. It is called
// when the throw is planned and again at the catch if a relay man is the receiver, since he keeps
// moving.
void StateDefenseCatchFly::AnnounceAssistThrow(const Fielder& receiver) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const DefenseThinking& thinking = Thinking();
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) {
        team->ThrowInfo().SetTarget(
            owner, receiver, thinking.TargetPoint(), thinking.TargetPoint(), thinking.TargetThrowBaseType(),
            ThrowErrorType::None,
            owner->Throwing() * MotionDefine::ThrowThrowingScaling(ThrowMotionKind::Assist) + ASSIST_COEF);
    }
}

// Starts exactly one action. For an assist throw the target must already be in the thinking data;
// otherwise the plan's kind decides, and what is left over is a catch on the run, sorted by
// running direction.
void StateDefenseCatchFly::ThinkCatch(bool isReadyAssistThrow) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    CatchData& plan = PlanOf(owner);
    plan.SetIsReady(true);
    DefenseThinking& thinking = Thinking();
    const int frameCounter = FrameCounter();
    if (isReadyAssistThrow) {
        const Fielder receiver = FielderAt(thinking.TargetDefenseIndex());
        PassInfo& pass = DWork().PassInfo();
        // A throw type that stands for no base, as a relay may, leaves the pass's target base as
        // it was.
        if (const std::optional<BaseType> base =
                InGameUtility::ConvertThrowBallBaseTypeToBaseType(thinking.TargetThrowBaseType())) {
            pass.SetTargetBase(*base);
        }
        DWork().SetIsThinkAssistThrow(true);
        pass.SetThrowerRole(owner->MyRole());
        pass.SetReceiverRole(receiver ? receiver->MyRole() : RoleType::Unassigned);
        Start<ActionDefenseAssistThrow>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(),
                                        receiver ? receiver->MyRole() : RoleType::Unassigned,
                                        thinking.TargetThrowBaseType(), thinking.TargetPoint());
        AnnounceAssistThrow(receiver);
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        if (characters) {
            if (const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController()) {
                // The assist throw leaves with the catch, so the pitcher is told to back it up now
                // and not when the ball is released.
                pitcher->SendMessageToAI(Message(MessageID::RequestThrowBackup));
            }
        }
    } else if (plan.Kind() == Kind::CatchWithStop) {
        Start<ActionDefenseCatchWithStop>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(),
                                          plan.ErrorType());
    } else if (plan.IsDiving()) {
        Start<ActionDefenseCatchDiving>(owner, plan.CatchPoint(), plan.CatchFrame(), plan.ErrorType());
    } else if (plan.IsJumping()) {
        Start<ActionDefenseCatchJump>(owner, plan.CatchPoint(), plan.CatchFrame(), plan.ErrorType());
    } else if (plan.Kind() == Kind::CatchSliding) {
        Start<ActionDefenseCatchSliding>(owner, plan.PositionOnCatch(), plan.CatchPoint(), plan.CatchFrame(),
                                         plan.ErrorType());
    } else {
        // By the run: straight away from home with time for it, a back-run catch; turned well away, a run and turn.
        const Vector3 position = owner->CurrentPosition();
        const Vector3 run = InGameExtension::HorizontalDirection(position, plan.PositionOnCatch());
        const Vector3 towardHome = InGameExtension::HorizontalDirection(position) * -1.0f;
        // The cosine between his run and the way home: 1 is straight in, 0 is sideways and -1 is
        // straight away from home.
        const float c = Vector3::Dot(run, towardHome);
        // At 170 degrees from home c is about -0.98, below -0.97, so he catches on the back-run if
        // time allows; without the time he still passes the next test, -0.5, and turns. At 130
        // degrees, about -0.64, he always turns, and at 90 degrees he makes an ordinary catch.
        if (c < -ConstUtil::Cos15 && static_cast<int64_t>(plan.CatchFrame()) - frameCounter >=
                                         MotionDefine::CatchFrame(CatchMotionKind::BackCatch)) {
            Start<ActionDefenseCatchWithBackRun>(owner, plan.CatchPoint(), plan.CatchFrame(), plan.ErrorType());
        } else if (c < ConstUtil::Cos120) {
            thinking.SetIsBackCatch(true);
            Start<ActionDefenseRunCatchAndTurn>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(),
                                                plan.ErrorType());
        } else {
            const Ref<BattingBallBehaviour> ball = Ball();
            // The ball's velocity at the moment of the catch, not the present one, helps to decide
            // the catch height; without a ball it counts as zero.
            const Vector3 velocity = ball ? ball->GetFutureVelocity(plan.CatchFrame() - frameCounter) : Vector3::Zero;
            Start<ActionDefenseCatch>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(),
                                      StateDefenseUtil::DecideCatchHeight(velocity, plan.CatchPoint()),
                                      plan.ErrorType());
        }
    }
    if (const Ref<InGameAIMaster> master = InGameAIMaster::I()) {
        master->OnCatchPosture(owner, plan.ErrorType() == CatchErrorType::None);
    }
}

void StateDefenseCatchFly::OnUpdate() {
    switch (m_State) {
        case State::WaitForCatch: {
            const RoleType cover = DWork().GetBaseCoverRole(Thinking().TargetBase());
            // Tested again on each update; until a coverer is assigned, no catch action is started
            // from here.
            if (cover == RoleType::Unassigned) return;
            m_State = State::None;
            Thinking().SetTargetDefenseIndex(KTool::ConvertRoleToDI(cover));
            ThinkCatch(true);
            return;
        }
        case State::WaitForActionEnd:
            // ThinkNext changes the state, so a throw chosen here is first judged on the following
            // update.
            if (Owner()->CanTransAction()) ThinkNext();
            return;
        case State::DoThrow: JudgeThrowOrRun(); return;
        case State::None: return;
    }
}

bool StateDefenseCatchFly::OnMessage(const Message& msg) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (msg.Id) {
        case MessageID::CatchErrorFumble:
            // Another fielder's fumble is reported as unhandled, which leaves it to others to
            // react.
            if (msg.TargetDefense != owner) return false;
            RethinkMoveUpOfAliveRunners();
            m_Dest = Destination::Error;
            return true;
        case MessageID::CatchErrorTunnel: {
            // A dive or a catch on the run that let the ball through: he, or a fielder behind him, goes after it as
            // after a grounder let through; otherwise nobody would, and the play would never end.
            if (msg.TargetDefense != owner) return false;
            RethinkMoveUpOfAliveRunners();
            const Ref<DefenseControllerSkelton> winner =
                ReselectAfterTunnel(owner, std::max(0, kTunnelCantMoveFrame - FrameCounter()));
            // The message counts as handled even if no fielder was selected; this state's
            // destination then stays as it is.
            if (!winner) return true;
            if (winner == owner) {
                m_Dest = Destination::Error;
            } else {
                // With another fielder going after the ball, the pass's backup role is freed. He
                // is then asked to go neutral and to catch, so that he leaves his present task for
                // the ball.
                DWork().PassInfo().SetBackupRole(RoleType::Unassigned);
                ThinkingOf(winner).SetRequestForNeutral(true);
                ThinkingOf(winner).SetRequestForCatch(true);
            }
            return true;
        }
        case MessageID::BallCatched: {
            // Somebody else made the catch, so this fielder's attempt is over.
            if (!owner->IsCatched()) {
                EndCatchState();
                return true;
            }
            if (m_relay && m_isReadyAssistThrow) {
                // The relay man has moved on since the catch was planned.
                Thinking().SetTargetPoint(m_relay->CurrentPosition());
                AnnounceAssistThrow(m_relay);
            }
            // If the body is already in the assist motion, the throw is under way and no new
            // target may be chosen. In every other case, a missing body included, the catch action
            // has to finish first.
            const Ref<DefenseAvatarSkelton> body = owner->MyAvatarDefense();
            if (body && body->IsPlayingAssistThrow()) {
                m_Dest = Destination::Throw;
            } else {
                m_State = State::WaitForActionEnd;
            }
            return true;
        }
        default: return false;
    }
}

void StateDefenseCatchFly::ThinkNext() {
    if (InGameExtension::IsInfield(Owner()->MyRole())) {
        ThinkNextInfielder();
    } else {
        ThinkNextOutfielder();
    }
}

// Either a throw target is found and the throw is judged from the next update, or he keeps the
// ball, perhaps after a feint.
void StateDefenseCatchFly::ThinkNextInfielder() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    DefenseThinking& thinking = Thinking();
    m_State = State::DoThrow;
    // The back-catch mark is taken off during the target search and put back only if he keeps the
    // ball; a throw goes on without it.
    const bool wasBackCatch = thinking.IsBackCatch();
    thinking.SetIsBackCatch(false);
    BaseType base = BaseType::Home;
    Vector3 point;
    if (StateDefenseUtil::PickupTargetForInfielder(owner, base, point)) {
        SetNextThinking(point, base, base, InGameUtility::ConvertBaseTypeToThrowBaseType(base));
        return;
    }
    Vector3 feint;
    if (StateDefenseUtil::IsDefenseThrowFeint(feint)) Start<ActionDefenseThrowFeint>(owner, feint, false);
    // Takes back the DoThrow set above; otherwise OnUpdate would look for a receiver although
    // there is no target.
    m_State = State::None;
    thinking.SetRequestForBallOwner(true);
    thinking.SetIsBackCatch(wasBackCatch);
}

// Unlike an infielder, he never keeps the ball: without a runner to throw at, it goes to the relay
// man, or to second base if there is none. The state therefore remains DoThrow on every path.
void StateDefenseCatchFly::ThinkNextOutfielder() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_State = State::DoThrow;
    Thinking().SetIsBackCatch(false);
    BaseType base = BaseType::Home;
    Vector3 point;
    if (const Runner runner = StateDefenseUtil::PickupTargetForOutfielder(owner, base, point)) {
        SetNextThinking(point, base, runner->BeginningOccupation(),
                        InGameUtility::ConvertBaseTypeToThrowBaseType(base));
        // Called for its effect on the target, not for its result: if the throw is too far to go
        // directly, it redirects it to the relay man or to second base.
        CheckRelay(runner);
        return;
    }
    if (const Fielder relay = RelayMan()) {
        SetNextThinking(relay->CurrentPosition(), BaseType::Home, std::nullopt, ThrowBallBaseType::Relay);
    } else {
        SetNextThinking(BasePoint(BaseType::Second), BaseType::Second, std::nullopt, ThrowBallBaseType::Second);
    }
}

// Measures to the target point in the thinking data, which must be current. From the infield every
// throw is direct. With a runner given, the throw check against him replaces the plain distance
// limit; a laser beam arm gets its own distance limit as a last chance.
bool StateDefenseCatchFly::IsDirectThrow(const Runner& targetRunner) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Vector3 position = owner->CurrentPosition();
    if (IsInfieldPoint(position)) return true;
    const float distanceSqr = InGameExtension::HorizontalLengthSqr(position, Thinking().TargetPoint());
    if (targetRunner) {
        if (StateDefenseUtil::CheckOnlyToExecThrowingForOutfielder(owner, targetRunner, PlanOf(owner))) return true;
    } else {
        const float limit = CharacterDefine::DistanceThreshouldForRelay();
        // Squares are compared to spare the root, and the limit itself is excluded: with a limit
        // of 50, a distance of 49 gives 2401 against 2500 and is direct, while 50 is not.
        if (distanceSqr < limit * limit) return true;
    }
    if (!owner->isLaserBeam()) return false;
    const float laser = CharacterDefine::DistanceThreshouldForRelayLaserBeam();
    return distanceSqr < laser * laser;
}

void StateDefenseCatchFly::JudgeThrowOrRun() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner->CanTransAction()) return;
    const Fielder receiver = GetDefenseToThrow(Thinking().TargetPoint());
    // Without a receiver nothing is decided, and the search is repeated on the next update.
    if (!receiver) return;
    // He is himself the quickest to the point, so he runs to the base with the ball and does not
    // throw.
    if (receiver == owner) {
        m_Dest = Destination::TouchBase;
        return;
    }
    m_Dest = Destination::Throw;
    Thinking().SetTargetDefenseIndex(receiver->DefenseIndex());
}

StateDefenseCatchFly::Fielder StateDefenseCatchFly::GetDefenseToThrow(const Vector3& point) {
    DefenseThinking& thinking = Thinking();
    if (thinking.TargetThrowBaseType() == ThrowBallBaseType::Relay) {
        const Fielder relay = RelayMan();
        // The relay man moves, so his position is refreshed here, just before the throw. If there
        // is none, null goes back and the caller waits.
        if (relay) thinking.SetTargetPoint(relay->CurrentPosition());
        return relay;
    }
    // The owner starts as the best choice and is replaced only by a coverer who is strictly
    // quicker: at 20 frames each he runs himself, at 19 for the coverer he throws. Coverers of all
    // four bases compete, not just that of the target base.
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

void StateDefenseCatchFly::EndCatchState() {
    // The slowing down starts before the parent is told, because the parent may give him a new
    // task on that message and a later start would override its action.
    Start<ActionDefenseDecelerate>(Owner(), 1.0f);
    SendMessageToParent(Message(MessageID::StateEnd));
}

}  // namespace Korvex::AI
