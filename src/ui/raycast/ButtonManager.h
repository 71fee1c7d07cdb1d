#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Camera;
}

namespace Korvex {

class Button;

/// Finds the 3D button under a screen point by a ray from a camera, and holds it while the finger stays on it. It
/// triggers nothing: screens read the held button.
class ButtonManager final : public SingletonComponent<ButtonManager> {
public:
    /// The largest squared slide, in viewport units of the camera, that keeps a press.
    static constexpr float SQR_TOUCH_SLIDE_BUFFER = 0.002f;

    enum class HitType { None, Raycast, RaycastAll, Collider };

    struct RaycastHistory {
        struct HitHistory {
            Ref<SceneObject> obj;
            Vector3 point;
            Vector3 colliderCenter;
            /// Squared distance of the collider's centre from the ray.
            float sqlDistance = 0;
        };
        Engine::Ray ray;
        std::vector<Ref<SceneObject>> hitObjects;
        std::vector<HitHistory> hitHistories;
    };

    HitType hitType() const { return m_hitType; }
    Ref<Button> hitButton() const { return m_hitButton; }
    const std::optional<Engine::CastHit>& hit() const { return m_hit; }
    const RaycastHistory& raycastHistory() const { return m_raycastHistory; }

    /// Against the first layer only.
    Ref<Button> Raycast(const Vector3& screenPoint, const Ref<Engine::Camera>& camera) {
        return Raycast(screenPoint, camera, 1);
    }
    Ref<Button> Raycast(const Vector3& screenPoint, const Ref<Engine::Camera>& camera, int layerMask);
    /// Through every collider of the mask: the one whose centre lies nearest the ray wins, not the nearest surface.
    Ref<Button> RaycastAll(const Vector3& screenPoint, const Ref<Engine::Camera>& camera, int layerMask);
    void ClearHitButton();

    void OnLateFrame() override;

private:
    Ref<Button> TakeButton(HitType type, const Vector3& screenPoint, const Ref<Engine::Camera>& camera, int layerMask);
    bool IsStillUnderPointer(const Engine::Camera& camera) const;

    Ref<Button> m_hitButton;
    std::string m_hitButtonName;
    int m_hitLayMask = 0;
    Ref<Engine::Camera> m_hitCamera;
    std::optional<Engine::CastHit> m_hit;
    HitType m_hitType = HitType::None;
    Vector3 m_startScreenPoint;
    Vector3 m_endScreenPoint;
    RaycastHistory m_raycastHistory;

    REFLECT(ButtonManager, Component)
};

}  // namespace Korvex
