#pragma once

#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

/// The actions that the fielder states hand to their owner, taken from the AI master's pool.
namespace Korvex::AI::DefenseStateActions {

/// A speed of 0 or less is the fielder's own running speed.
void RunTo(const Ref<DefenseControllerSkelton>& owner, const Vector3& point, float speed, RunSide runSide,
           ActionDefenseRunToTarget::LookTarget lookTarget);
void Decelerate(const Ref<DefenseControllerSkelton>& owner, float deceleration);
void RunStop(const Ref<DefenseControllerSkelton>& owner);
void HaveNothingToDo(const Ref<DefenseControllerSkelton>& owner, bool isBackToMyPosition);
void BackToPosition(const Ref<DefenseControllerSkelton>& owner, bool dontMove);

}  // namespace Korvex::AI::DefenseStateActions
