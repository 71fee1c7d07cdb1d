#pragma once

#include <memory>

#include "src/Prelude.h"

namespace Engine {
class RenderTexture;
}

namespace Korvex {

class RenderTargetCacher;

/// Base of the screen filters. It works through the RenderTargetCacher of its object, and does nothing without one.
class FilterBase : public Component {
public:
    float blurRate() const { return m_blurRate; }
    void SetBlurRate(float rate) { m_blurRate = rate; }
    float blurStrength() const { return m_blurStrength; }
    void SetBlurStrength(float strength) { m_blurStrength = strength; }

    void StartFilter();
    void StopFilter();
    /// Copies the picture unchanged. A `dest` of none is the screen.
    virtual void PostEffectProc(const std::shared_ptr<Engine::RenderTexture>& src, Engine::RenderTexture* dest);

    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    /// Looked up on demand, since a filter that begins disabled is used before it starts.
    Ref<RenderTargetCacher> Cacher();
    void Hook();

    float m_blurRate = 1;
    float m_blurStrength = 0;
    Ref<RenderTargetCacher> m_Cacher;

    REFLECT(FilterBase, Component, m_blurRate, m_blurStrength)
};

}  // namespace Korvex
