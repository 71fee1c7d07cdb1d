/*
 * Keeps a fielder watching the ball, if asked after a walk to his base position. Activate starts
 * the walk and queues the watch as a subgoal, and Process holds the watch back for as long as he
 * moves.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseHaveNothingToDo.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseBackToPosition.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseHaveNothingToDo, ActionDefenseHaveNothingToDo);

using namespace DefenseAction;

void ActionDefenseHaveNothingToDo::Setup(Ref<DefenseControllerSkelton> owner, bool isBackToMyPosition) {
    SetOwner(std::move(owner));
    m_IsBackToMyPosition = isBackToMyPosition;
}

void ActionDefenseHaveNothingToDo::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (m_IsBackToMyPosition && owner) {
        owner->SetIsRotationFollowedMove(true);
        // The speed is shared with the back-to-position action, so a change there alters this walk
        // as well.
        RunTo(owner, owner->BasePosition(), ActionDefenseBackToPosition::WALK_SPEED);
        if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayWalk();
    }
    m_ActWatch.Initialize();
    m_ActWatch.Setup(owner);
    AddSubgoal(&m_ActWatch);
}

GoalStatus ActionDefenseHaveNothingToDo::Process(float stepTime) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    // The watch brakes a moving owner when it is activated, so processing it before he arrives
    // would cut the walk short.
    if (m_IsBackToMyPosition) {
        // The watching waits until he is back on his place.
        if (owner && owner->IsMoving()) return MyStatus();
        if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->EndWalk();
        // Clearing the flag makes the arrival a single step, and later calls go straight to the
        // watch. Setup has to set it again before another walk.
        m_IsBackToMyPosition = false;
    }
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

void ActionDefenseHaveNothingToDo::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    // If he is still on his way here, Process has not yet stopped the walk, so both the move and
    // its motion are ended.
    EndMove(owner);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->EndWalk();
    owner->SetIsRotationFollowedMove(false);
}

}  // namespace Korvex::AI
