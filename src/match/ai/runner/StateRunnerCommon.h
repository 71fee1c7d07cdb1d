#pragma once

#include <utility>

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

/// Base of the runner's states: the runner's decision record, his force, and starting a runner action.
class StateRunnerBase : public StateCharacter<RunnerControllerSkelton> {
public:
    /// The record of the base the runner began the play on; the batter-runner's is Home's.
    RunnerThinking& Thinking() const {
        const Ref<RunnerControllerSkelton> owner = Owner();
        return OWork().GetRunnerThinking(owner ? owner->BeginningOccupation() : BaseType::Home);
    }
    /// He must advance, or may have to.
    bool IsForced() const {
        const Ref<RunnerControllerSkelton> owner = Owner();
        return owner && (owner->Duty() == RunnerDuty::Maybe || owner->Duty() == RunnerDuty::Advance);
    }

protected:
    /// Takes an action of class `A` from the pool, sets it up with the owner and `args`, and makes it his current
    /// action. None when there is no owner or no AI master.
    template <class A, class... Args>
    A* Begin(Args&&... args) {
        const Ref<RunnerControllerSkelton> owner = Owner();
        const Ref<InGameAIMaster> master = InGameAIMaster::I();
        if (!owner || !master) return nullptr;
        A* action = master->GetAction<A>();
        if (!action) return nullptr;
        action->Setup(owner, std::forward<Args>(args)...);
        owner->ChangeAction(action);
        return action;
    }
    /// His current action accepts being replaced.
    bool CanTransAction() const {
        const Ref<RunnerControllerSkelton> owner = Owner();
        return owner && owner->CanTransAction();
    }
};

}  // namespace Korvex::AI
