#pragma once

#include "src/Prelude.h"

namespace Korvex {
class BattingBallBehaviour;
}  // namespace Korvex

/// The ball of the match's field, for code that only needs to find it. Every answer is none without a field.
namespace Korvex::MatchBall {

/// The field's ball.
Ref<BattingBallBehaviour> Current();
/// The field's ball while one is in the field (`InGameFieldManager::IsExistBall`).
Ref<BattingBallBehaviour> InPlay();

}  // namespace Korvex::MatchBall
