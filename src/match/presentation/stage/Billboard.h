#pragma once

#include <memory>

#include "src/Prelude.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace Korvex {

/// Turns a flat object of the stage to face its camera after every frame's updates.
class Billboard final : public Component {
public:
    Ref<Engine::Camera> targetCamera;

protected:
    void OnLateFrame() override;

private:
    REFLECT(Billboard, Component, targetCamera)
};

/// Turns its object toward the match's current camera every third frame, starting with the first.
class AutoBillboarder final : public Component {
public:
    static constexpr int interval = 3;

    bool IsEnableBillboard() const { return m_EnableBillboard; }
    void SetEnableBillboard(bool enable) { m_EnableBillboard = enable; }

protected:
    void OnFrame() override;

private:
    bool m_EnableBillboard = true;
    int m_FrameCounter = interval;

    REFLECT(AutoBillboarder, Component, m_EnableBillboard)
};

/// Feeds a water material its time and the camera's pitch.
class Ocean final : public Component {
public:
    void SetLookCamera(Ref<Engine::Camera> camera);
    float Timer() const { return timer; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<Engine::Material> mat;
    float timer = 0.0f;
    Ref<Engine::Camera> lookCamera;
    Ref<SceneObject> lookCameraTrans;
    float m_speed = 0.5f;

    REFLECT(Ocean, Component, m_speed)
};

}  // namespace Korvex
