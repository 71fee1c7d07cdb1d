#include "src/match/flow/states/NormalGameStateBase.h"

#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/posteffect/PostEffectManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

void NormalModeCommonState::OnBegin() {
    Refresh();
    StateBase::OnBegin();
}

// The characters at the plate are cached for the states that pose them; nothing reads them yet.
void NormalModeCommonState::Refresh() {
    Engine::Unimplemented();
}

void NormalGameStateBase::RequestNextState(InGameState state) {
    if (m_Director) m_Director->RequestNext(state);
}

void NormalGameStateBase::Finish(InGameState state, bool isDeactiveDof) {
    m_RequestNext = state;
    if (isDeactiveDof && PostEffectManager::I()) PostEffectManager::I()->DeactiveDoF();
    StateBase::Finish();
}

void NormalGameStateBase::Finish() {
    if (PostEffectManager::I()) PostEffectManager::I()->DeactiveDoF();
    StateBase::Finish();
}

void NormalGameStateBase::OnExit() {
    if (InGameCameraController::I()) InGameCameraController::I()->StopCameraAnimation();
    if (UIManager::I()) UIManager::I()->SetUIControlEnable(true);
    StateBase::OnExit();
}

}  // namespace Korvex
