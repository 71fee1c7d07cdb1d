#include "src/outgame/career/menu/CareerMenuLinks.h"

#include "engine/scene/SceneObject.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/career/CareerDirector.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/scenes/CareerMenuScene.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex::CareerMenuLinks {

Engine::Ref<Engine::SceneObject> Root2D() {
    const Ref<CareerUI> ui = CareerUI::I();
    return ui ? ui->Root2D() : nullptr;
}

int FinalDepth() {
    const Ref<CareerUI> ui = CareerUI::I();
    return ui ? ui->FinalDepth() : 0;
}

Engine::Ref<UIOPlayerIconBase> InstantiatePlayerSimpleIcon(const std::shared_ptr<PlayerInfo>& info) {
    const Ref<CareerUI> ui = CareerUI::I();
    return ui ? ui->InstantiatePlayerSimpleIcon(info, false) : nullptr;
}

void OpenHelp() {
    if (const Ref<CareerUI> ui = CareerUI::I()) ui->OpenHelp();
}

int DirectorState() {
    const Ref<CareerDirector> director = CareerDirector::Current();
    return director ? static_cast<int>(director->CurrentState()) : -1;
}

void GoToExchanger() {
    if (const Ref<CareerMenuScene> scene = GameScene::I().As<CareerMenuScene>()) scene->IsShowExchangerFlag = true;
    if (const Ref<CareerDirector> director = CareerDirector::Current()) {
        director->ForceChangeState(CareerDirector::State::MenuPositionSelect);
    }
}

}  // namespace Korvex::CareerMenuLinks
