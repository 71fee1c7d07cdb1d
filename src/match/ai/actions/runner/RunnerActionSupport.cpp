/*
 * Answers the runners' actions from the field manager or the runner's mover, asked afresh on each
 * call so that nothing is kept between calls.
 */
#include "src/match/ai/actions/runner/RunnerActionSupport.h"

#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI::RunnerAction {

Vector3 BasePoint(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBasePoint(base) : Vector3::Zero;
}

Vector3 Velocity(const RunnerControllerSkelton& runner) {
    return runner.UnitMove() ? runner.UnitMove()->Velocity() : Vector3::Zero;
}

bool IsPathUsedUp(const RunnerControllerSkelton& runner) {
    // Without a mover the path counts as used up, so nobody waits on a path that cannot end.
    return !runner.UnitMove() || runner.UnitMove()->IsEndPathMove();
}

void EndMove(const RunnerControllerSkelton& runner) {
    if (runner.UnitMove()) runner.UnitMove()->EndMove();
}

}  // namespace Korvex::AI::RunnerAction
