/*
 * Carries out the shared part of a match step: switching the chat button on entry, finishing the
 * owning state and running routines on the scene's director. Finish(next) ends the owner before
 * the callback learns the next step. Missing scene objects make these calls do nothing.
 */
#include "src/match/flow/helpers/DirectorStateHelper.h"

#include "engine/animation/Animator.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

constexpr float kPoseStep = 0.1F;

}  // namespace

void DirectorStateHelper::OnEnter() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    // Both must agree: the screen's own chat setting and this helper's virtual IsChatEnabled().
    if (ui->IsChatEnabled() && IsChatEnabled()) {
        ui->ShowUI(InGameUI::UIType::ButtonChat);
    } else {
        ui->HideUI(InGameUI::UIType::ButtonChat);
    }
    ui->HideUI(InGameUI::UIType::ButtonCheeringChanceTheme);
}

void DirectorStateHelper::Finish() {
    if (m_Owner) m_Owner->Finish();
}

void DirectorStateHelper::Finish(int next) {
    // This is the virtual Finish(), so a derived helper's override also runs here, ahead of the
    // callback.
    Finish();
    if (m_OnFinish) m_OnFinish(next);
}

// The engine evaluates poses whether or not a camera sees them, so a step of the animators is all that is needed.
void DirectorStateHelper::ForceAnimationUpdate3Players() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<GameCharacterController> players[] = {characters->CurrentBatterController(),
                                                    characters->CurrentPitcherController(),
                                                    characters->CurrentCatcherController()};
    // One missing body leaves all three unstepped.
    if (!players[0] || !players[1] || !players[2]) return;
    for (const Ref<GameCharacterController>& player : players) {
        if (const Ref<Engine::Animator> animator = player->MyAnimator()) animator->Step(kPoseStep);
    }
}

RoutineHandle DirectorStateHelper::StartRoutine(Routine routine) {
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
    // The routine is dropped and an empty handle comes back.
    if (!director) return {};
    return director->StartRoutine(std::move(routine));
}

}  // namespace Korvex
