/*
 * Asks the current game scene to jump to home with the map as the state to open in, and does
 * nothing while there is no scene.
 */
#include "src/tools/D_HomeTools.h"

#include "src/core/scene/GameScene.h"
#include "src/outgame/home/HomeSceneParam.h"

namespace Korvex {

REGISTER(D_HomeTools)

void D_HomeTools::OnClickWorldMap() {
    const Ref<GameScene> scene = GameScene::I();
    if (!scene) return;
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = HomeDirector::State::Map;
    scene->RequestJumpScene(GameSceneType::HomeLeague, param);
}

}  // namespace Korvex
