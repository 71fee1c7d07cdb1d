#pragma once

#include <memory>

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class RenderTexture;
}

namespace Korvex {

/// Copies the finished frame of the match's 3D scene before the camera cuts with a cross-fade, so that the cross-fade
/// panel can lay it over the new view and fade it out. The texture is kept between captures and made anew only when
/// the scene's size changes.
class InGameScreenShot final : public SingletonComponent<InGameScreenShot> {
public:
    /// Waits while the match time is stopped, then copies the frame finished last, before anything of this frame
    /// cuts away from it; at the end of the frame arms the cross-fade, then calls back.
    void Capture(Action onComplete);
    void Release();
    const std::shared_ptr<Engine::RenderTexture>& LastCapturedTexture() const { return m_ScreenShotTexture; }

    void OnDestroyed() override;

private:
    Routine CaptureRoutine(Action onComplete);
    void CopyScene();

    std::shared_ptr<Engine::RenderTexture> m_ScreenShotTexture;

    REFLECT(InGameScreenShot, Component)
};

}  // namespace Korvex
