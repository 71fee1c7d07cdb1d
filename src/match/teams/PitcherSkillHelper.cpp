/*
 * Starts and stops soul effects through SkillEffectManager and keeps the keys of those it started.
 * A key enters the list only after a successful start and leaves it on a stop. When there is no
 * manager, a start yields EFFECT_KEY_NONE and a stop only drops the keys.
 */
#include "src/match/teams/PitcherSkillHelper.h"

#include <algorithm>

#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/presentation/effects/SkillEffectManager.h"

namespace Korvex {

namespace {

void StopKey(int key) {
    if (const Ref<SkillEffectManager> effects = SkillEffectManager::I()) effects->Stop(key);
}

}  // namespace

int PitcherSkillHelper::PlaySoulEffect(PitcherControllerSkelton& pitcher) {
    const Ref<SkillEffectManager> effects = SkillEffectManager::I();
    if (!effects) return SkillEffectManager::EFFECT_KEY_NONE;
    const Ref<GameCharacterAvatar> avatar = pitcher.MyAvatar();
    const int key = effects->Play(SkillEffectManager::PositionType::Pitcher, SkillEffectManager::EffectType::Up,
                                  Ref<SceneObject>(&pitcher.Object()), avatar ? avatar->motionRoot() : nullptr, false);
    // Neither value names an effect that this call started, so neither may enter the list, from
    // which StopEffects passes each entry to Stop.
    if (key == SkillEffectManager::EFFECT_KEY_NONE || key == SkillEffectManager::EFFECT_KEY_ALREADY_PLAYING) {
        return SkillEffectManager::EFFECT_KEY_NONE;
    }
    m_playingEffectKeys.push_back(key);
    return key;
}

void PitcherSkillHelper::StopSoulEffect(int effectKey) {
    StopKey(effectKey);
    std::erase(m_playingEffectKeys, effectKey);
}

void PitcherSkillHelper::StopEffects() {
    for (const int key : m_playingEffectKeys) StopKey(key);
    m_playingEffectKeys.clear();
}

}  // namespace Korvex
