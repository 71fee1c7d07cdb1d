/*
 * Plays runners who are on the move while the catcher holds the ball. The idle state decides once
 * and either sets a destination, which its CheckTo methods report, or fakes a throw and ends.
 * Before a throw it fills the fielder's DefenseThinking with point, base and receiver, and the
 * throw state takes its target from there, so those fields must be set first. For a runner bound
 * for home, the base-move state goes to the plate and names the runner in the same DefenseThinking
 * for the tag. Finished states send StateEnd to their parent.
 */
#include "src/match/ai/defense/rundown/StateDefenseKillRunner.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/actions/defense/base/ActionDefenseCover.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/defense/catch/StateDefenseCatchThrow.h"
#include "src/match/ai/defense/catch/StateDefenseCatchTouchBase.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

using namespace DefenseState;
using Status = RunnerThinking::RunningStatus;

namespace {

/// A runner who is on his way: advancing, stealing, leading off to steal, or going back during a squeeze.
bool IsMovingRunner(const Ref<RunnerControllerSkelton>& runner) {
    const RunnerThinking& mind = RunnerThinkingOf(runner);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    switch (mind.Status()) {
        case Status::MoveUp:
        case Status::Steal: return true;
        case Status::Lead: return mind.AttemptSteal();
        // Without an umpire a returning runner counts as standing still, so he can at most draw
        // the fake throw at the end of RaiseAction.
        case Status::Return: return umpire && umpire->IsSqueezeOccured();
        default: return false;
    }
}

void PlayCancelledThrow(const Ref<DefenseControllerSkelton>& owner) {
    if (const Ref<DefenseAvatarSkelton> body = owner->MyAvatarDefense()) body->PlayCatcherCancelThrow();
}

}  // namespace

void StateDefenseKillRunner::OnEnter() {
    // OnExit is empty, so leaving the layer does not take this request back.
    ThinkingOf(Owner()).SetRequestForBallOwner(true);
}

DefenseThinking& StateDefenseKillRunnerIdle::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseKillRunnerIdle::OnEnter() {
    m_Dest = Destination::None;
    m_KillRunnerAction = false;
    m_WaitFrame = 1;
    // After a swinging steal the catcher takes a moment before he plays the runner.
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<BattingBallBehaviour> ball = Ball();
    // The pause needs a steal and a swing without contact, and it is skipped once the ball has
    // been caught. A missing ball object counts as not yet caught, while a missing umpire rules
    // the pause out.
    if (Owner()->MyRole() == RoleType::Catcher && umpire && umpire->IsStealOccured() && umpire->IsBatterSwing() &&
        !umpire->IsBatted && !(ball && ball->IsCatchedOnce())) {
        m_WaitFrame = CATHER_THROW_WAIT_FOR_STEAL;
    }
}

void StateDefenseKillRunnerIdle::OnUpdate() {
    if (m_KillRunnerAction) return;
    // The counter is tested before it is lowered, so a wait of 1 acts on the second update and a
    // wait of 30 on the 31st.
    if (m_WaitFrame < 1) {
        RaiseAction();
    } else {
        --m_WaitFrame;
    }
}

void StateDefenseKillRunnerIdle::RaiseAction() {
    m_KillRunnerAction = true;
    const Ref<DefenseControllerSkelton> owner = Owner();
    Ref<RunnerControllerSkelton> lastSeen;
    // Starting from third means the runner closest to scoring is played first, and the first
    // moving runner ends the search whatever is done about him. With runners going from second and
    // first, only the one from second is played.
    for (const BaseType start : {BaseType::Third, BaseType::Second, BaseType::First, BaseType::Home}) {
        const Ref<RunnerControllerSkelton> runner = RunnerBeganOn(start);
        if (!runner || !runner->IsAlive()) continue;
        lastSeen = runner;
        if (!IsMovingRunner(runner)) continue;
        const BaseType target = runner->TargetOccupation();
        if (target == BaseType::Home) {
            m_Dest = Destination::BaseMove;
            return;
        }
        if (const Ref<DefenseControllerSkelton> cover = BaseCover(target)) {
            DefenseThinking& thinking = Thinking();
            thinking.SetTargetPoint(BasePoint(target));
            thinking.SetTargetBase(target);
            thinking.SetTargetRunnerBase(target);
            thinking.SetTargetThrowBaseType(InGameUtility::ConvertBaseTypeToThrowBaseType(target));
            thinking.SetTargetDefenseIndex(KTool::ConvertRoleToDI(cover->MyRole()));
            m_Dest = Destination::Throw;
            return;
        }
        // Nobody covers the target base, so a real throw would have no receiver. The fake goes
        // toward this runner, and those further back are not considered.
        Start<ActionDefenseThrowFeint>(owner, runner->CurrentPosition(), false);
        SendMessageToParent(Message(MessageID::StateEnd));
        return;
    }
    // lastSeen is the live runner checked last: with men standing on third and first, the fake
    // goes toward the one from first. With no live runner only StateEnd is sent.
    if (lastSeen) Start<ActionDefenseThrowFeint>(owner, lastSeen->CurrentPosition(), false);
    SendMessageToParent(Message(MessageID::StateEnd));
}

