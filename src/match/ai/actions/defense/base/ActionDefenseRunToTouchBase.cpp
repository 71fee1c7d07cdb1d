/*
 * Runs to a base and reports the touch as soon as the field manager finds the fielder on it. The
 * run subgoal only moves him: its status is ignored, and completion hangs on m_WaitCounter, which
 * is 0 before the touch and 1 after it.
 */
#include "src/match/ai/actions/defense/base/ActionDefenseRunToTouchBase.h"

#include "src/match/ai/Pool.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseRunToTouchBase, ActionDefenseRunToTouchBase);

void ActionDefenseRunToTouchBase::Setup(Ref<DefenseControllerSkelton> owner, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
}

void ActionDefenseRunToTouchBase::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!owner || !field) return;
    m_ActDefRunToTarget.Initialize();
    m_ActDefRunToTarget.Setup(owner, field->GetBasePoint(m_TargetBase), owner->RunningSpeed(), RunSide::Center,
                              ActionDefenseRunToTarget::LookTarget::None);
    AddSubgoal(&m_ActDefRunToTarget);
    // A fielder who already stands on the base touches it at once.
    CheckAndExecBaseTouch();
}

void ActionDefenseRunToTouchBase::CheckAndExecBaseTouch() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!owner || !field || !field->IsDefenseOnBase(owner, m_TargetBase)) return;
    owner->OnBaseTouch(m_TargetBase);
    m_WaitCounter = 1;
}

GoalStatus ActionDefenseRunToTouchBase::Process(float stepTime) {
    ActivateIfInactive();
    ProcessSubgoals(stepTime);
    // A touch found here completes on the next call, but one made in Activate completes within the
    // same call. The decrement leaves the counter at 0 for the next activation.
    if (m_WaitCounter < 1) {
        CheckAndExecBaseTouch();
    } else if (m_WaitCounter-- <= 1) {
        SetMyStatus(GoalStatus::Completed);
    }
    return MyStatus();
}

}  // namespace Korvex::AI
