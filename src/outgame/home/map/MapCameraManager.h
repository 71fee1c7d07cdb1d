#pragma once

#include "engine/math/Plane.h"
#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Engine {
class Camera;
}

namespace Korvex {

class MapModelHelper;

/// The rig of the world map's camera. One finger pans and two zoom; the point the camera looks at on the ground (the
/// plane y = 0) stays inside a rectangle that narrows as the rig rises, and the rig's height stays between the two
/// limits. The camera is the rig's child: only the rig moves. Input is read only while enabled; the owner steps the
/// rig once a frame with `UpdateCamera`.
class MapCameraManager final : public Component {
public:
    NESTED_ENUM(TouchState, int, Stop = 0, Single = 1, Multi = 2)

    /// Above this height the view counts as zoomed out.
    static constexpr float ZoomShowLimitPos = 30.0f;
    static constexpr float PinchInOutMin = 5.2717776f;
    static constexpr float PinchInOutMax = 80.0f;

    void Setup(Ref<MapModelHelper> mapModelHelper);
    void SetInputEunabled(bool enabled);
    /// One frame: touches when enabled, then the motion; whether the view moved or a moving glide runs.
    bool UpdateCamera();
    void TranslateRegionTarget(RegionId id);
    void TranslateRegionTargetAnimation(RegionId id, float time, Action onComplete, bool moveFlag);
    void ResetCameraYPos();
    void UpdateCameraYPos();
    void SetMoveLimit(float xMin, float xMax, float zMin, float zMax);

    Ref<Engine::Camera> mapCamera() const { return m_mapCamera; }
    bool activeCamera() const;
    bool isInputEnabled() const { return m_isInputEnabled; }
    float currentYPos() const { return m_currentYPos; }
    bool isMoved() const { return m_isMoved; }

    /// Clamps a rig position: its height into the limits, its x and z into the rectangle of that height.
    void RoundTargetPosition(Vector3& pos) const;

private:
    bool RayCastField(float& distance, Vector3& hit) const;
    Vector3 ScreenToWorldPos(const Vector3& screenPos) const;
    float WorldDistance(const Vector3& a, const Vector3& b) const;
    void RoundPosition();
    void UpdatePosition(float addX, float addZ);
    void RefreshZoomInOut(float diffDist);
    bool IsMultiTouchInTrigger() const;
    void GetTouchInfo(int& phase, Vector3& pos);
    void GetTouchInfo(int& phase, Vector3& pos1, Vector3& pos2);
    void UpdateTouchEvent();
    void UpdateTransform();
    Ref<SceneObject> RegionTarget(RegionId id) const;

    /// The stops of a zoom that moves down and of one that moves up, and the map's ground.
    static inline const Engine::Plane m_cameraLimitYMinPlane{Vector3::Up, Vector3(0, PinchInOutMin, 0)};
    static inline const Engine::Plane m_cameraLimitYMaxPlane{Vector3::Down, Vector3(0, PinchInOutMax, 0)};
    static inline const Engine::Plane s_planeField{Vector3::Up, Vector3()};

    Required<Engine::Camera> m_mapCamera;
    float m_moveLimitMinX = -260;
    float m_moveLimitMaxX = 260;
    float m_moveLimitMaxZ = 230;
    float m_moveLimitMinZ = -230;
    float m_adjustLimitX = 250;
    float m_adjustLimitZ = 200;
    Ref<SceneObject> m_transformCache;
    Ref<SceneObject> m_cameraTransformCache;
    Ref<MapModelHelper> m_mapModelHelper;
    bool m_isInputEnabled = false;
    Vector3 m_zeroVector3;
    TouchState m_touchState = TouchState::Stop;
    Vector3 m_currentTouchPos;
    Vector3 m_beforePos;
    Vector3 m_activeMoveDistance;
    Vector3 m_currenTouchPos1;
    Vector3 m_currenTouchPos2;
    float m_beforeDist = 0;
    float m_activeZoomInOutDistance = 0;
    float m_currentYPos = 0;
    float m_moveMotionPower = 25;
    float m_moveMotionWeight = 0.85f;
    float m_pinchInOutPower = 50;
    float m_cameraZoomInOutMotionWeight = 0.9f;
    bool m_isAnimationMoved = false;
    bool m_isMoved = false;
    Vector3 m_updatePos;

    REFLECT(MapCameraManager, Component, m_mapCamera, m_moveLimitMinX, m_moveLimitMaxX, m_moveLimitMaxZ,
            m_moveLimitMinZ, m_adjustLimitX, m_adjustLimitZ, m_moveMotionPower, m_moveMotionWeight, m_pinchInOutPower,
            m_cameraZoomInOutMotionWeight)
};

}  // namespace Korvex
