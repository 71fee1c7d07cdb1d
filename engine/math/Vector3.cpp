/*
 * Implements the angle, projection and motion operations of Vector3. Turning goes through
 * TurnDirection, which rotates a unit vector with a quaternion while the callers handle length
 * separately. Zero-length input is caught before a direction is needed, since it has none.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

/// The direction of `from`, turned toward `to` by some degrees.
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float degrees) {
    const Vector3 direction = from.Normalized();
    // The cross product of unit vectors is as long as the sine of their angle, so it vanishes for
    // parallel and for opposite directions. Any perpendicular axis then serves, which means a half
    // turn takes an arbitrary side.
    const Vector3 axis = Vector3::Cross(direction, to.Normalized());
    return Quaternion::AngleAxis(degrees, axis == Vector3::Zero ? Vector3::Perpendicular(direction) : axis) * direction;
}

}  // namespace

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float lengths = Math::Sqrt(from.SqrLength() * to.SqrLength());
    // Rounding can push the cosine just past 1, where the arc cosine is undefined, hence the
    // clamp.
    return lengths < 1e-15f ? 0.0f : Math::Acos(Math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Needs a unit normal: (1, -1, 0) against Up gives (1, 1, 0).
    return -2.0f * Dot(normal, direction) * normal + direction;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onto) {
    const float sqrLength = onto.SqrLength();
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) gives
    // (3, 0, 0).
    return sqrLength < Math::Epsilon ? Zero : onto * Dot(v, onto) / sqrLength;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Perpendicular(const Vector3& v) {
    const Vector3 direction = v.Normalized();
    // A helper almost parallel to the direction would leave nearly nothing after the projection,
    // so steep directions use Right instead.
    const Vector3 helper = Math::Abs(direction.y) < 0.9f ? Up : Right;
    return ProjectOnPlane(helper, direction).Normalized();
}

Vector3 Vector3::ClampLength(const Vector3& v, float maxLength) {
    return v.SqrLength() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.Length();
    // Landing on the target prevents overshoot, and the zero test avoids 0 / 0 when maxDistance is
    // negative.
    return distance <= maxDistance || distance == 0.0f ? target : current + delta / distance * maxDistance;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLengthDelta) {
    if (current == Zero || target == Zero) {
        return MoveTowards(current, target, maxLengthDelta);
    }
    // Capped at the full angle, so the turn stops at the target.
    const float degrees = Math::Min(maxRadians * Math::Rad2Deg, Angle(current, target));
    return TurnDirection(current, target, degrees) *
           Math::MoveTowards(current.Length(), target.Length(), maxLengthDelta);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Math::Clamp01(t);
    if (a == Zero || b == Zero) {
        return Lerp(a, b, t);
    }
    return TurnDirection(a, b, Angle(a, b) * t) * Math::Lerp(a.Length(), b.Length(), t);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps the next division finite for a zero smoothTime.
    smoothTime = Math::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
    // Limiting the distance to the target is what bounds the speed; `current - offset` below is
    // the correspondingly nearer target.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const Vector3 result = current - offset + (offset + push) * decay;
    // A positive dot product means the result has passed the target, so it settles there at rest.
    if (Dot(target - current, result - target) > 0.0f) {
        velocity = Zero;
        return target;
    }
    return result;
}

}  // namespace Engine
