#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {
class RunnerControllerSkelton;
}  // namespace Korvex

/// What the runners' actions share: the bases and the runner's mover. Every answer tolerates a missing manager.
namespace Korvex::AI::RunnerAction {

/// The base's point on the field; the origin without a field.
Vector3 BasePoint(BaseType base);
/// The runner's velocity on his mover.
Vector3 Velocity(const RunnerControllerSkelton& runner);
/// The runner has come to the end of his path, or has no mover.
bool IsPathUsedUp(const RunnerControllerSkelton& runner);
/// Stops following the path.
void EndMove(const RunnerControllerSkelton& runner);

}  // namespace Korvex::AI::RunnerAction
