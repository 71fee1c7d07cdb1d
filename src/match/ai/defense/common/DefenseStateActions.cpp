/*
 * Gives fielder states one call for each movement action. Every helper follows the same path: take
 * the action from the AI master, fill it through Setup, then pass it to the owner's ChangeAction.
 * Setup has to come first, so that the owner receives the action with this call's values.
 */
#include "src/match/ai/defense/common/DefenseStateActions.h"

#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseBackToPosition.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseDecelerate.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseHaveNothingToDo.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI::DefenseStateActions {

namespace {

template <class T>
T* Take() {
    // Needs a live AI master, and the helpers use the result at once, so T must be an action that
    // the master can supply.
    return InGameAIMaster::I()->GetAction<T>();
}

}  // namespace

void RunTo(const Ref<DefenseControllerSkelton>& owner, const Vector3& point, float speed, RunSide runSide,
           ActionDefenseRunToTarget::LookTarget lookTarget) {
    // The speed is passed on unchanged, which lets a caller such as the bunt charge give -1 for
    // the fielder's own pace.
    auto* action = Take<ActionDefenseRunToTarget>();
    action->Setup(owner, point, speed, runSide, lookTarget);
    owner->ChangeAction(action);
}

void Decelerate(const Ref<DefenseControllerSkelton>& owner, float deceleration) {
    auto* action = Take<ActionDefenseDecelerate>();
    action->Setup(owner, deceleration);
    owner->ChangeAction(action);
}

void RunStop(const Ref<DefenseControllerSkelton>& owner) {
    auto* action = Take<ActionDefenseRunStop>();
    action->Setup(owner);
    owner->ChangeAction(action);
}

void HaveNothingToDo(const Ref<DefenseControllerSkelton>& owner, bool isBackToMyPosition) {
    auto* action = Take<ActionDefenseHaveNothingToDo>();
    action->Setup(owner, isBackToMyPosition);
    owner->ChangeAction(action);
}

void BackToPosition(const Ref<DefenseControllerSkelton>& owner, bool dontMove) {
    auto* action = Take<ActionDefenseBackToPosition>();
    action->Setup(owner, dontMove);
    owner->ChangeAction(action);
}

}  // namespace Korvex::AI::DefenseStateActions
