/*
 * Turns and sizes a panel in the 3D scene after each frame's updates, working again only when the
 * camera's position differs from the cached one.
 */
#include "src/outgame/home/panels/UIHomeDepthPanel.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Korvex {

REGISTER(UIHomeDepthPanel)

namespace {

constexpr float kWorldScale = 0.01f;

}  // namespace

void UIHomeDepthPanel::SetCamera(Ref<Engine::Camera> camera3d) {
    m_camera = std::move(camera3d);
    // Forces a fresh turn even if the new camera stands where the old one did.
    m_hasCachedPos = false;
    Object().SetLocalScale(Vector3::One * kWorldScale);
    Object().SetLocalPosition(m_basePos);
}

void UIHomeDepthPanel::SetPosition(Vector3 pos) {
    Object().SetLocalPosition(pos);
}

void UIHomeDepthPanel::OnLateUpdate() {
    if (m_camera) ApplyPosition(m_camera->Object());
}

float UIHomeDepthPanel::ScaleAt(float distance) const {
    // With a base distance of 12 and a near scale of 0.4, distance 6 gives 0.5 + 0.5 * 0.4 = 0.7.
    const float rate = distance / BaseDistance;
    if (1 - rate < 0) return 1;
    return rate + (1 - rate) * NearScale;
}

void UIHomeDepthPanel::ApplyPosition(const SceneObject& t) {
    const Vector3 cameraPosition = t.Position();
    if (m_hasCachedPos && cameraPosition == m_cameraChachePos) return;
    const Vector3 offset = Object().Position() - cameraPosition;
    const Vector3 right = t.Right();
    // The target is the camera shifted sideways to the panel's own column, so panels left and
    // right of the centre stay parallel instead of turning inwards.
    Object().LookAt(cameraPosition + right * Vector3::Dot(offset, right));
    const Vector3 angles = Object().LocalEulerAngles();
    Object().SetLocalEulerAngles({0, angles.y + 180, angles.z});
    if (m_ManualRoot) m_ManualRoot->SetLocalScale(Vector3::One * ScaleAt(offset.Length()));
    m_cameraChachePos = cameraPosition;
    m_hasCachedPos = true;
}

}  // namespace Korvex
