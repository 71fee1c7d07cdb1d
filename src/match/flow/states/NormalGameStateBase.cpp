/*
 * Gives match states current handles to the pitcher, batter, catcher and umpire when they begin,
 * and carries their choice of the next state to the director. The Finish methods switch effects
 * off and end the state through StateBase, while m_RequestNext holds the choice until OnFinish
 * passes it on. OnExit stops the camera animation and gives UI control back.
 */
#include "src/match/flow/states/NormalGameStateBase.h"

#include "engine/animation/Animator.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

void NormalModeCommonState::OnBegin() {
    // The characters are taken up first, so that whatever the base call sets off finds them
    // current.
    Refresh();
    StateBase::OnBegin();
}

namespace {

// A null reference or a controller of another type returns early, so animator, avatar and
// controller change together or not at all.
template <class Controller>
void Take(const Ref<GameCharacterController>& found, Ref<Engine::Animator>& animator, Ref<GameCharacterAvatar>& avatar,
          Ref<Controller>& controller) {
    const Ref<Controller> typed = found.As<Controller>();
    if (!typed) return;
    animator = typed->MyAnimator();
    avatar = typed->MyAvatar();
    controller = typed;
}

}  // namespace

void NormalModeCommonState::Refresh() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    Take(characters->CurrentPitcherController(), m_PAnimator, m_PAvatar, m_Pitcher);
    Take(characters->CurrentBatterController(), m_BAnimator, m_BAvatar, m_Batter);
    Take(characters->CurrentCatcherController(), m_CAnimator, m_CAvatar, m_Catcher);
    Take(characters->UmpireController(), m_UAnimator, m_UAvatar, m_Umpire);
}

void NormalGameStateBase::RequestNextState(InGameState state) {
    if (m_Director) m_Director->RequestNext(state);
}

void NormalGameStateBase::Finish(InGameState state, bool isDeactiveDof) {
    // Stored before StateBase::Finish, because OnFinish reads m_RequestNext for its request.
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
