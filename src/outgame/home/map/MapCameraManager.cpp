/*
 * Turns touches into motion of the camera rig and holds the rig inside the map's limits. Each
 * frame `UpdateCamera` lets the touches set a pending pan or zoom amount, then `UpdateTransform`
 * applies that amount and shrinks it, so motion coasts on after the fingers lift. Each pan or zoom
 * step ends in `RoundPosition`, which pulls the rig back into its rectangle. The moves to a region
 * set the rig's position directly and skip that clamp. `Setup` must run first, because the motion
 * code uses the objects it caches.
 */
#include "src/outgame/home/map/MapCameraManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/map/MapModelHelper.h"

namespace Korvex {

REGISTER(MapCameraManager)

namespace {

// Touch phases as the rig reads them.
constexpr int kBegan = static_cast<int>(Engine::TouchPhase::Began);
constexpr int kMoved = static_cast<int>(Engine::TouchPhase::Moved);
constexpr int kStationary = static_cast<int>(Engine::TouchPhase::Stationary);
constexpr int kEnded = static_cast<int>(Engine::TouchPhase::Ended);

/// Screen-to-world depth when the camera does not see the ground, and its share of the distance when it does.
constexpr float kFixedDepth = 30;
constexpr float kDepthOfGroundDistance = 0.03f;
constexpr float kStopMoveSqr = 0.0001f;
constexpr float kStopZoom = 0.01f;

Vector3 ScreenPoint(const Engine::Touch& touch) {
    return {touch.position.x, touch.position.y, 0};
}

}  // namespace

// The rounding comes last because it needs the cached rig object. It brings a rig placed outside
// the limits back in and takes its height as the current one.
void MapCameraManager::Setup(Ref<MapModelHelper> mapModelHelper) {
    m_mapModelHelper = mapModelHelper;
    m_transformCache = Object();
    m_cameraTransformCache = m_mapCamera->Object();
    SetInputEunabled(false);
    RoundPosition();
}

bool MapCameraManager::activeCamera() const {
    return m_mapCamera && m_mapCamera->IsEnabled();
}

// Enabling only sets the flag. Disabling also drops the pending pan and zoom, so the view does not
// coast on; a glide started by `TranslateRegionTargetAnimation` is not stopped here.
void MapCameraManager::SetInputEunabled(bool enabled) {
    m_isInputEnabled = enabled;
    if (enabled) return;
    m_touchState = TouchState::Stop;
    m_activeZoomInOutDistance = 0;
    m_activeMoveDistance = m_zeroVector3;
    m_currentYPos = Object().Position().y;
    UpdateTransform();
}

bool MapCameraManager::UpdateCamera() {
    if (m_isInputEnabled) UpdateTouchEvent();
    UpdateTransform();
    return m_isMoved || m_isAnimationMoved;
}

// Above height 30 the rig jumps to the selected region, in x and z as well as in height; at 30 or
// below it stays where it is.
void MapCameraManager::ResetCameraYPos() {
    if (Object().Position().y > ZoomShowLimitPos) {
        TranslateRegionTarget(GlobalDataManager::I()->CurrentSelectedRegionId());
    }
}

void MapCameraManager::UpdateCameraYPos() {
    m_currentYPos = Object().Position().y;
}

// The new rectangle moves nothing by itself: it takes hold at the next rounding, so with the next
// pan or zoom step.
void MapCameraManager::SetMoveLimit(float xMin, float xMax, float zMin, float zMax) {
    m_moveLimitMinX = xMin;
    m_moveLimitMaxX = xMax;
    m_moveLimitMinZ = zMin;
    m_moveLimitMaxZ = zMax;
}

// Follows the camera's line of sight to the ground. On a miss the distance is 0 and the hit is the
// camera's own position, so callers must test the result first.
bool MapCameraManager::RayCastField(float& distance, Vector3& hit) const {
    const Engine::SceneObject& camera = m_mapCamera->Object();
    const Engine::Ray ray(camera.Position(), camera.Forward());
    float enter = 0;
    if (s_planeField.Raycast(ray, enter)) {
        distance = enter;
        hit = ray.origin + ray.direction * enter;
        return true;
    }
    distance = 0;
    hit = camera.Position();
    return false;
}

Vector3 MapCameraManager::ScreenToWorldPos(const Vector3& screenPos) const {
    float depth = kFixedDepth;
    float distance = 0;
    Vector3 hit;
    // With the ground 100 units away the depth is 3. World distances between two screen points
    // thus grow with the distance to the ground, and the same finger travel pans farther when
    // zoomed out.
    if (RayCastField(distance, hit)) depth = distance * kDepthOfGroundDistance;
    return m_mapCamera->ScreenToWorldPoint({screenPos.x, screenPos.y, depth});
}

float MapCameraManager::WorldDistance(const Vector3& a, const Vector3& b) const {
    return Vector3::Distance(ScreenToWorldPos(a), ScreenToWorldPos(b));
}

void MapCameraManager::RoundTargetPosition(Vector3& pos) const {
    pos.y = std::clamp(pos.y, PinchInOutMin, PinchInOutMax);
    // t runs from 0 at the lowest height to 1 at the highest. With the default limits x may span
    // -260 to 260 at the bottom, -135 to 135 halfway and -10 to 10 at the top.
    const float t = (pos.y - PinchInOutMin) / (PinchInOutMax - PinchInOutMin);
    const float zLow = Math::Lerp(m_moveLimitMinZ, m_moveLimitMinZ + m_adjustLimitZ, t);
    const float zHigh = Math::Lerp(m_moveLimitMaxZ, m_moveLimitMaxZ - m_adjustLimitZ, t);
    // Written as max over min because narrowing a small rectangle can push the low bound above the
    // high one, which `std::clamp` does not allow; here the low bound then wins.
    pos.z = std::max(zLow, std::min(zHigh, pos.z));
    const float xLow = Math::Lerp(m_moveLimitMinX, m_moveLimitMinX + m_adjustLimitX, t);
    const float xHigh = Math::Lerp(m_moveLimitMaxX, m_moveLimitMaxX - m_adjustLimitX, t);
    pos.x = std::max(xLow, std::min(xHigh, pos.x));
}

// The limits hold for the point looked at, not for the rig, which a slanted camera sets apart. At
// the lowest height, a rig at x 250 looking at x 270 is moved by -10 to 240, since the bound is
// 260. When the camera does not face the ground nothing is clamped.
void MapCameraManager::RoundPosition() {
    float distance = 0;
    Vector3 hit;
    if (!RayCastField(distance, hit)) return;
    const float height = m_transformCache->Position().y;
    const Vector3 lookAt(hit.x, height, hit.z);
    Vector3 target = lookAt;
    m_currentYPos = height;
    RoundTargetPosition(target);
    m_transformCache->SetPosition(m_transformCache->Position() + (target - lookAt));
}

void MapCameraManager::UpdatePosition(float addX, float addZ) {
    m_updatePos = {addX, 0, addZ};
    m_transformCache->Translate(m_updatePos);
    RoundPosition();
}

// Fingers moving apart give a positive amount and move the rig along the line of sight, which
// keeps the same ground point in the centre; a negative amount moves it back. The step ends at the
// height limit ahead: an amount of 0.02 asks for 1 unit, but if the limit is 0.4 away the rig
// moves 0.4.
void MapCameraManager::RefreshZoomInOut(float diffDist) {
    Vector3 dir = m_cameraTransformCache->Forward().Normalized();
    if (diffDist < 0) dir = -dir;
    const Engine::Ray ray(m_transformCache->Position(), dir);
    const Engine::Plane& limit = dir.y < 0 ? m_cameraLimitYMinPlane : m_cameraLimitYMaxPlane;
    float distance = 0;
    const float step = limit.Raycast(ray, distance) ? std::min(distance, Math::Abs(diffDist) * m_pinchInOutPower) : 0;
    m_transformCache->SetPosition(m_transformCache->Position() + dir * step);
    RoundPosition();
}

bool MapCameraManager::IsMultiTouchInTrigger() const {
    return Engine::Input::TouchCount() > 1;
}

void MapCameraManager::GetTouchInfo(int& phase, Vector3& pos) {
    phase = kStationary;
    pos = m_zeroVector3;
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    if (!touches.empty()) {
        phase = static_cast<int>(touches[0].phase);
        pos = ScreenPoint(touches[0]);
    }
    // When one of two fingers lifts, the other may report Moved. Turning that into Began retakes
    // the start point, so the pan does not jump. Ended passes through unchanged, as
    // `UpdateTouchEvent` needs it to reset the state.
    if (phase != kEnded && m_touchState != TouchState::Single) {
        m_touchState = TouchState::Single;
        phase = kBegan;  // a change in the number of fingers starts a new gesture
    }
}

void MapCameraManager::GetTouchInfo(int& phase, Vector3& pos1, Vector3& pos2) {
    phase = kStationary;
    pos1 = m_zeroVector3;
    pos2 = m_zeroVector3;
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    if (!touches.empty()) {
        const Engine::TouchPhase first = touches[0].phase;
        const Engine::TouchPhase second = touches.size() > 1 ? touches[1].phase : Engine::TouchPhase::Stationary;
        const auto either = [&](Engine::TouchPhase p) { return first == p || second == p; };
        // The order matters: an ended finger outranks a new one, and a new one outranks movement.
        // If one finger moves while the other lands, the result is Began and the distance is
        // measured afresh instead of against an old value.
        if (either(Engine::TouchPhase::Ended)) {
            phase = kEnded;
        } else if (either(Engine::TouchPhase::Began)) {
            phase = kBegan;
        } else if (either(Engine::TouchPhase::Moved)) {
            phase = kMoved;
        }
        pos1 = ScreenPoint(touches[0]);
        if (touches.size() > 1) pos2 = ScreenPoint(touches[1]);
    }
    if (phase != kEnded && m_touchState != TouchState::Multi) {
        m_touchState = TouchState::Multi;
        phase = kBegan;
    }
}

void MapCameraManager::UpdateTouchEvent() {
    int phase = kStationary;
    if (IsMultiTouchInTrigger()) {
        GetTouchInfo(phase, m_currenTouchPos1, m_currenTouchPos2);
        if (phase == kEnded) {
            m_touchState = TouchState::Stop;
        } else if (phase == kMoved) {
            m_activeZoomInOutDistance = WorldDistance(m_currenTouchPos1, m_currenTouchPos2) - m_beforeDist;
        } else if (phase == kBegan) {
            m_beforeDist = WorldDistance(m_currenTouchPos1, m_currenTouchPos2);
            m_activeZoomInOutDistance = 0;
        }
        m_activeMoveDistance = m_zeroVector3;  // a second finger stops the pan at once
        return;
    }
    Vector3 pos;
    GetTouchInfo(phase, pos);
    m_currentTouchPos = pos;
    if (phase == kEnded) {
        m_touchState = TouchState::Stop;  // the pan keeps its momentum
    } else if (phase == kBegan) {
        m_beforePos = ScreenToWorldPos(pos);
    } else if (phase == kMoved) {
        const Vector3 delta = ScreenToWorldPos(pos) - m_beforePos;
        // In camera axes x runs across the screen and y up it, whichever way the camera is turned.
        // `UpdateTransform` uses that y for the rig's z.
        m_activeMoveDistance = m_mapCamera->WorldToCameraMatrix().MultiplyVector(delta);
    }
}

// Applies the pending amounts, then lets them fade; the stop test follows the step, so even a tiny
// amount moves the rig once. A pan of 0.02 moves 0.5 units, then 0.425, and ends after five steps,
// when its length falls below 0.01. The signs are reversed because the map has to follow the
// finger.
void MapCameraManager::UpdateTransform() {
    m_isMoved = false;
    if (m_activeMoveDistance != m_zeroVector3) {
        m_isMoved = true;
        UpdatePosition(-m_activeMoveDistance.x * m_moveMotionPower, -m_activeMoveDistance.y * m_moveMotionPower);
        m_activeMoveDistance = m_activeMoveDistance * m_moveMotionWeight;
        if (m_activeMoveDistance.SqrLength() < kStopMoveSqr) m_activeMoveDistance = m_zeroVector3;
        // The camera has just moved, so the same finger now maps to another world point. Without a
        // new reference the next delta would count the rig's own motion as finger travel.
        m_beforePos = ScreenToWorldPos(m_currentTouchPos);
    }
    if (m_activeZoomInOutDistance != 0) {
        m_isMoved = true;
        RefreshZoomInOut(m_activeZoomInOutDistance);
        m_activeZoomInOutDistance *= m_cameraZoomInOutMotionWeight;
        if (Math::Abs(m_activeZoomInOutDistance) < kStopZoom) m_activeZoomInOutDistance = 0;
        // Measured again for the same reason as the pan's reference: the rig's new height changes
        // the world distance between two resting fingers.
        m_beforeDist = WorldDistance(m_currenTouchPos1, m_currenTouchPos2);
    }
}

Ref<SceneObject> MapCameraManager::RegionTarget(RegionId id) const {
    return m_mapModelHelper ? m_mapModelHelper->GetPartsTrans(id) : nullptr;
}

// A region without a locator falls back to Kanagawa's; if that is absent too, the rig stays put.
void MapCameraManager::TranslateRegionTarget(RegionId id) {
    Ref<SceneObject> target = RegionTarget(id);
    if (!target) target = RegionTarget(RegionId::Kanagawa);
    if (!target) return;
    Object().SetPosition(target->Position());
    m_currentYPos = target->Position().y;
}

// There is no fallback region here: without a target the callback runs at once, so a caller
// waiting for the glide still goes on. With `moveFlag` set, `UpdateCamera` reports movement until
// the glide ends.
void MapCameraManager::TranslateRegionTargetAnimation(RegionId id, float time, Action onComplete, bool moveFlag) {
    const Ref<SceneObject> target = RegionTarget(id);
    if (!target) {
        if (onComplete) onComplete();
        return;
    }
    m_isAnimationMoved = moveFlag;
    Engine::Tweens::Move(Object(), target->Position(), time)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete(Bind(this, [this, onComplete] {
            m_currentYPos = Object().Position().y;
            // Cleared before the callback, which may start another glide and set the flag anew.
            m_isAnimationMoved = false;
            if (onComplete) onComplete();
        }));
}

}  // namespace Korvex
