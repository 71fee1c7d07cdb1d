/*
 * Builds the particle effect for a badly timed pitch and ties it to a player component on another
 * object.
 */
#include "src/match/input/pitching/gauge/PitchingEffects.h"

#include "engine/render/renderers/ParticleSystem.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/UITapEffect.h"

namespace Korvex::PitchingEffects {

// Each call makes another effect and adds another player to the owner, so call it once per owner.
Ref<UIEffectPlayer> MakeBadEffect(const Ref<SceneObject>& root, SceneObject& owner) {
    const Ref<InGameEffect> effects = InGameEffect::I();
    if (!effects) return nullptr;
    const Ref<SceneObject> effect = effects->InstantiateEffect(InGameEffect::EffectType::PitchingTimingBad, nullptr);
    if (!effect) return nullptr;
    KuiTools::SetParentAndReset(effect, root);
    effect->SetLocalPosition(Vector3(0, 1, 0));
    const Ref<UIEffectPlayer> player = owner.AddComponent<UIEffectPlayer>();
    // Inactive children are searched too, so a particle system that starts switched off is still
    // found.
    player->SetParticle(effect->GetComponentInChildren<Engine::ParticleSystem>(Engine::Inactive::Include));
    return player;
}

}  // namespace Korvex::PitchingEffects
