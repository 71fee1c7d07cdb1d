/*
 * Turns the marker towards the current match camera on each frame, and leaves its rotation alone
 * while there is no camera.
 */
#include "src/modes/quest/objects/QuestLandingPoint.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "src/match/presentation/camera/InGameCameraController.h"

namespace Korvex {

REGISTER(QuestLandingPoint)

void QuestLandingPoint::OnFrame() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Engine::Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera) return;
    Vector3 target = camera->Object().Position();
    // Aiming at the marker's own height keeps it from tilting when the camera is higher or lower.
    target.y = Object().Position().y;
    Object().LookAt(target);
}

}  // namespace Korvex
