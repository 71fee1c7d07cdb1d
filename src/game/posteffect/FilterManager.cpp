/*
 * Fades one filter's strength and rate in a routine that takes a step each frame. Starting and
 * stopping both end the running routine first, so two fades never write to the filter at once. A
 * timed stop finishes in the plain StopBlur, which switches off the cacher and the filter.
 */
#include "src/game/posteffect/FilterManager.h"

#include "engine/render/Graphics.h"
#include "src/game/posteffect/FilterBase.h"

namespace Korvex {

REGISTER(FilterManager)

bool FilterManager::IsEnabledBlur() const {
    return m_filter && m_filter->IsEnabled();
}

void FilterManager::StartBlur(float time, float strength, float delay, Action onComplete) {
    StopAllRoutines();
    if (!m_filter) return;
    m_filter->SetEnabled(true);
    m_filter->SetBlurStrength(0);
    m_filter->StartFilter();
    StartRoutine(ChangeBlurStrength(time, 0, strength, delay, std::move(onComplete)));
}

void FilterManager::StopBlur(float time, float delay) {
    StopAllRoutines();
    if (!m_filter) return;
    m_filter->SetEnabled(true);
    m_filter->StartFilter();
    if (time <= 0) {
        StopBlur();
    } else {
        // Begins at the present strength, so stopping a half-finished fade in causes no jump.
        StartRoutine(ChangeBlurStrength(time, m_filter->blurStrength(), 0, delay, Bind(this, [this] { StopBlur(); })));
    }
}

void FilterManager::StopBlur() {
    StopAllRoutines();
    if (!m_filter) return;
    m_filter->StopFilter();
    m_filter->SetEnabled(false);
}

Routine FilterManager::ChangeBlurStrength(float time, float startStrength, float targetStrength, float delay,
                                          Action onComplete) {
    if (!m_filter) co_return;
    m_filter->SetEnabled(true);
    co_await Seconds(delay);

    // The filter is checked again each frame because it may go away between two of them. A time of
    // 0 skips the loop, and with it the division.
    for (float elapsed = 0; m_filter && elapsed < time; elapsed += Time::Delta()) {
        const float t = elapsed / time;
        // Fading from 0 to 0.25 over 0.5 s, an elapsed 0.1 s gives t = 0.2, strength 0.05 and rate
        // 0.2. On the way down the rate falls as t rises.
        m_filter->SetBlurStrength(t * targetStrength + (1 - t) * startStrength);
        m_filter->SetBlurRate(startStrength <= targetStrength ? t : 1 - t);
        co_await NextFrame{};
    }
    if (!m_filter) co_return;
    // The loop ends before t is set to 1, so the exact target is written here.
    m_filter->SetBlurStrength(targetStrength);
    Engine::Graphics::RequestDraw();  // the completion may freeze this frame
    co_await EndOfFrame{};
    onComplete();
}

}  // namespace Korvex
