#include "src/match/presentation/camera/InGameCameraController.h"

#include "engine/render/Camera.h"

namespace Korvex {

REGISTER(InGameCameraController)

void InGameCameraController::StopCameraAnimation() {
    Engine::Unimplemented();
}

}  // namespace Korvex
