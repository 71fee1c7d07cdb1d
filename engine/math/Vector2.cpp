/*
 * Runs the longer plane operations through their Vector3 versions: each vector is widened with z =
 * 0 and the result's z is dropped.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"

namespace Engine {

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return Vector3::Angle(from, to);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // Forward is (0, 0, 1), so the cross product's z decides the sign: Right to Up gives +90.
    return Vector3::SignedAngle(from, to, Vector3::Forward);
}

Vector2 Vector2::ClampLength(const Vector2& v, float maxLength) {
    return Vector3::ClampLength(v, maxLength).XY();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    return Vector3::MoveTowards(current, target, maxDistance).XY();
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The 3D call updates this copy, which is then written back to the caller's velocity.
    Vector3 spring = velocity;
    const Vector3 result = Vector3::SmoothDamp(current, target, spring, smoothTime, maxSpeed, deltaTime);
    velocity = spring.XY();
    return result.XY();
}

}  // namespace Engine
