/*
 * Covers a base by means of two subgoals, a run to the cover point followed by a watch. Activate
 * queues them in that order, and Process takes over whatever status the subgoals return as its
 * own.
 */
#include "src/match/ai/actions/defense/base/ActionDefenseCover.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCover, ActionDefenseCover);

// With a body radius of 0.4, the point at third moves 0.4 along Right, while home falls to the
// default case and stays where it is.
Vector3 ActionDefenseCover::CoverPoint(BaseType targetBase, float bodyRadius) {
    const Vector3 point = StateDefenseUtil::GetBaseCoverPoint(targetBase, false);
    switch (targetBase) {
        case BaseType::Third: return point + Vector3::Right * bodyRadius;
        case BaseType::Second: return point + Vector3::Forward * bodyRadius;
        case BaseType::First: return point + Vector3::Left * bodyRadius;
        default: return point;
    }
}

void ActionDefenseCover::Setup(Ref<DefenseControllerSkelton> owner, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
}

void ActionDefenseCover::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    const Vector3 point = CoverPoint(m_TargetBase, owner->BodyRadius());
    // The subgoals are members used again on each activation, so Initialize comes before Setup.
    m_ActDefRunToTarget.Initialize();
    m_ActDefRunToTarget.Setup(owner, point, -1.0f, RunSide::Center, ActionDefenseRunToTarget::LookTarget::None);
    AddSubgoal(&m_ActDefRunToTarget);
    m_ActElemDefWatch.Initialize();
    m_ActElemDefWatch.Setup(owner);
    AddSubgoal(&m_ActElemDefWatch);
}

GoalStatus ActionDefenseCover::Process(float stepTime) {
    ActivateIfInactive();
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

}  // namespace Korvex::AI
