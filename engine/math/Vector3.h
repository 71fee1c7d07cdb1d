/*
 * Provides three-component float arithmetic that also serves as the shared implementation for
 * Vector2. A Vector2 converts to it implicitly with z = 0, and the way back has to be written out.
 * Simple operations are inline, while those that need angles, roots or rotation are mostly defined
 * out of line. Angles are returned in degrees, but RotateTowards takes its limit in radians.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// A point or direction in space: left-handed, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Defined after the struct, once the type is complete.
    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    ENGINE_INLINE constexpr Vector3() = default;
    ENGINE_INLINE constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected; the Vector2 functions that
    // forward to this type depend on it.
    ENGINE_INLINE constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}

    // Explicit because it loses z. If both directions were implicit, adding a Vector2 to a Vector3
    // would be ambiguous.
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }
    // The z value lands in the result's y: (1, 2, 3) gives (1, 3).
    constexpr Vector2 XZ() const { return {x, z}; }
    // Returns a changed copy and leaves this vector as it was; the same holds for WithY and WithZ.
    ENGINE_INLINE constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    ENGINE_INLINE constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    ENGINE_INLINE constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    // No range check: anything other than 0 or 1 gives z.
    ENGINE_INLINE constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    ENGINE_INLINE constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    ENGINE_INLINE constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    ENGINE_INLINE friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    ENGINE_INLINE friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    ENGINE_INLINE friend constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    ENGINE_INLINE friend constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
    // The divisor is not tested, so zero gives infinities or NaN.
    ENGINE_INLINE friend constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    ENGINE_INLINE constexpr Vector3& operator+=(const Vector3& v) { return *this = *this + v; }
    ENGINE_INLINE constexpr Vector3& operator-=(const Vector3& v) { return *this = *this - v; }
    ENGINE_INLINE constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    ENGINE_INLINE constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    /// Equal within 1e-5; see Equals for an exact test.
    ENGINE_INLINE friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        // Compares squared distance with squared tolerance, which saves a root. Vectors that are
        // each equal to a third may still differ from one another, so this does not suit hashing
        // or grouping.
        return (a - b).SqrLength() < Math::VectorEpsilon * Math::VectorEpsilon;
    }
    ENGINE_INLINE constexpr bool Equals(const Vector3& v) const { return x == v.x && y == v.y && z == v.z; }

    // Enough for comparing lengths, since squaring keeps their order, and cheaper than Length.
    ENGINE_INLINE constexpr float SqrLength() const { return x * x + y * y + z * z; }
    ENGINE_INLINE float Length() const { return Math::Sqrt(SqrLength()); }
    /// Zero for a vector no longer than 1e-5.
    Vector3 Normalized() const {
        const float length = Length();
        // Short vectors become zero instead of being scaled up from rounding noise, so the result
        // is not certain to have length 1.
        return length > Math::VectorEpsilon ? *this / length : Vector3();
    }
    void Normalize() { *this = Normalized(); }

    ENGINE_INLINE static constexpr float Dot(const Vector3& a, const Vector3& b) {
        // For unit vectors this is the cosine of their angle; it is negative once they are more
        // than 90 degrees apart.
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    ENGINE_INLINE static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    ENGINE_INLINE static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // At t = 1 this computes a + (b - a), which rounding can leave slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        // Limits t to 0 to 1, so the result stays between the inputs.
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // Taken per component, as for the corners of a bounding box: (1, 5, 0) and (3, 2, 4) give
        // (1, 2, 0).
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    ENGINE_INLINE static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping the arguments flips the sign: Right with Up gives Forward, Up with Right gives
        // Back. Parallel inputs give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Unsigned, in degrees; 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // The axis only supplies the sign, by which side of it the cross product falls on; it does not
    // have to be perpendicular to the inputs or of unit length.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static Vector3 Project(const Vector3& v, const Vector3& onto);
    // A normal too short to project onto leaves the vector unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    /// Some unit vector at a right angle to `v`.
    static Vector3 Perpendicular(const Vector3& v);
    static Vector3 ClampLength(const Vector3& v, float maxLength);
    // Never passes the target; a negative distance moves away from it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    // Direction and length have separate limits. If either vector is zero there is no direction to
    // turn, so it moves in a straight line and ignores maxRadians.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLengthDelta);
    /// Turns the direction and blends the length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // The caller keeps the velocity between steps, usually starting from zero. A deltaTime of 0
    // leaves position and velocity as they are, apart from rounding.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

}  // namespace Engine
