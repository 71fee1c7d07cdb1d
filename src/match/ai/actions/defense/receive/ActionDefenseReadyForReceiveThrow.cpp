/*
 * Sends a fielder to a point and has him watch the ball, by queuing a run and then a watch as
 * subgoals. Process passes them the step time and takes over the status they return.
 */
#include "src/match/ai/actions/defense/receive/ActionDefenseReadyForReceiveThrow.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseReadyForReceiveThrow, ActionDefenseReadyForReceiveThrow);

using namespace DefenseAction;

void ActionDefenseReadyForReceiveThrow::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint,
                                              RunSide runSide) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_RunSide = runSide;
}

void ActionDefenseReadyForReceiveThrow::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_actionRunToTarget.Initialize();
    // A speed of 0 or less makes the run use the owner's own running speed, which is what -1 asks
    // for.
    m_actionRunToTarget.Setup(owner, m_TargetPoint, -1.0f, m_RunSide, ActionDefenseRunToTarget::LookTarget::None);
    AddSubgoal(&m_actionRunToTarget);
    m_ActWatch.Initialize();
    m_ActWatch.Setup(owner);
    AddSubgoal(&m_ActWatch);
    if (owner) owner->SetCurrentLookAtTarget(BallObject());
}

GoalStatus ActionDefenseReadyForReceiveThrow::Process(float stepTime) {
    ActivateIfInactive();
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

void ActionDefenseReadyForReceiveThrow::Terminate() {
    // The look target is kept by the owner and not by this action, so without this he would go on
    // looking at the ball afterwards.
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
