#pragma once

#include "src/match/presentation/camera/tracers/TargetTracer.h"

namespace Korvex {

/// Follows a home-run ball: first from a low look-up pose behind the plate, then, once the ball is far enough out,
/// from a random point above and around it that rides along, until the ball passes the last distance.
class TargetTracerForHomerun final : public TargetTracer {
public:
    void OnStart() override;
    void BeginTrace(Ref<SceneObject> ball) override;
    void ChangeFollowThrowCamera();
    void FollowTarget(float deltaTime) override;
    bool IsFollowCamera() const { return m_IsFollowCamera; }

private:
    Ref<Engine::Camera> m_Camera;
    float m_LookupCameraOffsetZ = 4;
    Vector3 m_LookupDirection;
    float m_ChangeFollowDistance = 40;
    float m_FollowCameraDistance = 10;
    float m_FollowFOV = 0;
    float m_MaxCameraLength = 70;
    bool m_IsFollowCamera = false;
    Vector3 m_FollowOffset;
    float m_SmoothZoomSpeed = 0;
    bool m_AngleFix = false;

    REFLECT(TargetTracerForHomerun, TargetTracer, m_LookupCameraOffsetZ, m_LookupDirection, m_ChangeFollowDistance,
            m_FollowCameraDistance, m_FollowFOV, m_MaxCameraLength)
};

/// Puts the camera of a runner reaching home at one of three fixed poses, never the same twice in a row.
class TargetTracerHomein final : public TargetTracer {
public:
    static constexpr int MAX_PATERN = 3;

    using TargetTracer::BeginTrace;
    void BeginTrace();
    int BeforePatern() const { return m_BeforePatern; }

private:
    int m_BeforePatern = 0;

    REFLECT(TargetTracerHomein, TargetTracer)
};

/// The base follow with the position put on a circle around a centre node.
class TargetTracerOrbit final : public TargetTracer {
public:
    void BeginTraceOrbit(const Vector3& startPosition, Ref<SceneObject> target, Ref<SceneObject> center, bool warp,
                         bool lookAt);
    void EndTrace() override;
    void FollowTarget(float deltaTime) override;

private:
    Ref<SceneObject> m_OrbitCenterTarget;
    float m_OrbitR = 0;
    float TESTY = 90;

    REFLECT(TargetTracerOrbit, TargetTracer, m_OrbitCenterTarget, m_OrbitR, TESTY)
};

/// Follows the target's position plus the offset with frozen axes, never turning.
class TargetTracer2D final : public TargetTracer {
public:
    void FixedStepHandler() override;

private:
    REFLECT(TargetTracer2D, TargetTracer)
};

}  // namespace Korvex
