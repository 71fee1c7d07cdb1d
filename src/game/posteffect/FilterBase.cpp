/*
 * Ties a filter to the RenderTargetCacher of its object. While the filter is enabled, the cacher's
 * callback leads to the virtual PostEffectProc, so a derived filter's override runs. StartFilter
 * and StopFilter switch the cacher itself and leave that callback alone.
 */
#include "src/game/posteffect/FilterBase.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "src/game/posteffect/RenderTargetCacher.h"

namespace Korvex {

REGISTER(FilterBase)

Ref<RenderTargetCacher> FilterBase::Cacher() {
    // A failed lookup is not remembered, so a cacher added later is still found.
    if (!m_Cacher) m_Cacher = GetComponent<RenderTargetCacher>();
    return m_Cacher;
}

void FilterBase::Hook() {
    if (Cacher()) m_Cacher->OnPostEffectProc = Bind(this, &FilterBase::PostEffectProc);
}

void FilterBase::OnEnabled() {
    Hook();
}

void FilterBase::OnStarted() {
    Hook();
}

void FilterBase::OnDisabled() {
    // Reads the field without a lookup: if no cacher was ever found, nothing was hooked.
    if (m_Cacher) m_Cacher->OnPostEffectProc = {};
}

void FilterBase::StartFilter() {
    if (Cacher()) m_Cacher->SetEnabled(true);
}

void FilterBase::StopFilter() {
    if (Cacher()) m_Cacher->SetEnabled(false);
}

void FilterBase::PostEffectProc(const std::shared_ptr<Engine::RenderTexture>& src, Engine::RenderTexture* dest) {
    Engine::Graphics::Blit(*src, dest);
}

}  // namespace Korvex
