#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// The match's cameras. Only the sub camera, which the match's camera animations move, is here so far.
class InGameCameraController final : public SingletonComponent<InGameCameraController> {
public:
    Ref<Engine::Camera> EffectCamera() const { return m_SubCamera; }
    /// Stops the camera animation that is playing, if any, and runs its completion.
    void StopCameraAnimation();

private:
    Ref<Engine::Camera> m_SubCamera;

    REFLECT(InGameCameraController, Component, m_SubCamera)
};

}  // namespace Korvex
