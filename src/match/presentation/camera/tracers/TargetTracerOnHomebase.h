#pragma once

#include "src/match/presentation/camera/tracers/TargetTracer.h"

namespace Korvex {

struct GameParameterConfigData;

/// A defense camera behind home plate: it backs away from the ball for a moment when the play starts, then drifts a
/// little toward it and zooms so that a stretch of field around the ball fills the view, hiding fielders and the
/// umpire who come too close.
class TargetTracerOnHomebase final : public TargetTracer {
public:
    NESTED_ENUM(Mode, int, Trace = 0, LookAt = 1, LookAtOrbit = 2)

    static constexpr float MoveWaitTime = 0.75F;

    void BeginTraceOnHome(Ref<SceneObject> homeBase, Ref<SceneObject> lookAt);
    void ChangeMode(Mode mode);
    void SetupTraceMode() { m_Mode = Mode::Trace; }
    void EndLookAt() { m_Mode = Mode::Trace; }
    void SetupLookAtMode() { m_Mode = Mode::LookAt; }
    void BeginLookAt(Ref<SceneObject> node);
    void ProcDefenseVisible() override;
    void OnUpdate() override { ProcDefenseVisible(); }
    void FollowTarget(float deltaTime) override;
    Mode CurrentMode() const { return m_Mode; }

    float m_ZoomSpeed() const;
    float m_ZoomMaxFOV() const;
    float m_ZoomMaxLength() const;

private:
    Vector3 m_HomeBasePosition;
    Ref<SceneObject> m_LookAtTarget;
    Ref<Engine::Camera> m_Camera;
    float m_PlayStartBackward = 0;
    float m_PlayStartHeight = 0;
    Mode m_Mode = Mode::Trace;
    const GameParameterConfigData* m_ConfigCamera = nullptr;
    const GameParameterConfigData* m_ConfigAngle = nullptr;
    float m_CamMoveRange = 10;
    float m_Timer = 0;
    float m_ZoomViewRange = 10;
    Ref<SceneObject> m_LookModeTarget;

    REFLECT(TargetTracerOnHomebase, TargetTracer, m_PlayStartBackward, m_PlayStartHeight, m_CamMoveRange,
            m_ZoomViewRange)
};

}  // namespace Korvex
