#include "src/outgame/dugout/DugoutUI.h"

#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutScene.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(DugoutUI)

void DugoutUI::Setup(Action /*onComplete*/) {
    Engine::Unimplemented();
}

void DugoutUI::FinishState(DugoutDirector::State state) {
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DugoutDirector> director = scene ? scene->SceneDirector().As<DugoutDirector>() : nullptr;
    if (!director) return;
    if (const Ref<DugoutCommonState> current = director->Current()) current->Finish(state);
}

bool DugoutUI::EnableUI() const {
    Engine::Unimplemented();
    return m_EnableState && !m_Connecting;
}

bool DugoutUI::StartConnecting() {
    Engine::Unimplemented();
    return false;
}

void DugoutUI::OnPushButton(Ref<DugoutButton> /*button*/) {
    Engine::Unimplemented();
}

bool DugoutUI::OnLongPushButton(Ref<DugoutButton> /*button*/) {
    Engine::Unimplemented();
    return false;
}

Ref<DugoutPlayerIcon> DugoutUI::DequeueLazyIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

void DugoutUI::EnqueueLazyIcon(Ref<DugoutPlayerIcon> /*icon*/) {
    Engine::Unimplemented();
}

Ref<DugoutPlayerIcon> DugoutUI::InstantiatePlayerIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutPlayerIcon> DugoutUI::InstantiateSceneDugoutPlayerIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutPlayerIconContainer> DugoutUI::InstantiateLazyIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutPlayerIconContainer> DugoutUI::InstantiateLazyIcon(Ref<DugoutPlayerIconContainer> /*proto*/,
                                                             Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<UIOPlayerParamIcon> DugoutUI::InstantiateScenePlayerParamIcon(Ref<SceneObject> /*parent*/,
                                                                  const CardPtr& /*player*/,
                                                                  bool /*textureLoadImmediately*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutCollection> DugoutUI::InstantiateCollection(Ref<SceneObject> /*parent*/, OrderMode /*orderMode*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<UIDugoutPowerUpEffect> DugoutUI::PowerUpEffect() {
    Engine::Unimplemented();
    return nullptr;
}

void DugoutUI::ShowCharaDetail(Action /*onClose*/) {
    Engine::Unimplemented();
}

void DugoutUI::ShowCharaDetailForOtherOrder(const CardPtr& /*player*/, int /*depth*/, Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
}

void DugoutUI::OnDestroyed() {
    GameUI<DugoutUI, DugoutUIType>::OnDestroyed();
}

Routine DugoutUI::SetupRoutine(Action /*onComplete*/) {
    Engine::Unimplemented();
    co_return;
}

void DugoutUI::OnOverlapWindow(bool /*isOverlap*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
