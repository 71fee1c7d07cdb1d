#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object at the end of each fixed step: a kinematic body to where it was told to go, a dynamic one under
/// gravity. Dynamic bodies are for show: each bounces as a ball that fits its collider, off colliders that have no
/// body, and pushes nothing. Setting the object's transform moves the body there at once.
class Body final : public Component {
public:
    /// Raised when a dynamic body strikes a collider, or when a kinematic body's move carries its own collider into
    /// one that has no body; the kinematic body still ends the step where it was told to go. A kinematic body looks
    /// only while somebody listens.
    Event<const CastHit&> OnCollision;

    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool kinematic) { m_IsKinematic = kinematic; }
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use) { m_UseGravity = use; }
    bool FreezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze) { m_FreezeRotation = freeze; }
    /// For late hooks and drawing, the object's transform then lies between the last two steps' poses.
    /// Fixed and frame hooks, and the body's own pose, never see that.
    bool Interpolates() const { return m_Interpolate; }
    void SetInterpolate(bool interpolate) { m_Interpolate = interpolate; }
    float Mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    /// The layers whose colliders the body meets; it passes through those of every other layer, touching nothing.
    int CollisionMask() const { return m_CollisionMask; }
    void SetCollisionMask(int mask) { m_CollisionMask = mask; }

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// These take effect at once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    /// These take effect when the current or next fixed step ends; until then reads give the old pose.
    void MovePosition(const Vector3& position) { m_NextPosition = position; }
    void MoveRotation(const Quaternion& rotation) { m_NextRotation = rotation; }

    /// Of a kinematic body, that of its last step.
    const Vector3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& velocity) { m_Velocity = velocity; }
    /// Radians a second, about world axes.
    const Vector3& AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(const Vector3& velocity) { m_AngularVelocity = velocity; }
    /// Pushes for one fixed step.
    void AddForce(const Vector3& force);
    /// Pushes for one fixed step and spins the body about its centre as a unit sphere would be spun by a push at
    /// that world point.
    void AddForceAtPosition(const Vector3& force, const Vector3& point);
    /// Pushes for one fixed step away from `center`, by `force` at the centre falling off linearly to nothing at
    /// `radius`; a body beyond the radius is left alone, and a radius of 0 means no fall-off and no limit. A body at
    /// the centre itself is pushed up.
    void AddExplosionForce(float force, const Vector3& center, float radius);

private:
    friend class PhysicsWorld;

    /// The last move of the position or rotation, in world space, and the local value that was shown for it. When
    /// the object's local value is another, somebody else has set it and the move is forgotten.
    template <class T>
    struct Move {
        T from;
        T to;
        T localTo;
        T localShown;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void Step(float seconds);
    /// Sets the next pose of a dynamic body, and gives what it struck on the way.
    std::optional<CastHit> Fly(float seconds);
    /// What a kinematic body's own collider meets on the way to its next position.
    std::optional<CastHit> Sweep() const;
    void ShowBetweenSteps(float fraction);
    void ShowTruePose();
    bool PositionIsShown() const;
    bool RotationIsShown() const;

    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    bool m_FreezeRotation = false;
    bool m_Interpolate = false;
    float m_Mass = 1.0f;
    int m_CollisionMask = Physics::AllLayers;
    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    std::optional<Vector3> m_NextPosition;
    std::optional<Quaternion> m_NextRotation;
    std::optional<Move<Vector3>> m_PositionMove;
    std::optional<Move<Quaternion>> m_RotationMove;

    REFLECT(Body, Component, m_IsKinematic, m_UseGravity, m_FreezeRotation, m_Interpolate, m_Mass, m_CollisionMask)
};

}  // namespace Engine
