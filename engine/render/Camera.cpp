/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Cameras join and leave the list as they are enabled and disabled, and it is put in order of
 * depth when somebody asks for it. World and screen are converted by way of the viewport, and
 * position, rotation and target size are read afresh on each call, so no cached matrix can go
 * stale.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Bounds for the field of view in degrees. At 0 the view would have no height to divide by, and at
// 180 the tangent of the half angle has no bound.
constexpr float kNarrowestView = 0.00001f;
constexpr float kWidestView = 179;

struct Cameras {
    std::vector<Ref<Camera>> enabled;  ///< Equal depths stay in the order they were enabled.
    Event<Camera&> onRendered;
    Event<> onQueuesAssigned;
};
Resettable<Cameras> s_Cameras;

/// An insertion sort: the list is short and nearly always in order already.
const std::vector<Ref<Camera>>& ByDepth() {
    std::vector<Ref<Camera>>& cameras = s_Cameras->enabled;
    for (size_t i = 1; i < cameras.size(); ++i) {
        // `SetDepth` only stores its number, so the order is restored here. The strict comparison
        // keeps equals in place: with depths 0, 1, 0 the last camera passes the 1 and stops behind
        // the first 0.
        for (size_t at = i; at > 0 && cameras[at]->Depth() < cameras[at - 1]->Depth(); --at) {
            std::swap(cameras[at], cameras[at - 1]);
        }
    }
    return cameras;
}

}  // namespace

REGISTER(Camera)

std::vector<Ref<Camera>> Camera::All() {
    // Returned as a copy, so a caller may enable or disable cameras while walking it.
    return ByDepth();
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : ByDepth()) {
        if (camera->Object().Tag() == "MainCamera") {
            return camera;
        }
    }
    return {};
}

Ref<Camera> Camera::ForLayer(int layer) {
    // The first match that draws into a texture, returned only if the loop finds no camera on the
    // screen. A screen camera of depth 2 thus wins over a texture camera of depth 0.
    Ref<Camera> offscreen;
    for (const Ref<Camera>& camera : ByDepth()) {
        if (camera->Shows(layer) && !camera->m_TargetTexture) {
            return camera;
        }
        if (camera->Shows(layer) && !offscreen) {
            offscreen = camera;
        }
    }
    return offscreen;
}

Event<Camera&>& Camera::OnAnyRendered() {
    return s_Cameras->onRendered;
}

Event<>& Camera::OnQueuesAssigned() {
    return s_Cameras->onQueuesAssigned;
}

void Camera::OnEnabled() {
    s_Cameras->enabled.push_back(this);
}

void Camera::OnDisabled() {
    // Empty references are dropped along the way.
    std::erase_if(s_Cameras->enabled, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

void Camera::Render() {
    Graphics::Render(*this, m_TargetTexture != nullptr);
}

// On a 1920 by 1080 target, the viewport (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080). Nothing is
// rounded.
Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(m_TargetTexture ? m_TargetTexture->Width() : Screen::Width());
    const auto height = static_cast<float>(m_TargetTexture ? m_TargetTexture->Height() : Screen::Height());
    return {m_Viewport.x * width, m_Viewport.y * height, m_Viewport.width * width, m_Viewport.height * height};
}

void Camera::SetFieldOfView(float degrees) {
    m_FieldOfView = Math::Clamp(degrees, kNarrowestView, kWidestView);
}

float Camera::Aspect() const {
    if (m_Aspect > 0) {
        return m_Aspect;
    }
    const Rect pixels = PixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// With a field of view of 60 degrees, distance 10 gives 10 * tan(30°), about 5.77. An orthographic
// view ignores the distance.
float Camera::HalfHeightAt(float distance) const {
    return m_Orthographic ? m_OrthographicSize : distance * Math::Tan(m_FieldOfView / 2 * Math::Deg2Rad);
}

// Takes away the position and then undoes the rotation, as `WorldToViewportPoint` does by hand.
Matrix4 Camera::WorldToCameraMatrix() const {
    return Matrix4::Rotate(Object().Rotation().Inverse()) * Matrix4::Translate(-Object().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!m_Orthographic) {
        return Matrix4::Perspective(m_FieldOfView, Aspect(), m_NearClipPlane, m_FarClipPlane);
    }
    const float halfWidth = m_OrthographicSize * Aspect();
    return Matrix4::Ortho(-halfWidth, halfWidth, -m_OrthographicSize, m_OrthographicSize, m_NearClipPlane,
                          m_FarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = Object().Rotation().Inverse() * (point - Object().Position());
    const float height = 2 * HalfHeightAt(local.z);
    // In perspective this is a point level with the camera, where the view shrinks to nothing.
    // Behind the camera the height is negative, so x and y come out mirrored; callers can tell by
    // the negative z.
    if (height == 0) {
        return {0, 0, local.z};
    }
    return {0.5f + local.x / (height * Aspect()), 0.5f + local.y / height, local.z};
}

// The point's z sets how far ahead the result lies. In perspective, z = 0 gives the camera's own
// position for any x and y.
Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const float height = 2 * HalfHeightAt(point.z);
    const Vector3 local((point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    if (pixels.width == 0 || pixels.height == 0) {
        return {0, 0, point.z};
    }
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(const Vector3& point) const {
    // The view's height at distance 1, matching the direction's z of 1. With 90 degrees and a
    // square view it is 2, so the point (1, 0.5) looks along (1, 0, 1). Orthographic rays are
    // parallel and differ only in where they start.
    const float spread = m_Orthographic ? 0 : 2 * HalfHeightAt(1);
    const Vector3 direction((point.x - 0.5f) * spread * Aspect(), (point.y - 0.5f) * spread, 1);
    return {ViewportToWorldPoint(point.WithZ(m_NearClipPlane)), Object().Rotation() * direction};
}

Ray Camera::ScreenPointToRay(const Vector3& point) const {
    return ViewportPointToRay(ScreenToViewportPoint(point));
}

}  // namespace Engine
