#pragma once

#include "src/Prelude.h"

namespace Engine {
class Camera;
}

namespace Korvex {

class FilterBase;
class RenderTargetCacher;

/// Has its object's camera render into the scene texture. With a cacher and a filter beside it, it can carry the blur.
class PostEffectOffscreenCamera final : public Component {
public:
    Ref<RenderTargetCacher> renderTargetCacher;

    Ref<Engine::Camera> offscreenCamera() const { return m_offscreenCamera; }
    Ref<FilterBase> filer() const { return m_filter; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Routine RegisterWhenRigExists();

    Ref<Engine::Camera> m_offscreenCamera;
    Ref<FilterBase> m_filter;

    REFLECT(PostEffectOffscreenCamera, Component)
};

}  // namespace Korvex
