/*
 * Turns the home scene's main camera on and off, and drives a rig that follows a moving target or
 * flies its body to a node and back. SetLookTarget records the axis, start point and start
 * distance that UpdateCamera works from, and after that OnFrame feeds it the target's position.
 * The approach and the return move m_body, while the tracing moves m_pivot.
 */
#include "src/outgame/home/characters/HomeCameraManager.h"

#include "engine/math/MathFunctions.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(HomeCameraManager)
REGISTER(HomeCamera)

namespace {

constexpr float kApproachSeconds = 1.0f;
constexpr float kLeaveSeconds = 0.8f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void HomeCameraManager::Setup() {
    if (m_mainCamera) m_mainCamera->Object().SetActive(false);
}

void HomeCameraManager::PlayMainCamera() {
    if (m_mainCamera) m_mainCamera->Object().SetActive(true);
}

void HomeCamera::SetLookTarget(Ref<SceneObject> target) {
    if (!m_pivot || !target) return;
    const float yaw = m_pivot->EulerAngles().y * Engine::Math::Deg2Rad;
    m_plane = {std::sin(yaw), 0, std::cos(yaw)};
    m_startPos = Flat(m_pivot->Position());
    m_target = target;
    m_targetStartDistance = Vector3::Dot(m_plane, Flat(target->Position()) - m_startPos);
    m_state = State::Tracer;
    UpdateCamera(target->Position());
}

void HomeCamera::UpdateCamera(Vector3 targetPos) {
    if (!m_pivot || targetPos == m_targetChachePos) return;
    const Vector3 anchor = m_startPos + m_plane * m_projection;
    const Vector3 h = Flat(targetPos);
    const float along = Vector3::Dot(m_plane, h - m_startPos);
    // Up to its start distance along the axis the target is kept at that distance; beyond it the
    // gap grows by m_compliancePower of the excess. With a start distance of 4 and a power of 0.5,
    // a target at 8 gets 4 + 0.5 * 4 = 6, and one at 2 gets 4.
    const float distance = m_targetStartDistance + m_compliancePower * std::max(along - m_targetStartDistance, 0.0f);
    const Vector3 p = h + (anchor - h).Normalized() * distance;
    m_pivot->SetPosition({p.x, m_pivot->Position().y, p.z});
    m_pivot->LookAt(targetPos);
    m_targetChachePos = targetPos;
}

void HomeCamera::OnFrame() {
    if (m_state == State::Tracer && m_target) UpdateCamera(m_target->Position());
}

void HomeCamera::ApproachTarget(Ref<SceneObject> target, bool isImmediate) {
    if (!m_body || !target) return;
    if (isImmediate) {
        m_body->SetPosition(target->Position());
        m_body->SetEulerAngles(target->EulerAngles());
        return;
    }
    Engine::Tweens::Move(m_body, target->Position(), kApproachSeconds).SetEase(Engine::Ease::OutExpo);
    Engine::Tweens::Rotate(m_body, target->EulerAngles(), kApproachSeconds).SetEase(Engine::Ease::OutExpo);
}

void HomeCamera::LeaveTarget(bool isImmediate) {
    if (!m_body) return;
    if (isImmediate) {
        // The rest pose is the zero local pose, so the body returns to wherever its parent stands
        // now.
        m_body->SetLocalPosition({});
        m_body->SetLocalEulerAngles({});
        return;
    }
    Engine::Tweens::LocalMove(m_body, {}, kLeaveSeconds).SetEase(Engine::Ease::OutCubic);
    // Each angle back to zero by its shorter way.
    const Vector3 angles = m_body->LocalEulerAngles();
    // An angle of 350 becomes -10, so the body turns back by 10 degrees instead of 350.
    const Vector3 start(std::remainder(angles.x, 360.0f), std::remainder(angles.y, 360.0f),
                        std::remainder(angles.z, 360.0f));
    TweenUtils::DORotateFrom(m_body, start, {}, kLeaveSeconds).SetEase(Engine::Ease::OutCubic);
}

}  // namespace Korvex
