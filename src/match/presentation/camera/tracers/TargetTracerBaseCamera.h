#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/presentation/camera/tracers/TargetTracer.h"

namespace Korvex {

class BattingBallBehaviour;

/// Drives the bench camera beside a base line. It only turns the camera and changes its field of view: it follows a
/// weakly hit ball from the side, zooms on the fielder who will catch a fly and then on him once he holds the ball,
/// or looks at a base.
class TargetTracerBaseCamera final : public TargetTracer {
public:
    NESTED_ENUM(State, int, Idle = 0, Normal = 1, ZoomSyncBallHeight = 2, ZoomPlayer = 3, TargetBase = 4)

    static constexpr float TARGET_HEIGHT = 2.0F;

    using TargetTracer::BeginTrace;
    void BeginTrace();
    void BeginZoom();
    void BeginZoomPlayer();
    void BeginTraceTargetBase(BaseType base);
    void SetupCommon();
    static bool IsStopUpdate(const BattingBallBehaviour& ball, bool force);
    void Stop() override;
    void FollowTarget(float deltaTime) override;
    State CurrentState() const { return m_State; }

protected:
    void OnEnabled() override;

private:
    void UpdateNormal(bool withPhysics, bool withDelay, bool force);
    void UpdateZoom(bool withPhysics);
    void UpdateZoomPlayer();
    void UpdateTargetBase();

    State m_State = State::Idle;
    Ref<Engine::Camera> m_Camera;
    float m_BaseFOV = 30;
    float m_MinFOV = 8;
    float m_BaseFOVDistance = 50;
    float m_MinFOVDistance = 70;
    float m_CurrentBaseFOV = 0;
    float m_CurrentMinFOV = 0;
    float m_CurrentBaseFOVDistance = 0;
    float m_CurrentMinFOVDistance = 0;
    Ref<Engine::Body> m_TargetBody;
    float m_RotationDelayRate = 0.8F;
    float m_RotationDeadZone = 0.9999619F;
    Vector3 m_TargetPoint;

    REFLECT(TargetTracerBaseCamera, TargetTracer, m_BaseFOV, m_MinFOV, m_BaseFOVDistance, m_MinFOVDistance,
            m_RotationDelayRate, m_RotationDeadZone)
};

}  // namespace Korvex
