#include "src/match/presentation/camera/tracers/TracerWorld.h"

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/PlayerInfo.h"

namespace Korvex::TracerWorld {

namespace {

Ref<GameCharacterController> CurrentBatter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentBatterController() : nullptr;
}

}  // namespace

Ref<BattingBallBehaviour> Ball() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->Ball() : nullptr;
}

bool IsExistBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsExistBall();
}

bool IsFlyBall() {
    const Ref<InGameManager> manager = InGameManager::I();
    return manager && manager->FlyBall();
}

Vector3 BallPosition() {
    const Ref<BattingBallBehaviour> ball = Ball();
    return ball ? ball->GetRealPosition() : Vector3::Zero;
}

Ref<SceneObject> BaseNode(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBase(base) : nullptr;
}

Vector3 BasePoint(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBasePoint(base) : Vector3::Zero;
}

const ThrowballInfo* CurrentThrow() {
    Engine::Unimplemented();  // the defense's team master, which holds its current throw, is not built yet
    return nullptr;
}

bool IsBatterBunting() {
    Engine::Unimplemented();  // the batter's controller is not on the field yet
    return false;
}

bool IsCurrentLeftHandBatting() {
    const Ref<GameCharacterController> batter = CurrentBatter();
    return batter && batter->IsCurrentLeftHandBatting();
}

bool IsBatterRegisteredNotRight() {
    const Ref<GameCharacterController> batter = CurrentBatter();
    const std::shared_ptr<PlayerInfo> player = batter ? batter->MyData() : nullptr;
    return player && player->BattingHands() != Baseball::Hand::RIGHT;
}

bool IsCurrentLeftHandPitching() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    return pitcher && pitcher->IsCurrentLeftHandPitching();
}

Ref<SceneObject> RunnerHeadingFor(BaseType) {
    Engine::Unimplemented();  // the character manager does not say yet which runner heads for a base
    return nullptr;
}

Ref<SceneObject> StealRunner(BaseType&) {
    Engine::Unimplemented();  // the character manager does not give the steal runner yet
    return nullptr;
}

bool IsBallOwnerNotCatcher() {
    Engine::Unimplemented();  // the catcher's controller is not on the field yet
    return false;
}

bool PlaceSecondBaseUmpire(const Vector3&, const Vector3&) {
    Engine::Unimplemented();  // the base umpires' controllers are not on the field yet
    return false;
}

bool CatcherPosition(Vector3&) {
    Engine::Unimplemented();  // the catcher's controller is not on the field yet
    return false;
}

void SetCatcherVisible(bool) {
    Engine::Unimplemented();  // the catcher's controller is not on the field yet
}

bool UmpirePosition(Vector3&) {
    Engine::Unimplemented();  // the home-plate umpire's controller is not on the field yet
    return false;
}

bool IsUmpireShowed() {
    Engine::Unimplemented();  // the home-plate umpire's controller is not on the field yet
    return true;
}

void SetUmpireShowed(bool) {
    Engine::Unimplemented();  // the home-plate umpire's controller is not on the field yet
}

}  // namespace Korvex::TracerWorld
