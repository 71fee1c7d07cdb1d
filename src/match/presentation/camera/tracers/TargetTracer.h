#pragma once

#include "src/Prelude.h"

namespace Engine {
class Body;
class Camera;
}  // namespace Engine

namespace Korvex {

NAMED_ENUM(BatterOrPitcher, int, Neither = 0, Batter = 1, Pitcher = 2)

/// A quest camera work's board result view, started without knowing the tracer's class.
class ICameraQuestBoard {
public:
    virtual ~ICameraQuestBoard() = default;
    virtual void BeginTraceBoardResult(Ref<SceneObject> lookAt, const Vector3& targetPosition) = 0;
};

/// A quest camera work's driving-contest result view.
class ICameraQuestPowerful {
public:
    virtual ~ICameraQuestPowerful() = default;
    virtual void BeginTraceDrivingContestResult() = 0;
};

/// Moves and turns a match camera's object, and often changes its field of view, so that the camera follows
/// something during a play. It works on the fixed step while tracing and enabled, and applies its poses through the
/// object's kinematic body, so the drawn camera moves smoothly between steps. It owns nothing it points to.
class TargetTracer : public Component {
public:
    void SetTarget(Ref<SceneObject> target) { m_Target = std::move(target); }

    virtual void OnStart() {}
    /// Ends the trace; subclasses first return their state to idle.
    virtual void Stop();
    virtual void ResetParam() { m_Target = nullptr; }
    virtual void OnUpdate() {}
    /// What the engine runs on each fixed step.
    virtual void FixedStepHandler();
    virtual void BeginTrace(Ref<SceneObject> target);
    /// Disables the component; the trace flags stay.
    virtual void EndTrace();
    /// One smoothing step toward the target.
    virtual void FollowTarget(float deltaTime);
    /// Hides the catcher and the home-plate umpire when they stand within a metre of the camera.
    virtual void ProcDefenseVisible();

    void BeginTraceInternal(Ref<SceneObject> target, BatterOrPitcher watchType, bool warp, bool lookAt);
    void BeginTraceInternal(const Vector3& startPosition, Ref<SceneObject> target, BatterOrPitcher watchType, bool warp,
                            bool lookAt);
    void ForceFollowTarget(int frames);
    void WatchTarget(const Vector3& point);
    void WarpWatchTarget(const Vector3& point) { WatchTarget(point); }
    Vector3 GetPivotOffset() const;
    void UpdateHandly();

    bool IsTrace() const { return m_IsTrace; }
    /// Ends the trace for good until the next begin, as when the body touches a collider.
    void OnBodyContact();

    // Rules that several tracers share.

    /// From the base field of view to the minimum one as `distance` goes from the base distance on over the minimum
    /// distance (the divisor is the minimum distance itself).
    static float DistanceZoom(float distance, float baseFov, float minFov, float baseDistance, float minDistance);
    /// value + (target - value) * speed * the current step time.
    static float DampedApproach(float value, float target, float speed);
    static Vector3 DampedApproach(const Vector3& value, const Vector3& target, float speed);
    /// Euler angles come in [0, 360); this brings one into (-180, 180].
    static float WrapAngle(float angle) { return angle > 180 ? angle - 360 : angle; }

    Vector3 Offset;
    Vector3 m_PivotOffset;
    bool FreezePosX = false;
    bool FreezePosY = false;
    bool FreezePosZ = false;
    bool FreezeRotX = false;
    bool FreezeRotY = false;
    bool FreezeRotZ = false;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnFixedStep() override { FixedStepHandler(); }
    void OnDisabled() override { EndTrace(); }

    // Through the body when there is one, so that the move takes effect after the step.
    Vector3 BodyPosition() const;
    Quaternion BodyRotation() const;
    void PhysicsMove(const Vector3& position);
    void PhysicsRotate(const Quaternion& rotation);
    Ref<Engine::Camera> OwnCamera() const;
    Ref<SceneObject> HomeBase() const;
    /// Takes the object's body, and listens for its contacts with the scene's colliders.
    void TakeBody();
    /// The board result view of the quest camera works, shared by its three implementers.
    void BeginBoardResult(const Vector3& targetPosition, float& timer, Vector3& storedTarget);
    void StepBoardResult(float deltaTime, float& timer, const Vector3& targetPosition, float lastFov, float changeTime,
                         const Ref<Engine::Camera>& camera, bool fromBody);

    bool m_IsTrace = false;
    bool m_Handly = false;
    bool m_Warp = false;
    bool m_isLookAt = false;
    bool m_isMove = false;
    Ref<Engine::Body> m_Rigidbody;
    Ref<SceneObject> m_Target;
    float m_MinHeight = 10;
    Vector3 m_BasePosition;
    BatterOrPitcher m_WatchType = BatterOrPitcher::Neither;
    bool m_FollowVelocity = false;
    float m_MoveSpeed = 3;
    bool m_FollowTilt = true;
    float m_RollSpeed = 0.2F;
    float m_TurnSpeed = 1;
    Vector3 m_RollUp = Vector3::Up;

    REFLECT(TargetTracer, Component, m_Handly, m_Warp, m_isLookAt, m_isMove, Offset, m_PivotOffset, m_MinHeight,
            FreezePosX, FreezePosY, FreezePosZ, FreezeRotX, FreezeRotY, FreezeRotZ, m_MoveSpeed, m_TurnSpeed)
};

}  // namespace Korvex
