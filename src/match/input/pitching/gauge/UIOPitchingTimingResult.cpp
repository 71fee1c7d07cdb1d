/*
 * Creates the Great and Perfect effects under one root at initialization and afterwards only
 * switches them on and off; other results show nothing here.
 */
#include "src/match/input/pitching/gauge/UIOPitchingTimingResult.h"

#include "src/match/presentation/effects/InGameEffect.h"

namespace Korvex {

REGISTER(UIOPitchingTimingResult)

void UIOPitchingTimingResult::Initialize() {
    if (const Ref<InGameEffect> effects = InGameEffect::I()) {
        m_greatEffect = effects->InstantiateEffect(InGameEffect::EffectType::PitchingGreat, m_effectRoot);
        m_perfetcEffect = effects->InstantiateEffect(InGameEffect::EffectType::PitchingPerfect, m_effectRoot);
    }
    // Both effects start switched off, so neither shows before a result arrives.
    PlayIconEffectOut();
}

void UIOPitchingTimingResult::SetActive(bool value) {
    Object().SetActive(value);
}

void UIOPitchingTimingResult::PlayIconEffectIn(PitchingTimingResult result) {
    // The other effect is not cleared here: after Great, a Perfect would show both unless
    // PlayIconEffectOut runs in between.
    if (result == PitchingTimingResult::Perfect && m_perfetcEffect) m_perfetcEffect->SetActive(true);
    if (result == PitchingTimingResult::Great && m_greatEffect) m_greatEffect->SetActive(true);
}

void UIOPitchingTimingResult::PlayIconEffectOut() {
    if (m_perfetcEffect) m_perfetcEffect->SetActive(false);
    if (m_greatEffect) m_greatEffect->SetActive(false);
}

}  // namespace Korvex
