#include "src/outgame/dugout/DugoutScene.h"

#include "src/outgame/dugout/DugoutUI.h"

namespace Korvex {

REGISTER(DugoutRoot)
REGISTER(DugoutScene)

Ref<Component> DugoutScene::SceneUI() const {
    return DugoutUI::I();
}

Ref<DugoutScene> DugoutScene::Current() {
    const Ref<GameScene> scene = GameScene::I();
    return scene ? Ref<DugoutScene>(dynamic_cast<DugoutScene*>(scene.Get())) : nullptr;
}

void DugoutScene::Initialize() {
    OutGameScene::Initialize();
    SetupSceneParam();
    m_DisableEnterFade = true;
}

void DugoutScene::SetupSceneParam() {
    Engine::Unimplemented();
}

void DugoutScene::OnDownload() {
    Engine::Unimplemented();
}

void DugoutScene::OnAssetBundleLoad() {
    Engine::Unimplemented();
}

void DugoutScene::OnLoad() {
    Engine::Unimplemented();
}

void DugoutScene::MarkNewPlayers() {
    Engine::Unimplemented();
}

void DugoutScene::OnSetup() {
    Engine::Unimplemented();
}

Routine DugoutScene::SetupRoutine() {
    Engine::Unimplemented();
    co_return;
}

void DugoutScene::OnRun() {
    Engine::Unimplemented();
}

void DugoutScene::OnResult() {
    Engine::Unimplemented();
}

Routine DugoutScene::ResultRoutine() {
    Engine::Unimplemented();
    co_return;
}

void DugoutScene::OnExitGame() {
    Engine::Unimplemented();
}

}  // namespace Korvex
