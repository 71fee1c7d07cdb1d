/*
 * Plays a node's sound whenever it is enabled, unless none is set or sound is unavailable.
 */
#include "src/outgame/gacha/draw/effects/GachaEffectSound.h"

#include "src/audio/SoundManager.h"

namespace Korvex {

REGISTER(GachaEffectSound)

void GachaEffectSound::OnEnabled() {
    if (m_sound != SoundId::Gacha::None && SoundManager::IsValid()) SoundManager::I()->PlaySe(m_sound);
}

}  // namespace Korvex
