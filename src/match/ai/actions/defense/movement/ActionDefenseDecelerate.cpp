/*
 * Brakes a fielder at a set rate and completes once he no longer moves. Activate starts the
 * braking and Process only polls the owner; the rotation flag set in Activate is taken back in
 * Terminate.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseDecelerate.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseDecelerate, ActionDefenseDecelerate);

using namespace DefenseAction;

void ActionDefenseDecelerate::Setup(Ref<DefenseControllerSkelton> owner, float acceleration) {
    SetOwner(std::move(owner));
    m_Acceleration = acceleration;
}

void ActionDefenseDecelerate::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    Decelerate(owner, m_Acceleration);
}

GoalStatus ActionDefenseDecelerate::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    // A missing owner counts as stopped, so the action cannot hang on him. An owner who is not
    // moving after Activate lets it complete in the first call.
    if (IsActive() && (!owner || !owner->IsMoving())) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

void ActionDefenseDecelerate::Terminate() {
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetIsRotationFollowedMove(false);
}

}  // namespace Korvex::AI
