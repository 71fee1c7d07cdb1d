#include "src/match/presentation/effects/SkillEffectManager.h"

#include "engine/render/display/Display.h"
#include "src/audio/SoundManager.h"
#include "src/match/presentation/camera/utility/SyncCamera.h"

namespace Korvex {

REGISTER(SkillEffectManager)

void SkillEffectManager::Initialize() {
    m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
}

void SkillEffectManager::OnDestroyed() {
    if (m_effectMapping) m_effectMapping->Dispose();
    m_effectTemplates.clear();
    m_objEffectMap.clear();
    SingletonComponent::OnDestroyed();
}

int SkillEffectManager::Play(PositionType positionType, EffectType effectType, Ref<SceneObject> parent,
                             Ref<SceneObject> syncTarget, bool playSe) {
    if (effectType == EffectType::None) return EFFECT_KEY_NONE;
    const int key = GetEffectKey(positionType, effectType);
    if (const Ref<SceneObject>* kept = m_objEffectMap.Find(key)) {
        if (*kept) {
            (*kept)->SetParent(parent);
            Attach(*kept, syncTarget);
            return EFFECT_KEY_ALREADY_PLAYING;
        }
        m_objEffectMap.erase(key);
    }
    Stop(key);
    const Ref<SceneObject> effect =
        m_effectMapping ? m_effectMapping->Instantiate(effectType, {.parent = parent}) : nullptr;
    // Without a template nothing is shown and nothing is kept.
    if (!effect) return EFFECT_KEY_NONE;
    Attach(effect, syncTarget);
    m_objEffectMap[key] = effect;
    if (playSe) {
        if (const Ref<SoundManager> sound = SoundManager::I()) {
            sound->PlaySe(
                effectType == EffectType::Down ? SoundId::InGame::Skill_Negative : SoundId::InGame::Skill_Positive, 1,
                false);
        }
    }
    return key;
}

void SkillEffectManager::Attach(Ref<SceneObject> effect, Ref<SceneObject> syncTarget) {
    // Level with the ground while the target keeps the height it has now.
    const float offsetY = syncTarget ? -syncTarget->Position().y : 0;
    // An effect only changes the picture: with no display it is put where the target stands and follows it no further,
    // so that reading the target's place does not make its pose be worked out in every frame.
    if (Engine::Display::Kind() == Engine::DisplayKind::None) {
        if (syncTarget) effect->SetPosition(syncTarget->Position() + Vector3(0, offsetY, 0));
        return;
    }
    const Ref<SyncTransform> sync = effect->GetOrAddComponent<SyncTransform>();
    sync->target = syncTarget;
    sync->offsetPosition.y = offsetY;
    sync->syncPosition = true;
    sync->syncRotation = false;
    sync->syncScale = false;
}

void SkillEffectManager::Stop(int key) {
    const Ref<SceneObject>* kept = m_objEffectMap.Find(key);
    if (!kept) return;
    if (*kept) Destroy(*kept);
    m_objEffectMap.erase(key);
}

}  // namespace Korvex
