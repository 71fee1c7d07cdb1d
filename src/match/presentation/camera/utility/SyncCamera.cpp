/*
 * Three components that rewrite their object in OnLateFrame: one copies another camera's pose and
 * lens, one follows a target's transform, and one keeps its object level near the ground.
 */
#include "src/match/presentation/camera/utility/SyncCamera.h"

#include "engine/render/Camera.h"

namespace Korvex {

REGISTER(SyncCamera)
REGISTER(SyncTransform)
REGISTER(ConstrainLookUpWorldUp)

void SyncCamera::OnCreated() {
    m_camera = GetComponent<Engine::Camera>();
    m_transform = Object();
    // Looked up only here, so a target camera assigned later would pass on its lens but not its
    // pose.
    if (m_targetCamera) m_TargetTransform = m_targetCamera->Object();
}

void SyncCamera::OnLateFrame() {
    if (!m_targetCamera || !m_camera || !m_transform) return;
    if (m_syncCullingMask) m_camera->SetCullingMask(m_targetCamera->CullingMask());
    if (m_TargetTransform) {
        m_transform->SetPosition(m_TargetTransform->Position());
        m_transform->SetRotation(m_TargetTransform->Rotation());
    }
    m_camera->SetFieldOfView(m_targetCamera->FieldOfView());
    m_camera->SetFarClipPlane(m_targetCamera->FarClipPlane());
    m_camera->SetNearClipPlane(m_targetCamera->NearClipPlane());
}

void SyncTransform::OnLateFrame() {
    if (!target) return;
    // The offset is added in world axes and does not turn with the target.
    if (syncPosition) Object().SetPosition(target->Position() + offsetPosition);
    if (syncRotation) Object().SetRotation(target->Rotation());
    if (syncScale) Object().SetLocalScale(target->LocalScale());
}

void ConstrainLookUpWorldUp::OnLateFrame() {
    SceneObject& node = Object();
    // Facing world forward every frame cancels any turn inherited from a parent.
    node.LookAt(node.Position() + Vector3::Forward, Vector3::Up);
    const Vector3 position = node.Position();
    node.SetPosition({position.x, 0.001F, position.z});
}

}  // namespace Korvex
