/*
 * Casts a ray from a camera to pick a button, then checks each late frame whether the press still
 * holds. Raycast and RaycastAll choose the hit and pass it to TakeButton, which records the
 * camera, mask and start point that OnLateFrame needs later. ClearHitButton ends the hold on
 * release, on too long a slide, or when the new cast fails.
 */
#include "src/ui/raycast/ButtonManager.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "src/ui/raycast/Button.h"

namespace Korvex {
namespace {

Vector3 PointerScreenPoint() {
    const Vector2 pointer = Engine::Input::PointerPosition();
    return Vector3(pointer.x, pointer.y, 0);
}

// A sphere of radius 0 serves as a ray that reports all colliders along it.
std::vector<Engine::CastHit> CastThroughAll(const Engine::Ray& ray, int layerMask) {
    return Engine::Physics::SphereCastAll(ray.origin, 0, ray.direction, Engine::Physics::Unlimited, layerMask);
}

}  // namespace

Ref<Button> ButtonManager::Raycast(const Vector3& screenPoint, const Ref<Engine::Camera>& camera, int layerMask) {
    m_hit = Engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), Engine::Physics::Unlimited, layerMask);
    if (!m_hit) {
        m_hitType = HitType::None;
        m_hitButton = nullptr;
        return nullptr;
    }
    return TakeButton(HitType::Raycast, screenPoint, camera, layerMask);
}

Ref<Button> ButtonManager::RaycastAll(const Vector3& screenPoint, const Ref<Engine::Camera>& camera, int layerMask) {
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::vector<Engine::CastHit> hits = CastThroughAll(ray, layerMask);
    if (hits.empty()) {
        m_hitType = HitType::None;
        m_hitButton = nullptr;
        return nullptr;
    }
    m_raycastHistory = RaycastHistory{.ray = ray};
    float best = std::numeric_limits<float>::max();
    for (const Engine::CastHit& hit : hits) {
        const Vector3 center = hit.collider->GetBounds().center;
        // For a direction of length 1 the cross product is as long as the centre's distance from
        // the ray. With direction (0,0,1) and a centre at (3,4,10) from the origin it is (-4,3,0),
        // so 25. Squared values are enough for comparing.
        const float distance = Vector3::Cross(ray.direction, center - ray.origin).SqrLength();
        m_raycastHistory.hitHistories.push_back({&hit.collider->Object(), hit.point, center, distance});
        if (distance < best) {
            best = distance;
            m_hit = hit;
        }
    }
    return TakeButton(HitType::RaycastAll, screenPoint, camera, layerMask);
}

// Expects m_hit to be set by the caller.
Ref<Button> ButtonManager::TakeButton(HitType type, const Vector3& screenPoint, const Ref<Engine::Camera>& camera,
                                      int layerMask) {
    const Ref<Button> previous = m_hitButton;
    m_hitButton = m_hit->collider->GetComponent<Button>();
    if (!m_hitButton) {
        // Only a single cast reports a collider that carries no button.
        m_hitType = type == HitType::Raycast ? HitType::Collider : HitType::None;
        return nullptr;
    }
    m_hitCamera = camera;
    m_hitButtonName = m_hitButton->btnName();
    m_hitLayMask = layerMask;
    // Taking the same button again leaves its state alone but restarts the slide from the new
    // point.
    if (m_hitButton != previous) {
        if (previous) previous->Deactive();
        m_hitButton->Active();
    }
    m_hitType = type;
    m_startScreenPoint = screenPoint;
    m_endScreenPoint = screenPoint;
    return m_hitButton;
}

void ButtonManager::ClearHitButton() {
    if (m_hitButton) m_hitButton->Deactive();
    m_hitType = HitType::None;
    m_hitButton = nullptr;
    m_hitButtonName.clear();
}

void ButtonManager::OnLateFrame() {
    if (!m_hitButton) return;
    // The hold ends in the frame of the release, so a screen that acts on release must read the
    // button before this runs.
    if (Engine::Input::PointerWentUp()) {
        ClearHitButton();
        return;
    }
    m_endScreenPoint = PointerScreenPoint();
    if (!m_hitCamera) {
        // A camera that is gone can neither measure the slide nor cast again.
        return;
    }
    const Vector3 start = m_hitCamera->ScreenToViewportPoint(m_startScreenPoint);
    const Vector3 end = m_hitCamera->ScreenToViewportPoint(m_endScreenPoint);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // A slide of 0.03 on both axes gives 0.0018 and keeps the press; 0.04 and 0.03 give 0.0025 and
    // drop it.
    if (dx * dx + dy * dy > SQR_TOUCH_SLIDE_BUFFER || !IsStillUnderPointer(*m_hitCamera)) ClearHitButton();
}

bool ButtonManager::IsStillUnderPointer(const Engine::Camera& camera) const {
    const Engine::Ray ray = camera.ScreenPointToRay(m_endScreenPoint);
    switch (m_hitType) {
        case HitType::RaycastAll:
            for (const Engine::CastHit& hit : CastThroughAll(ray, m_hitLayMask)) {
                // Looks for the collider first taken, wherever it now lies along the ray.
                if (hit.collider == m_hit->collider) return hit.collider->GetComponent<Button>() == m_hitButton;
            }
            return false;
        case HitType::Raycast:
            return Engine::Physics::Raycast(ray, Engine::Physics::Unlimited, m_hitLayMask).has_value();
        default: return true;
    }
}

REGISTER(ButtonManager)

}  // namespace Korvex
