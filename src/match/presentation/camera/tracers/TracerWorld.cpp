#include "src/match/presentation/camera/tracers/TracerWorld.h"

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::TracerWorld {

Ref<BattingBallBehaviour> Ball() {
    if (!InGameFieldManager::I()) return nullptr;
    Engine::Unimplemented();  // the field manager does not register the match ball yet
    return nullptr;
}

bool IsExistBall() {
    const Ref<BattingBallBehaviour> ball = Ball();
    return ball && ball->Object().ActiveInHierarchy();
}

bool IsFlyBall() {
    if (!InGameManager::I()) return false;
    Engine::Unimplemented();  // the match manager does not hold the batted ball of the play yet
    return false;
}

Vector3 BallPosition() {
    const Ref<BattingBallBehaviour> ball = Ball();
    return ball ? ball->GetRealPosition() : Vector3::Zero;
}

Ref<SceneObject> BaseNode(BaseType) {
    if (!InGameFieldManager::I()) return nullptr;
    Engine::Unimplemented();  // the field manager does not give the base nodes yet
    return nullptr;
}

Vector3 BasePoint(BaseType base) {
    const Ref<SceneObject> node = BaseNode(base);
    return node ? node->Position() : Vector3::Zero;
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
    Engine::Unimplemented();  // the batter's controller is not on the field yet
    return false;
}

bool IsBatterRegisteredNotRight() {
    Engine::Unimplemented();  // the batter's controller is not on the field yet
    return false;
}

bool IsCurrentLeftHandPitching() {
    Engine::Unimplemented();  // the pitcher's controller is not on the field yet
    return false;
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
