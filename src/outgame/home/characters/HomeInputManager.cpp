/*
 * Sorts finger touches on the home scene into taps on event areas, taps on characters, and touches
 * that belong to the interface. A touch-down that misses the interface is remembered with its
 * start point, and the matching touch-up becomes a tap if the finger stayed close. The tap tries
 * the event layer first and the character layer second, and the handler's return value decides
 * whether it is used up. Setup hooks the object onto shared gesture events, so DetachController
 * has to run before it goes away.
 */
#include "src/outgame/home/characters/HomeInputManager.h"

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/match/input/ZereController.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCameraManager.h"

namespace Korvex {

REGISTER(HomeInputManager)

namespace {

constexpr float kUIRayReach = 100000;

}  // namespace

void HomeInputManager::Setup() {
    if (m_touchpad) m_touchpad->SetDisplay(false);
    AttachController();
}

void HomeInputManager::AttachController() {
    // The flag keeps attach and detach paired, so repeated calls neither register the handlers
    // twice nor remove them twice.
    if (m_isAttached) return;
    m_isAttached = true;
    // The left mouse button is finger 0, so the touch events carry the mouse too.
    Engine::Gestures::Events().TouchDown.Add(Bind(this, &HomeInputManager::OnTouchDownHandler));
    Engine::Gestures::Events().TouchUp.Add(Bind(this, &HomeInputManager::OnTouchUpHandler));
    ZereController::onZereTouchExecutable().Add(this, &HomeInputManager::ZereCon_TouchExecutable);
}

void HomeInputManager::DetachController() {
    if (!m_isAttached) return;
    m_isAttached = false;
    Engine::Gestures::Events().TouchDown.RemoveAll(Ref<const Referable>(this));
    Engine::Gestures::Events().TouchUp.RemoveAll(Ref<const Referable>(this));
    ZereController::onZereTouchExecutable().Remove(this, &HomeInputManager::ZereCon_TouchExecutable);
}

void HomeInputManager::OnDestroyed() {
    DetachController();
    SingletonComponent::OnDestroyed();
}

bool HomeInputManager::IsTouchUI(Vector2 point) {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<Engine::Camera> camera = screens ? screens->UICamera() : nullptr;
    if (!camera) return false;
    const Engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
    const Vector2 from(ray.origin.x, ray.origin.y);
    // Only x and y of the ray are kept; a ray running straight along z makes both ends equal, and
    // the linecast then tests a single point.
    const Vector2 to = from + Vector2(ray.direction.x, ray.direction.y) * kUIRayReach;
    return Engine::Physics2D::Linecast(from, to).has_value();
}

void HomeInputManager::OnTouchDownHandler(Vector2 point) {
    if (IsTouchUI(point)) return;
    m_isTouch = true;
    m_beginPos = {point.x, point.y, 0};
}

void HomeInputManager::OnTouchUpHandler(Vector2 point) {
    if (m_isTouch) CheckColliderTap({point.x, point.y, 0});
    m_isTouch = false;
}

void HomeInputManager::CheckColliderTap(Vector3 point) {
    // Squared pixels: a move of (6, 8) gives 100 and still counts as a tap, while (8, 8) gives 128
    // and is dropped.
    if ((m_beginPos - point).SqrLength() > kTapSlopSqr) return;
    // An event handler that is unset or returns false lets the same tap go on to the characters.
    if (!CheckEventTap(point)) CheckCharaTap(point);
}

bool HomeInputManager::CheckEventTap(Vector3 point) {
    return CheckTap(point, kEventLayer, m_eventObject, OnTouchEvent);
}

bool HomeInputManager::CheckCharaTap(Vector3 point) {
    return CheckTap(point, kCharaLayer, m_charaObject, OnTouchChara);
}

bool HomeInputManager::CheckTap(Vector3 point, int layer, const std::vector<Ref<SceneObject>>& objects,
                                const TouchHandler& handler) {
    if (!handler) return false;
    const Ref<HomeCameraManager> cameras = HomeCameraManager::I();
    const Ref<Engine::Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return false;
    const std::optional<Engine::CastHit> hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(point), kRayLength, 1 << layer);
    if (!hit || !hit->collider) return false;
    const SceneObject* tapped = &hit->collider->Object();
    for (const Ref<SceneObject>& object : objects) {
        // Objects match by identity, so the collider that was hit must belong to the registered
        // object itself, not to a child of it.
        if (object && object.Get() == tapped) return handler(object);
    }
    return false;
}

}  // namespace Korvex
