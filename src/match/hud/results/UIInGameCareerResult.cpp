/*
 * Sets the panel's condition icon, hangs a caller's effect under the effect root and plays a
 * career sound after a delay. The next button only forwards to the callback stored by Play.
 */
#include "src/match/hud/results/UIInGameCareerResult.h"

#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/match/teams/digest/CareerRules.h"

namespace Korvex {

REGISTER(UIInGameCareerResult)

void UIInGameCareerResult::Play(Career::Condition newCond, Action onPushNext) {
    m_OnPushNext = std::move(onPushNext);
    m_Condition = newCond;
    if (m_ConditionSprite) m_ConditionSprite->SetSpriteName(CareerRules::ConditionIconString(newCond));
}

void UIInGameCareerResult::SetEffect(Ref<SceneObject> eff) {
    if (!eff || !m_EffectRoot) return;
    eff->SetParent(m_EffectRoot, Engine::Keep::LocalValues);
}

void UIInGameCareerResult::SetEffectWithSe(Ref<SceneObject> eff, SoundId::Career id, float duration) {
    SetEffect(std::move(eff));
    // The sound is scheduled even when SetEffect found no effect or no root to hang it on, so it
    // does not depend on the visual.
    StartRoutine(PlaySeAfter(id, duration));
}

Routine UIInGameCareerResult::PlaySeAfter(SoundId::Career id, float duration) {
    co_await Seconds(duration);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

void UIInGameCareerResult::OnPushNext() {
    if (m_OnPushNext) m_OnPushNext();
}

}  // namespace Korvex
