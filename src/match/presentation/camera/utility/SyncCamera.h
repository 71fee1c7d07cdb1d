#pragma once

#include "src/Prelude.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// Makes its own camera copy another camera's pose and lens after each frame's updates.
class SyncCamera final : public Component {
protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    Ref<Engine::Camera> m_targetCamera;
    bool m_syncCullingMask = true;
    Ref<Engine::Camera> m_camera;
    Ref<SceneObject> m_transform;
    Ref<SceneObject> m_TargetTransform;

    REFLECT(SyncCamera, Component, m_targetCamera, m_syncCullingMask)
};

/// Copies another object's placement after each frame's updates, while that object exists.
class SyncTransform final : public Component {
public:
    Ref<SceneObject> target;
    bool syncPosition = false;
    bool syncRotation = false;
    bool syncScale = false;
    Vector3 offsetPosition;

protected:
    void OnLateFrame() override;
    void OnDestroyed() override { target = nullptr; }

private:
    REFLECT(SyncTransform, Component, target, syncPosition, syncRotation, syncScale, offsetPosition)
};

/// Keeps a flat object facing world +z, just above the ground.
class ConstrainLookUpWorldUp final : public Component {
protected:
    void OnLateFrame() override;

private:
    REFLECT(ConstrainLookUpWorldUp, Component)
};

}  // namespace Korvex
