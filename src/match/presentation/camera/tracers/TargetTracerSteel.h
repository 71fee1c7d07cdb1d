#pragma once

#include "src/match/presentation/camera/tracers/TargetTracer.h"

namespace Korvex {

/// The steal camera: low on the far side of the catcher from the runner, turning with him; once the catcher has
/// thrown it waits a moment and cuts to a fixed camera at the runner's base. A failing squeeze slides it sideways
/// as the runner reaches the plate.
class TargetTracerSteel final : public TargetTracer {
public:
    NESTED_ENUM(State, int, Idle = 0, Runner = 1, Waiting = 2, Base = 3, SqueezFailar = 4, SqueezFailarEndMove = 5,
                Stop = 6)

    static constexpr float waitTime = 0.45F;
    static constexpr float nearHomeDistSqr = 9;
    static constexpr float SqueezeWaitTimeRate = 8;
    static const Vector3 s_secondBaseUmpirePos;
    static const Vector3 s_secondBaseUmpireEulerAngles3;

    void BeginTraceRunner();
    void ChangeToBaseCamera();
    static bool IsCatcherThrowed();
    bool IsNearHomePos() const;
    void UpdateRunner(float deltaTime);
    void Stop() override { TargetTracer::Stop(); }
    void FollowTarget(float deltaTime) override;
    State CurrentState() const { return m_State; }

protected:
    void OnEnabled() override;

private:
    void PlaceAndBegin(const Vector3& runnerPosition);

    State m_State = State::Idle;
    Ref<Engine::Camera> m_Camera;
    Ref<SceneObject> m_Runner;
    Vector3 m_BaseCameraPosition;
    Quaternion m_BaseCameraRotation;
    float m_Timer = 0;
    Vector3 m_SqueezeStartCameraPosition;
    Vector3 m_SqueezeEndCameraPosition;
    float m_SqueezeTimer = 0;
    Vector3 m_Steel_SecondCameraPositon{-2.9F, 3.6F, 60.9F};
    Vector3 m_Steel_SecondCameraRotation{3, 173.2F, 0};
    Vector3 m_Steel_ThirdCameraPositon{5.14F, 5.7F, 0.38F};
    Vector3 m_Steel_ThirdCameraRotation{5, -51.35F, 0};

    REFLECT(TargetTracerSteel, TargetTracer, m_Steel_SecondCameraPositon, m_Steel_SecondCameraRotation,
            m_Steel_ThirdCameraPositon, m_Steel_ThirdCameraRotation)
};

}  // namespace Korvex
