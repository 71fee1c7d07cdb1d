/*
 * Brings a fielder to rest in a way that depends on what his body is playing, and completes when
 * it plays the idle. Activate chooses between nothing to do, the run-stop motion and plain
 * braking, and Process then waits for the idle.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseRunStop, ActionDefenseRunStop);

using namespace DefenseAction;

void ActionDefenseRunStop::Setup(Ref<DefenseControllerSkelton> owner) {
    SetOwner(std::move(owner));
}

void ActionDefenseRunStop::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (!body) return;
    if (body->IsPlayingIdle()) {
        SetMyStatus(GoalStatus::Completed);
    } else if (body->IsPlayingRun()) {
        // A running body gets the stop motion and its move is ended in the same call, whereas the
        // last branch slows the owner at a rate.
        body->PlayRunStop();
        EndMove(owner);
    } else {
        Decelerate(owner, kRunAcceleration);
    }
}

GoalStatus ActionDefenseRunStop::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseAvatarSkelton> body = Body(Owner());
    if (IsActive() && body && body->IsPlayingIdle()) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

}  // namespace Korvex::AI
