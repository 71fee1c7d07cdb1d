#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// The home scene's main 3D camera: off from the home set-up until the boot hands over.
class HomeCameraManager final : public SingletonComponent<HomeCameraManager> {
public:
    void Setup();
    void PlayMainCamera();
    void Shutdown() {}
    Ref<Engine::Camera> MainCamera() const { return m_mainCamera; }

private:
    Ref<Engine::Camera> m_mainCamera;

    REFLECT(HomeCameraManager, Component, m_mainCamera)
};

/// A rig of the home camera: it can trace a moving target along a fixed axis, and fly its body to a character's look
/// node and back.
class HomeCamera final : public Component {
public:
    NESTED_ENUM(State, int, Idle = 0, Tracer = 1)

    void SetLookTarget(Ref<SceneObject> target);
    void UpdateCamera(Vector3 targetPos);
    void ApproachTarget(Ref<SceneObject> target, bool isImmediate);
    void LeaveTarget(bool isImmediate);
    State CurrentState() const { return m_state; }

    void OnFrame() override;

private:
    Ref<SceneObject> m_body;
    Ref<SceneObject> m_pivot;
    float m_projection = 10;
    float m_compliancePower = 0.5f;
    Vector3 m_plane;
    State m_state = State::Idle;
    Ref<SceneObject> m_target;
    Vector3 m_startPos;
    float m_targetStartDistance = 0;
    Vector3 m_targetChachePos;

    REFLECT(HomeCamera, Component, m_body, m_pivot, m_projection, m_compliancePower)
};

}  // namespace Korvex
