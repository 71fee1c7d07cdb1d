/*
 * Brings the ball to the target base and then chooses what the fielder does with it next.
 * ThinkNext writes its choice into the owner's DefenseThinking and raises one of two flags, which
 * are the way out to a throw or a tag. With neither flag raised the fielder stops and the parent
 * gets StateEnd. The tag state reads the runner's starting base back from the same thinking, so
 * that base must be written before the tag begins.
 */
#include "src/match/ai/defense/catch/StateDefenseCatchTouchBase.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/defense/base/ActionDefenseBaseTouch.h"
#include "src/match/ai/actions/defense/base/ActionDefenseRunToTouchBase.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"

namespace Korvex::AI {

BIND_NODE(DefCatchTouchBase, StateDefenseCatchTouchBase);

using namespace DefenseState;
using Status = RunnerThinking::RunningStatus;

namespace {

/// Fills the orders for a throw at the runner to the base's cover.
void AimAt(DefenseThinking& thinking, const Ref<RunnerControllerSkelton>& runner, BaseType base, const Vector3& point,
           const Ref<DefenseControllerSkelton>& cover) {
    // Base, throw type and receiver index describe one throw and have to change together, because
    // the throw state reads them separately. The cover must not be null.
    thinking.SetTargetPoint(point);
    thinking.SetTargetBase(base);
    thinking.SetTargetRunnerBase(runner->BeginningOccupation());
    thinking.SetTargetThrowBaseType(InGameUtility::ConvertBaseTypeToThrowBaseType(base));
    thinking.SetTargetDefenseIndex(cover->DefenseIndex());
}

}  // namespace

bool StartTagOfThinkingRunner(const Ref<DefenseControllerSkelton>& owner) {
    if (!StateCharacterShared::DWork().GetRoleCoverBase(owner->MyRole())) return false;
    const std::optional<BaseType> runnerBase = ThinkingOf(owner).TargetRunnerBase();
    // The runner is looked up by the base he began on, which stays the same while he runs.
    const Ref<RunnerControllerSkelton> runner = runnerBase ? RunnerBeganOn(*runnerBase) : nullptr;
    // The null test has to come first, as the later ones use the runner.
    if (!runner || !runner->IsAlive() || RunnerThinkingOf(runner).Status() == Status::Stop) return false;
    Start<ActionDefenseBaseTouch>(owner, runner);
    return true;
}

DefenseThinking& StateDefenseCatchTouchBase::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseCatchTouchBase::Initialize() {
    m_ToThrow = false;
    m_ToTouchRunner = false;
}

void StateDefenseCatchTouchBase::OnEnter() {
    const DefenseThinking& thinking = Thinking();
    // A relay has no base to announce, so the AI master is told only about the other targets.
    if (thinking.TargetThrowBaseType() != ThrowBallBaseType::Relay) {
        if (const Ref<InGameAIMaster> master = InGameAIMaster::I()) master->OnGoToBase(Owner(), thinking.TargetBase());
    }
    Start<ActionDefenseRunToTouchBase>(Owner(), thinking.TargetBase());
    m_Step = Step::GoToBase;
}

void StateDefenseCatchTouchBase::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner->CanTransAction()) return;
    if (m_Step == Step::GoToBase) {
        ThinkNext();
        // With a flag raised the step stays at GoToBase, and ThinkNext runs again on each update
        // that allows a new action until the state is left.
        if (!m_ToThrow && !m_ToTouchRunner) {
            Start<ActionDefenseRunStop>(owner);
            m_Step = Step::RunStop;
        }
        return;
    }
    SendMessageToParent(Message(MessageID::StateEnd));
}

// Goes through the plays by priority and returns at the first that fits, so a later one cannot
// overwrite the orders: tag an arriving runner, tag a returning one, throw at the picked target,
// throw ahead of the batter.
void StateDefenseCatchTouchBase::ThinkNext() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    DefenseThinking& thinking = Thinking();
    const BaseType base = thinking.TargetBase();

    // A runner still coming on to the base from behind, or one going back to it, is tagged.
    const Ref<RunnerControllerSkelton> behind = RunnerOn(InGameExtension::Previous(base));
    if (behind && behind->IsAlive()) {
        const RunnerThinking& mind = RunnerThinkingOf(behind);
        // For second base this is the runner on first, and he must be both heading for second and
        // moving up. One who has stopped or turned back is passed over.
        if (mind.TargetBase() == base && mind.Status() == Status::MoveUp) {
            thinking.SetTargetRunnerBase(behind->BeginningOccupation());
            m_ToTouchRunner = true;
            return;
        }
    }
    const Ref<RunnerControllerSkelton> back = RunnerOn(base);
    if (back && back->IsAlive() && RunnerThinkingOf(back).Status() == Status::Return) {
        thinking.SetTargetRunnerBase(back->BeginningOccupation());
        m_ToTouchRunner = true;
        return;
    }

    BaseType target = BaseType::Home;
    Vector3 point;
    if (const Ref<RunnerControllerSkelton> runner = StateDefenseUtil::PickupTargetForInfielder(owner, target, point)) {
        // Without a cover there is no receiver, so the search goes on to the batter-runner instead
        // of giving up.
        if (const Ref<DefenseControllerSkelton> cover = BaseCover(target)) {
            AimAt(thinking, runner, target, point, cover);
            m_ToThrow = true;
            return;
        }
    }

    // Ahead of the batter-runner while he is still bound to run.
    const Ref<RunnerControllerSkelton> batter = BatterRunner();
    // From 90 percent of the way on he is left alone: 89 still draws a throw, 90 does not.
    if (batter && batter->IsAlive() && !batter->IsAcquittedAdvanceDuty() && batter->GetProgress() < 90.0f) {
        const BaseType batterBase = RunnerThinkingOf(batter).TargetBase();
        if (const Ref<DefenseControllerSkelton> cover = BaseCover(batterBase)) {
            AimAt(thinking, batter, batterBase, BasePoint(batterBase), cover);
            m_ToThrow = true;
            return;
        }
    }

    const Ref<RunnerControllerSkelton> lead = TopRunner();
    if (lead && RunnerThinkingOf(lead).Status() != Status::Stop) {
        Start<ActionDefenseThrowFeint>(owner, BasePoint(lead->TargetOccupation()), false);
    }
}

void StateDefenseCatchTouchRunner::OnEnter() {
    // Ending here keeps the layer from sitting in a state that has no tag to wait for.
    if (!StartTagOfThinkingRunner(Owner())) SendMessageToParent(Message(MessageID::StateEnd));
}

void StateDefenseCatchTouchRunner::OnUpdate() {
    if (Owner()->CanTransAction()) SendMessageToParent(Message(MessageID::StateEnd));
}

}  // namespace Korvex::AI