DefenseThinking& StateDefenseKillRunnerBaseMove::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseKillRunnerBaseMove::OnEnter() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_Dest = Destination::None;
    PlayCancelledThrow(owner);
    if (const Ref<InGameAIMaster> master = InGameAIMaster::I()) master->OnGoToBase(owner, BaseType::Home);
    Start<ActionDefenseCover>(owner, BaseType::Home);
}

void StateDefenseKillRunnerBaseMove::OnUpdate() {
    // The destination check keeps the decision from being made again on later updates while the
    // state is still active.
    if (m_Dest != Destination::None || Owner()->IsMoving()) return;
    const Ref<RunnerControllerSkelton> runner = RunnerOn(BaseType::Third);
    if (runner && runner->IsAlive()) {
        const RunnerThinking& mind = RunnerThinkingOf(runner);
        // The runner is looked up afresh on arrival, because he may have turned back or been put
        // out while the catcher was running. Any status other than MoveUp toward home ends the
        // state without a tag.
        if (mind.TargetBase() == BaseType::Home && mind.Status() == Status::MoveUp) {
            Thinking().SetTargetRunnerBase(BaseType::Third);
            m_Dest = Destination::TouchRunner;
            return;
        }
    }
    SendMessageToParent(Message(MessageID::StateEnd));
}

DefenseThinking& StateDefenseKillRunnerThrow::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseKillRunnerThrow::OnEnter() {
    m_Step = Step::Wait;
    m_CheckTimer = 0;
    if (ThinkThrow()) m_Step = Step::Throw;
}

void StateDefenseKillRunnerThrow::OnUpdate() {
    if (m_Step == Step::Throw) {
        if (!Owner()->IsDoingAction()) SendMessageToParent(Message(MessageID::StateEnd));
        return;
    }
    ++m_CheckTimer;
    // OnEnter has already made the first try, so the retries fall on updates 24, 48 and so on
    // until one succeeds.
    if (m_CheckTimer < CHECK_FREQUENCY) return;
    m_CheckTimer = 0;
    if (ThinkThrow()) m_Step = Step::Throw;
}

// Starts the throw only after the cover is found able to take it. False means that nothing was
// started or announced, so the caller can simply ask again; motion and throw error are chosen anew
// on each try.
bool StateDefenseKillRunnerThrow::ThinkThrow() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const DefenseThinking& thinking = Thinking();
    const BaseType base = thinking.TargetBase();
    const Ref<DefenseControllerSkelton> receiver = BaseCover(base);
    if (!receiver) return false;
    const Vector3 aim = InGameExtension::SetY(thinking.TargetPoint(), MotionDefine::CatchHeightMid());
    const ThrowMotionKind motion = StateDefenseUtil::SelectThrowMotionKillRunner(owner, aim, base);
    Vector3 real = aim;
    ThrowErrorType error = ThrowErrorType::None;
    // The limit is a squared distance, so errors are possible only beyond 15 units: at 10 units
    // 100 is below 225 and the throw stays true. An error may shift real, while aim keeps the
    // intended point for the announcement.
    if (InGameExtension::HorizontalLengthSqr(aim, owner->CurrentPosition()) > NO_THROW_ERROR_LENGTH_SQR) {
        error = StateDefenseUtil::SelectThrowErrorTypeAndReflectPosition(owner, real, motion);
    }
    if (error == ThrowErrorType::None && (base == BaseType::Home || base == BaseType::First)) {
        real.y -= MotionDefine::CatchHeightLow();
    }
    const ThrowCatchMotionKind catchMotion =
        base == BaseType::First ? ThrowCatchMotionKind::Force : ThrowCatchMotionKind::Normal;
    int minFrame = 0;
    if (!StateDefenseUtil::CanReceiveThrowWithStop(owner, receiver, motion, catchMotion, real, minFrame)) {
        // The fallback drops both the error shift and the lowered height, so a throw that the
        // cover takes on the run goes to the plain aim point and never carries an error.
        real = aim;
        error = ThrowErrorType::None;
        if (!StateDefenseUtil::CanReceiveThrowWithRun(owner, receiver, motion, real, minFrame)) return false;
    }
    Start<ActionDefenseThrowQuick>(owner, real, receiver->MyRole(), minFrame, motion, thinking.TargetThrowBaseType());
    AnnounceThrow(owner, receiver, aim, real, thinking.TargetThrowBaseType(), error,
                  owner->Throwing() * MotionDefine::ThrowThrowingScaling(motion), base);
    // A throw target that converts to no base gets no backup.
    if (const std::optional<BaseType> backed =
            InGameUtility::ConvertThrowBallBaseTypeToBaseType(thinking.TargetThrowBaseType())) {
        StateDefenseCatchThrow::RequestThrowBackup(owner, *backed);
    }
    return true;
}

void StateDefenseKillRunnerTouchRunner::OnEnter() {
    PlayCancelledThrow(Owner());
    if (!StartTagOfThinkingRunner(Owner())) SendMessageToParent(Message(MessageID::StateEnd));
}

void StateDefenseKillRunnerTouchRunner::OnUpdate() {
    if (Owner()->CanTransAction()) SendMessageToParent(Message(MessageID::StateEnd));
}

}  // namespace Korvex::AI
