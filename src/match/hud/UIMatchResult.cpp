/*
 * Creates the effect for the match result together with its camera and later switches both on or
 * off. PlayResult shows the panel and makes the two objects under the effect root; ShowEffect and
 * HideEffect then work on the references kept from that step.
 */
#include "src/match/hud/UIMatchResult.h"

#include "engine/render/Camera.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIMatchResult)

void UIMatchResult::PlayResult(BattleResult result) {
    Show();
    InstantiateEffect(result);
}

void UIMatchResult::InstantiateEffect(BattleResult result) {
    const Ref<InGameEffect> effects = InGameEffect::I();
    if (!effects) return;
    using Type = InGameEffect::EffectType;
    // Any result other than Win or Lose gets the draw effect.
    const Type type = result == BattleResult::Win    ? Type::ResultWin
                      : result == BattleResult::Lose ? Type::ResultLose
                                                     : Type::ResultDraw;
    const Ref<SceneObject> effect = effects->InstantiateEffect(type, m_effectRoot);
    const Ref<SceneObject> camera = effects->InstantiateEffect(Type::ResultCamera, m_effectRoot);
    // The effect and the camera are handled separately, so one that could not be made does not
    // stop the other from being kept.
    if (effect) {
        KuiTools::SetParentAndReset(effect, m_effectRoot);
        m_effect = effect;
    }
    if (camera) {
        KuiTools::SetParentAndReset(camera, m_effectRoot);
        // Inactive children are searched too, so the camera is found even when its object starts
        // switched off.
        m_effectCamera = camera->GetComponentInChildren<Engine::Camera>(Inactive::Include);
    }
}

// The effect may draw with the interface rather than through its own camera, so it is switched with the camera.
void UIMatchResult::ShowEffect() {
    if (m_effectCamera) m_effectCamera->SetEnabled(true);
    if (m_effect) m_effect->SetActive(true);
}

void UIMatchResult::HideEffect() {
    if (m_effectCamera) m_effectCamera->SetEnabled(false);
    if (m_effect) m_effect->SetActive(false);
}

}  // namespace Korvex
