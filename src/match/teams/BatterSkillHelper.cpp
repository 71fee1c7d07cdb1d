/*
 * Starts and stops the batter's skill effects through SkillEffectManager and remembers which type
 * each started key has. PlayEffect records the key, and StopSoulEffect and StopEffects stop the
 * effect and remove its record.
 */
#include "src/match/teams/BatterSkillHelper.h"

#include <utility>

#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"

namespace Korvex {

namespace {

using PositionType = SkillEffectManager::PositionType;

void StopKey(int key) {
    if (const Ref<SkillEffectManager> effects = SkillEffectManager::I()) effects->Stop(key);
}

}  // namespace

int BatterSkillHelper::PlaySoulEffect(BatterControllerSkelton& batter) {
    const Ref<GameCharacterAvatar> avatar = batter.MyAvatar();
    return PlayEffect(EffectType::Up, Ref<SceneObject>(&batter.Object()), avatar ? avatar->motionRoot() : nullptr,
                      false);
}

int BatterSkillHelper::PlayEffect(EffectType effectType, Ref<SceneObject> parent, Ref<SceneObject> syncTarget,
                                  bool playSe) {
    const Ref<SkillEffectManager> effects = SkillEffectManager::I();
    if (!effects) return SkillEffectManager::EFFECT_KEY_NONE;
    const int key = effects->Play(PositionType::Batter, effectType, std::move(parent), std::move(syncTarget), playSe);
    // An effect that is already running is reported as no key, so a caller gets a key only for an
    // effect its own call started.
    if (key == SkillEffectManager::EFFECT_KEY_NONE || key == SkillEffectManager::EFFECT_KEY_ALREADY_PLAYING) {
        return SkillEffectManager::EFFECT_KEY_NONE;
    }
    if (!m_playingEffectInfoMap.contains(key)) m_playingEffectInfoMap[key] = effectType;
    return key;
}

void BatterSkillHelper::StopSoulEffect(int effectKey) {
    StopKey(effectKey);
    m_playingEffectInfoMap.erase(effectKey);
}

// The keys are worked out from the position and the type rather than read from the map, so this
// also reaches effects started elsewhere under those two keys.
void BatterSkillHelper::StopSkillEffects() {
    StopKey(SkillEffectManager::GetEffectKey(PositionType::Batter, EffectType::Up));
    StopKey(SkillEffectManager::GetEffectKey(PositionType::Batter, EffectType::Down));
}

void BatterSkillHelper::StopEffects(EffectType effectType) {
    for (const auto& [key, type] : m_playingEffectInfoMap) {
        if (effectType != EffectType::All && type != effectType) continue;
        StopKey(key);
        // Keys are collected first and erased after the loop, because erasing an entry during the
        // range-for would invalidate its iterator.
        m_removeEffectKeys.push_back(key);
    }
    for (const int key : m_removeEffectKeys) m_playingEffectInfoMap.erase(key);
    m_removeEffectKeys.clear();
}

}  // namespace Korvex
