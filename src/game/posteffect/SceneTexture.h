#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class RenderTexture;
}

namespace Korvex {

class PostEffectOffscreenCamera;

/// Owns the texture that the 3D cameras render into, and keeps its size in step with the screen's.
class SceneTexture final : public Component {
public:
    NESTED_ENUM(OffscreenType, int, Original, HD720p, Half)
    using CameraList = std::vector<Ref<PostEffectOffscreenCamera>>;

    static constexpr int PIXCEL_720P = 1280;
    static constexpr int kDepthBits = 24;

    static float GetScaleX() { return 1.0f; }
    static int GetOffScreenSizeX();
    static int GetOffScreenSizeY();
    /// Old versions of Android get a capped height.
    static OffscreenType OffscreenTypeByOSVersion(const std::string& operatingSystem);

    /// Called whenever the texture has been made anew.
    Action onChangeWindowSizeAction;

    const std::shared_ptr<Engine::RenderTexture>& texture() const { return m_texture; }
    void SetOffscreenType(OffscreenType type);
    /// Makes the texture anew.
    void Refresh();
    /// Points the cameras at the texture, and goes on sharing the list. None is ignored.
    void Refresh(std::shared_ptr<const CameraList> cameras);
    void ActiveTargetCameras() { SetTargetCamerasActive(true); }
    void DeactiveTargetCameras() { SetTargetCamerasActive(false); }

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { DropTexture(); }

private:
    void SetTargetCamerasActive(bool active);
    void DropTexture();

    std::shared_ptr<const CameraList> m_targetCameras = std::make_shared<CameraList>();
    OffscreenType m_offscreenType = OffscreenType::Original;
    std::shared_ptr<Engine::RenderTexture> m_texture;

    REFLECT(SceneTexture, Component)
};

}  // namespace Korvex
