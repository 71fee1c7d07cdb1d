/*
 * Sends a fielder back to his base position at walking speed, or turns him toward it on the spot.
 * Activate starts the move or the gradual turn, and Process polls until it has ended, stops the
 * walk motion and completes. Terminate clears the move, the walk and the rotation flag whichever
 * of the two was chosen.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseBackToPosition.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseBackToPosition, ActionDefenseBackToPosition);

using namespace DefenseAction;

void ActionDefenseBackToPosition::Setup(Ref<DefenseControllerSkelton> owner, bool dontMove) {
    SetOwner(std::move(owner));
    m_LookAtDefaultPosInsteadOfMove = dontMove;
}

void ActionDefenseBackToPosition::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    if (m_LookAtDefaultPosInsteadOfMove) {
        // Any move still under way is ended first, so that he turns where he stands.
        EndMove(owner);
        owner->LookAtTargetGradually(owner->BasePosition(), RotateDirection::Default);
    } else {
        owner->SetIsRotationFollowedMove(true);
        RunTo(owner, owner->BasePosition(), WALK_SPEED);
    }
    // Played in both cases, so the turn on the spot is shown with the walk motion too.
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayWalk();
}

GoalStatus ActionDefenseBackToPosition::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!IsActive() || !owner) return MyStatus();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (m_LookAtDefaultPosInsteadOfMove) {
        // Without a body there is no rotation to wait for, and the turn counts as done instead of
        // keeping the action open.
        if (!body || !body->IsRotatonActive()) {
            if (body) body->EndWalk();
            SetMyStatus(GoalStatus::Completed);
        }
    } else if (!owner->IsMoving()) {
        if (body) body->EndWalk();
        EndMove(owner);
        // The catcher watches the field from behind the plate; everybody else faces the batter.
        const Ref<InGameFieldManager> field = InGameFieldManager::I();
        const BaseType facing = owner->MyRole() == RoleType::Catcher ? BaseType::Second : BaseType::Home;
        // This last turn is only started here; the action completes in the same call and does not
        // wait for it.
        if (field) owner->LookAtTargetGradually(field->GetBasePoint(facing), RotateDirection::Default);
        SetMyStatus(GoalStatus::Completed);
    }
    return MyStatus();
}

void ActionDefenseBackToPosition::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    EndMove(owner);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->EndWalk();
    owner->SetIsRotationFollowedMove(false);
}

}  // namespace Korvex::AI
