/*
 * Finds the ball through the field manager afresh on each call and stores nothing between calls.
 */
#include "src/match/rules/MatchBall.h"

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::MatchBall {

Ref<BattingBallBehaviour> Current() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->Ball() : nullptr;
}

Ref<BattingBallBehaviour> InPlay() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // The field must be tested first, because IsExistBall is called through it.
    return field && field->IsExistBall() ? field->Ball() : nullptr;
}

}  // namespace Korvex::MatchBall
