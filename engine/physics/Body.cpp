/*
 * Moves a body once per fixed step and, between steps, shows its object at a blend of the last two
 * poses. A step first settles where the body ends: a kinematic one goes to the pose it was given,
 * a dynamic one flies as a ball and bounces, and both leave the result in the pending position and
 * rotation. The step then writes these to the object, remembers the move if it interpolates, and
 * raises the collision last. Reads of the pose go through the remembered move, so a blended
 * transform isn't mistaken for the real one.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// When this many contacts are used up, whatever time the step has left is dropped, so a ball
// wedged in a corner can't loop for long.
constexpr int kMaxContactsPerStep = 4;
/// A body that meets a surface more slowly than this (m/s) settles on it, and raises no collision.
constexpr float kSettlingSpeed = 1.0f;

// Leaving out colliders that have a body also leaves out the moving body's own, which its sweep
// would otherwise meet at the start.
bool IsObstacle(const Collider& collider) {
    return !collider.IsTrigger() && !collider.GetComponent<Body>();
}

float MeanOf(const Collider& a, const Collider& b, float PhysicsMaterial::* property) {
    const auto of = [&](const Collider& collider) {
        return collider.SharedMaterial() ? *collider.SharedMaterial().*property : PhysicsMaterial().*property;
    };
    return (of(a) + of(b)) * 0.5f;
}

}  // namespace

REGISTER(Body)

void Body::OnEnabled() {
    PhysicsWorld::Get().bodies.Add(*this);
}

void Body::OnDisabled() {
    PhysicsWorld::Get().bodies.Remove(*this);
    // Must come before the resets, since it reads the moves to put the object back at the end of
    // its last step.
    ShowTruePose();
    m_PositionMove.reset();
    m_RotationMove.reset();
    m_NextPosition.reset();
    m_NextRotation.reset();
}

// Compares local values, so a parent that moves doesn't count as somebody else setting this
// object's position.
bool Body::PositionIsShown() const {
    return m_PositionMove && Object().LocalPosition().Equals(m_PositionMove->localShown);
}

bool Body::RotationIsShown() const {
    return m_RotationMove && Object().LocalRotation().Equals(m_RotationMove->localShown);
}

Vector3 Body::Position() const {
    return PositionIsShown() ? m_PositionMove->to : Object().Position();
}

Quaternion Body::Rotation() const {
    return RotationIsShown() ? m_RotationMove->to : Object().Rotation();
}

// Drops a pending `MovePosition` too, or the next step would carry the body away from here again.
void Body::SetPosition(const Vector3& position) {
    m_PositionMove.reset();
    m_NextPosition.reset();
    Object().SetPosition(position);
}

void Body::SetRotation(const Quaternion& rotation) {
    m_RotationMove.reset();
    m_NextRotation.reset();
    Object().SetRotation(rotation);
}

// With a mass of 2 and a step of 0.02 s, a force of 10 adds 0.1 m/s. A kinematic body is left out
// because its step derives the velocity from its move.
void Body::AddForce(const Vector3& force) {
    if (!m_IsKinematic && m_Mass > 0.0f) {
        m_Velocity += force * (Time::FixedDelta() / m_Mass);
    }
}

void Body::AddForceAtPosition(const Vector3& force, const Vector3& point) {
    if (!m_IsKinematic && m_Mass > 0.0f) {
        AddForce(force);
        m_AngularVelocity += Vector3::Cross(point - Position(), force) * (Time::FixedDelta() / m_Mass);
    }
}

void Body::AddExplosionForce(float force, const Vector3& center, float radius) {
    const Vector3 offset = Position() - center;
    const float distance = offset.Length();
    if (radius > 0.0f && distance > radius) return;
    // At distance 4 of radius 10 the body gets 0.6 of the force.
    const float scale = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const Vector3 direction = distance > 1e-5f ? offset / distance : Vector3::Up;
    AddForce(direction * (force * scale));
}

void Body::Step(float seconds) {
    // With the moves forgotten, the object's transform is the start of this step, so it must
    // already show the true pose and not a blend.
    m_PositionMove.reset();
    m_RotationMove.reset();
    if (m_IsKinematic) {
        // A move of 0.1 m in a step of 0.02 s reads as 5 m/s; without a pending move the body
        // stands still.
        m_Velocity = m_NextPosition ? (*m_NextPosition - Object().Position()) / seconds : Vector3::Zero;
    }
    // Runs before the object is moved, because both sweeps start from its present place. `Fly`
    // fills in the next position, so the code below serves both kinds of body.
    const std::optional<CastHit> struck = m_IsKinematic ? Sweep() : Fly(seconds);

    if (m_NextPosition) {
        const Vector3 from = Object().Position();
        Object().SetPosition(*m_NextPosition);
        if (m_Interpolate) {
            m_PositionMove = {from, *m_NextPosition, Object().LocalPosition(), Object().LocalPosition()};
        }
        // Cleared before the event goes out, so a `MovePosition` made by a listener is kept for
        // the next step.
        m_NextPosition.reset();
    }
    if (m_NextRotation) {
        const Quaternion from = Object().Rotation();
        Object().SetRotation(*m_NextRotation);
        if (m_Interpolate) {
            m_RotationMove = {from, *m_NextRotation, Object().LocalRotation(), Object().LocalRotation()};
        }
        m_NextRotation.reset();
    }
    if (struck) {
        OnCollision.Raise(*struck);
    }
}

std::optional<CastHit> Body::Fly(float seconds) {
    const PhysicsWorld& world = PhysicsWorld::Get();
    if (m_UseGravity) {
        m_Velocity += world.gravity * seconds;
    }
    if (!m_FreezeRotation && m_AngularVelocity != Vector3::Zero) {
        const float degrees = m_AngularVelocity.Length() * seconds * Math::Rad2Deg;
        // The turn is multiplied from the left because the spin is about world axes. It builds on
        // a pending `MoveRotation` if there is one.
        m_NextRotation =
            Quaternion::AngleAxis(degrees, m_AngularVelocity) * m_NextRotation.value_or(Object().Rotation());
    }

    // A pending `MovePosition` is where the flight begins; the jump to it isn't swept.
    Vector3 position = m_NextPosition.value_or(Object().Position());
    std::optional<CastHit> struck;
    const Ref<Collider> own = GetComponent<Collider>();
    if (!own || !own->IsActiveAndEnabled() || own->IsTrigger()) {
        m_NextPosition = position + m_Velocity * seconds;
        return struck;
    }
    const Bounds bounds = own->GetBounds();
    const Vector3 toCenter = bounds.center - Object().Position();
    // A box with half sizes 1, 0.5 and 2 flies as a ball of radius 0.5, so its longer sides may
    // reach into a surface.
    const float radius = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    for (int contact = 0; contact < kMaxContactsPerStep; ++contact) {
        const float speed = m_Velocity.Length();
        const auto sweep = PhysicsWorld::MakeSweep(position + toCenter, radius, m_Velocity, speed * seconds);
        const auto hit = sweep ? world.CastFirst(*sweep, m_CollisionMask, IsObstacle) : std::nullopt;
        if (!hit) {
            position += m_Velocity * seconds;
            break;
        }
        position += sweep->direction * hit->distance;
        // At 10 m/s a hit after 0.1 m uses up 0.01 s; the next pass flies the rest with the new
        // velocity.
        seconds -= hit->distance / speed;

        const float impact = -Vector3::Dot(m_Velocity, hit->normal);
        const bool bounces = impact > kSettlingSpeed;
        const float rebound = bounces ? impact * MeanOf(*own, *hit->collider, &PhysicsMaterial::bounciness) : 0.0f;
        const float braking = impact * MeanOf(*own, *hit->collider, &PhysicsMaterial::dynamicFriction);
        // The part along the surface loses speed to friction, never past zero, and the rebound is
        // added after it. Velocity (3, -4, 0) on flat ground has impact 4; with friction and
        // bounciness 0.5 it becomes (1, 2, 0).
        m_Velocity =
            Vector3::MoveTowards(m_Velocity + hit->normal * impact, Vector3::Zero, braking) + hit->normal * rebound;
        // The spin of a ball rolling along the surface without slipping; the next step turns the
        // body by it.
        m_AngularVelocity = radius > 0.0f ? Vector3::Cross(hit->normal, m_Velocity) / radius : Vector3::Zero;
        // Only the first real bounce of a step is reported.
        if (bounces && !struck) {
            struck = hit;
        }
    }
    m_NextPosition = position;
    return struck;
}

std::optional<CastHit> Body::Sweep() const {
    if (!m_NextPosition) {
        return std::nullopt;
    }
    // Only a listener makes the sweep worth its cost, or the search for the collider.
    if (OnCollision.IsEmpty()) {
        return std::nullopt;
    }
    const Ref<Collider> own = GetComponent<Collider>();
    if (!own || !own->IsActiveAndEnabled() || own->IsTrigger()) {
        return std::nullopt;
    }
    const Bounds bounds = own->GetBounds();
    const float radius = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    const Vector3 move = *m_NextPosition - Object().Position();
    const auto sweep = PhysicsWorld::MakeSweep(bounds.center, radius, move, move.Length());
    return sweep ? PhysicsWorld::Get().CastFirst(*sweep, m_CollisionMask, IsObstacle) : std::nullopt;
}

void Body::ShowBetweenSteps(float fraction) {
    if (PositionIsShown()) {
        Object().SetPosition(Vector3::Lerp(m_PositionMove->from, m_PositionMove->to, fraction));
        // Read back from the object rather than computed, since this is the value
        // `PositionIsShown` later compares with.
        m_PositionMove->localShown = Object().LocalPosition();
    }
    if (RotationIsShown()) {
        Object().SetRotation(Quaternion::Slerp(m_RotationMove->from, m_RotationMove->to, fraction));
        m_RotationMove->localShown = Object().LocalRotation();
    }
}

void Body::ShowTruePose() {
    if (PositionIsShown()) {
        // Updating `localShown` along with the object keeps the move recognised, so a later
        // `ShowBetweenSteps` can blend again.
        Object().SetLocalPosition(m_PositionMove->localShown = m_PositionMove->localTo);
    }
    if (RotationIsShown()) {
        Object().SetLocalRotation(m_RotationMove->localShown = m_RotationMove->localTo);
    }
}

}  // namespace Engine
