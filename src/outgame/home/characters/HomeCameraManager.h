#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// The cameras of the home scene. Not built yet.
class HomeCameraManager : public SingletonComponent<HomeCameraManager> {
public:
    void Setup() { Engine::Unimplemented(); }
    /// Back to the camera of the hub at rest.
    void PlayMainCamera() { Engine::Unimplemented(); }
    Ref<Engine::Camera> MainCamera() const {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
