#pragma once

#include <memory>
#include <optional>

#include "engine/render/Camera.h"
#include "src/Prelude.h"

namespace Korvex {

/// While enabled, has its camera render into a cache texture, and passes that on to the camera's own target.
class RenderTargetCacher final : public Component {
public:
    /// A handle to the one cache texture, which exists as long as any handle does.
    class SharedRenderTexture {
    public:
        SharedRenderTexture() { Create(); }
        SharedRenderTexture(const SharedRenderTexture&) = delete;
        SharedRenderTexture& operator=(const SharedRenderTexture&) = delete;
        ~SharedRenderTexture() { Release(); }

        /// Makes the texture anew, at the scene texture's size.
        void Restore();
        void Discard();
        int Width() const;
        int Height() const;
        const std::shared_ptr<Engine::RenderTexture>& Texture() const;

    private:
        static void Create();
        static void Release();
        static void CreateTexture();
        static void ReleaseTexture();
    };

    /// Takes the cache texture and the camera's target, where none is the screen. Unset, the picture is copied.
    Callback<void(const std::shared_ptr<Engine::RenderTexture>&, Engine::RenderTexture*)> OnPostEffectProc;

    void OnCreated() override;
    void OnStarted() override;

private:
    void Redirect();
    void PassOn();

    std::optional<SharedRenderTexture> m_sharedTexture;
    std::shared_ptr<Engine::RenderTexture> m_cachedRenderTexture;
    /// Set only between the camera's two hooks.
    std::optional<Engine::ClearMode> m_originalClearFlag;
    Ref<Engine::Camera> m_camera;

    REFLECT(RenderTargetCacher, Component)
};

}  // namespace Korvex
