/*
 * Holds two ways of turning a flat object by the camera, and the update of a water material.
 * Billboard follows an assigned camera in the late update, AutoBillboarder looks up the match's
 * current camera itself, and Ocean writes time and pitch to the material it fetched in OnStarted.
 */
#include "src/match/presentation/stage/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "src/match/presentation/camera/InGameCameraController.h"

namespace Korvex {

REGISTER(Billboard, AutoBillboarder, Ocean)

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
constexpr float kOceanTimerWrap = 360.0f;

}  // namespace

void Billboard::OnLateFrame() {
    if (!targetCamera) return;
    const SceneObject& camera = targetCamera->Object();
    // Face away from the camera, along the line from it: looking at the difference itself would treat a direction
    // as a point and turn the board wrongly anywhere but at the origin.
    const Vector3 away = Object().Position() - camera.Position();
    // Passing the camera's up vector makes the board roll with the camera.
    Object().LookAt(Object().Position() + away, camera.Up());
}

void AutoBillboarder::OnFrame() {
    if (!m_EnableBillboard) return;
    ++m_FrameCounter;
    if (m_FrameCounter < interval) return;
    // Reset before the camera is looked up, so a missing or inactive camera means a wait of three
    // more frames.
    m_FrameCounter = 0;
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Engine::Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (camera && camera->Object().ActiveInHierarchy()) Object().LookAt(camera->Object().Position());
}

void Ocean::SetLookCamera(Ref<Engine::Camera> camera) {
    lookCamera = camera;
    lookCameraTrans = camera ? Ref<SceneObject>(camera->Object()) : nullptr;
}

void Ocean::OnStarted() {
    const Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>();
    mat = renderer ? renderer->OwnMaterial() : nullptr;
    timer = 0.0f;
}

void Ocean::OnFrame() {
    if (!mat) return;
    mat->SetFloat("_Timer", timer);
    if (lookCameraTrans) mat->SetFloat("_CamRadX", lookCameraTrans->EulerAngles().x * kDegreesToRadians);
    timer += Time::Delta() * m_speed;
    // Subtracting keeps the overshoot, so 360.2 goes on at 0.2. At the default speed of 0.5 a wrap
    // comes about every 720 seconds.
    if (timer > kOceanTimerWrap) timer -= kOceanTimerWrap;
}

void Ocean::OnDestroyed() {
    if (!mat) return;
    mat->SetFloat("_Timer", 0.0f);
    mat->SetFloat("_CamRadX", 0.0f);
}

}  // namespace Korvex
