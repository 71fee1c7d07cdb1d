/*
 * Declares four camera tracers built on TargetTracer, each a small state machine that starts in
 * Idle and reports its state through CurrentState. A begin method names what to watch,
 * FollowTarget receives the time of each step, and Stop is overridden in all four. Two of them
 * also implement the quest result interfaces. The REFLECT lists name tuning values only, so
 * states, timers, targets and camera references are run-time data.
 */
#pragma once

#include "src/match/presentation/camera/tracers/TargetTracer.h"

namespace Korvex {

/// Keeps the bench camera turned toward the match ball from a base line, far or near, narrowing with the distance;
/// also the quest result views.
class TargetTracerSide final : public TargetTracer, public ICameraQuestBoard, public ICameraQuestPowerful {
public:
    // The numbers belong to this class alone: BoardResult is 3 here but 2 in
    // TargetTracerBackLongShot, so a raw int must not be carried from one to the other.
    NESTED_ENUM(State, int, Idle = 0, Normal = 1, DrivingContestResult = 2, BoardResult = 3)

    /// The node is not used: the side follow always watches the match ball.
    void BeginTraceFromSide(Ref<SceneObject> lookAt);
    void BeginTraceFromNearSide();
    void BeginTraceFromSideInternal();
    void BeginTraceDrivingContestResult() override;
    void BeginTraceBoardResult(Ref<SceneObject> lookAt, const Vector3& targetPosition) override;
    void Stop() override;
    // Changes the state and nothing else: the timer, the camera and the result fields keep their
    // values, and Stop is not called.
    void SetupIdleMode() { m_State = State::Idle; }
    void FollowTarget(float deltaTime) override;
    State CurrentState() const { return m_State; }

protected:
    void OnEnabled() override;

private:
    void UpdateSideFollow();
    void UpdateDrivingContestResult(float deltaTime);

    float m_SideFollowBaseFOV = 50;
    float m_SideFollowMinFOV = 10;
    float m_SideFollowBaseFOVDistance = 30;
    float m_SideFollowMinFOVDistance = 20;
    // The near-side set has the same four values as the side set above; by default only the base
    // angle differs, 40 against 50.
    float m_NearSideFollowBaseFOV = 40;
    float m_NearSideFollowMinFOV = 10;
    float m_NearSideFollowBaseFOVDistance = 30;
    float m_NearSideFollowMinFOVDistance = 20;
    // One more set of the same shape, starting at 0 and left out of REFLECT, so its values come
    // from code at run time and not from scene data.
    float m_CurrentSideFollowBaseFOV = 0;
    float m_CurrentSideFollowMinFOV = 0;
    float m_CurrentSideFollowBaseFOVDistance = 0;
    float m_CurrentSideFollowMinFOVDistance = 0;
    State m_State = State::Idle;
    float m_Timer = 0;
    Ref<Engine::Camera> m_Camera;
    float m_DriconResultStartFOV = 0;
    Vector3 m_DriconResultStartPosition;
    float m_DriconResultBenchMinFOV = 5;
    float m_DriconResultMarginTime = 1.75F;
    Vector3 m_BoardResultTargetPosition;
    float m_BoardResultLastFOV = 7.5F;
    float m_BoardResultFOVChangeTime = 2;

    REFLECT(TargetTracerSide, TargetTracer, m_SideFollowBaseFOV, m_SideFollowMinFOV, m_SideFollowBaseFOVDistance,
            m_SideFollowMinFOVDistance, m_NearSideFollowBaseFOV, m_NearSideFollowMinFOV,
            m_NearSideFollowBaseFOVDistance, m_NearSideFollowMinFOVDistance, m_DriconResultBenchMinFOV,
            m_DriconResultMarginTime, m_BoardResultLastFOV, m_BoardResultFOVChangeTime)
};

/// Turns the long-shot camera behind the field toward the ball, zooming by the ball's distance from the plate.
class TargetTracerBackLongShot final : public TargetTracer, public ICameraQuestBoard {
public:
    NESTED_ENUM(State, int, Idle = 0, Normal = 1, BoardResult = 2)

    void BeginTraceNormal(Ref<Engine::Body> ball);
    void BeginTraceBoardResult(Ref<SceneObject> lookAt, const Vector3& targetPosition) override;
    void Stop() override;
    // Only the state changes; m_LookAtTarget and m_Timer stay as they were.
    void SetupIdleMode() { m_State = State::Idle; }
    void FollowTarget(float deltaTime) override;
    State CurrentState() const { return m_State; }

protected:
    void OnEnabled() override;

private:
    State m_State = State::Idle;
    Ref<Engine::Body> m_LookAtTarget;
    float m_Timer = 0;
    Ref<Engine::Camera> m_Camera;
    float m_NormalMaxFOV = 30;
    float m_NormalMinFOV = 6;
    float m_NormalDistanceOnMax = 60;
    float m_NormalDistanceOnMin = 60;
    float m_BoardResultFOVChangeTime = 2;
    Vector3 m_BoardResultTargetPosition;

    REFLECT(TargetTracerBackLongShot, TargetTracer, m_NormalMaxFOV, m_NormalMinFOV, m_NormalDistanceOnMax,
            m_NormalDistanceOnMin, m_BoardResultFOVChangeTime)
};

/// Turns the camera behind the back screen toward the point 2 m above the ball's ground position.
class TargetTracerBackScreen final : public TargetTracer {
public:
    NESTED_ENUM(State, int, Idle = 0, Normal = 1)

    using TargetTracer::BeginTrace;
    // Declaring BeginTrace here would hide the base's functions of that name; the using line above
    // keeps them callable beside this one for a Body.
    void BeginTrace(Ref<Engine::Body> ball);
    void Stop() override;
    void FollowTarget(float deltaTime) override;
    State CurrentState() const { return m_State; }

private:
    void UpdateFollow(bool withPhysics);

    State m_State = State::Idle;
    float m_BaseFOV = 30;
    float m_MinFOV = 8;
    // The narrow angle goes with the larger distance here, 70 against 50, while the side tracer's
    // defaults run the other way, 20 against 30. Values cannot be copied between the two without
    // checking this.
    float m_BaseFOVDistance = 50;
    float m_MinFOVDistance = 70;
    float m_CurrentBaseFOV = 0;
    float m_CurrentMinFOV = 0;
    float m_CurrentBaseFOVDistance = 0;
    float m_CurrentMinFOVDistance = 0;
    Ref<Engine::Body> m_BallBody;
    Ref<Engine::Camera> m_Camera;

    REFLECT(TargetTracerBackScreen, TargetTracer, m_BaseFOV, m_MinFOV, m_BaseFOVDistance, m_MinFOVDistance)
};

/// Turns the pan camera at the batter's box after the ball, without moving it.
class TargetTracerPan final : public TargetTracer {
public:
    NESTED_ENUM(State, int, Idle = 0, Normal = 1)

    using TargetTracer::BeginTrace;
    // As in TargetTracerBackScreen, the using line keeps the base's BeginTrace visible beside this
    // overload.
    void BeginTrace(Ref<Engine::Body> ball);
    void Stop() override;
    void FollowTarget(float deltaTime) override;
    State CurrentState() const { return m_State; }

private:
    State m_State = State::Idle;
    Ref<Engine::Body> m_BallBody;

    // No field is listed because this tracer has no tuning values of its own, and it keeps no
    // camera or field of view either.
    REFLECT(TargetTracerPan, TargetTracer)
};

}  // namespace Korvex
