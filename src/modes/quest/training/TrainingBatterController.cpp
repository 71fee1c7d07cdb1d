#include "src/modes/quest/training/TrainingBatterController.h"

#include "src/match/ball/base/BallBalletSimulater.h"
#include "src/match/characters/GameCharacterAvatar.h"

namespace Korvex {

REGISTER(TrainingBatterController)
REGISTER(TrainingBatController)

void TrainingBatterController::Initialize() {
    BatterControllerSkelton::Initialize();
}

void TrainingBatterController::Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway) {
    BatterControllerSkelton::Setup(std::move(data), role, homeAway);
}

void TrainingBatterController::OnSwingFromEvent_Wrapper() {
    // No swing sound and no eyes: the practice batter only lets his body follow the bat.
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetActiveHandIK(true);
}

}  // namespace Korvex
