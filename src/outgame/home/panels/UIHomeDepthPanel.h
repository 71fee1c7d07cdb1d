#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// A screen that stands in the 3D scene: it keeps facing the camera, upright on the screen, and shrinks as the camera
/// comes near, to `NearScale` of its size at the camera and its full size from `BaseDistance` on.
class UIHomeDepthPanel : public UIHomePanel {
public:
    float BaseDistance = 12;
    float NearScale = 0.4f;

    /// Faces this camera from now on, at a hundredth of the interface's scale, at its authored place.
    void SetCamera(Ref<Engine::Camera> camera3d);
    void SetPosition(Vector3 pos);
    /// Turns and sizes the panel for a camera at `t`; nothing while that camera has not moved.
    void ApplyPosition(const SceneObject& t);
    /// The scale at a distance from the camera.
    float ScaleAt(float distance) const;

protected:
    void OnLateUpdate() override;

    /// Where the panel stands under its character, as the template gives it.
    Vector3 m_basePos;
    Ref<Engine::Camera> m_camera;
    Vector3 m_cameraChachePos;
    bool m_hasCachedPos = false;

    REFLECT(UIHomeDepthPanel, UIHomePanel, BaseDistance, NearScale, m_basePos)
};

}  // namespace Korvex
