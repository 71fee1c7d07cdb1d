/*
 * Builds the Bad effect once under its root and replays it on request. Initialize leaves the root
 * off, Play switches it on and adds the sound, and HideEffect switches it off again.
 */
#include "src/match/input/pitching/gauge/UIOPitchingTiming3DMiss.h"

#include "engine/render/renderers/ParticleSystem.h"
#include "src/audio/SoundManager.h"
#include "src/match/input/pitching/gauge/PitchingEffects.h"
#include "src/ui/widgets/UITapEffect.h"

namespace Korvex {

REGISTER(UIOPitchingTiming3DMiss)

void UIOPitchingTiming3DMiss::Initialize() {
    // A root that already has a child is left alone, so a repeated call neither builds a second
    // effect nor switches off one that is playing.
    if (!m_BadEffectRoot || m_BadEffectRoot->ChildCount() > 0) return;
    m_EffectPlayer = PitchingEffects::MakeBadEffect(m_BadEffectRoot, Object());
    m_BadEffectRoot->SetActive(false);
}

void UIOPitchingTiming3DMiss::SetEffectPosition(const Vector3& pos) {
    if (m_EffectPlayer) m_EffectPlayer->Object().SetPosition(pos);
}

void UIOPitchingTiming3DMiss::Play() {
    if (!m_EffectPlayer) return;
    if (m_BadEffectRoot) m_BadEffectRoot->SetActive(true);
    m_EffectPlayer->PlayOneShot();
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        sound->PlayInGameSe(SoundId::InGame::Pitching_UI_Bad, false, 1, false);
    }
}

void UIOPitchingTiming3DMiss::HideEffect() {
    if (m_BadEffectRoot) m_BadEffectRoot->SetActive(false);
}

}  // namespace Korvex
