#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// A rotation. Angles are degrees: a positive yaw turns +z toward +x and a positive pitch looks down.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion Identity;

    ENGINE_INLINE constexpr Quaternion() = default;
    ENGINE_INLINE constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Applies z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Identity for a zero axis.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// Identity for a zero direction.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up);
    /// The shortest turn between two directions; identity when either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    /// From the images of the three axes, which must be orthonormal.
    static Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);

    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static float Angle(const Quaternion& a, const Quaternion& b);
    ENGINE_INLINE static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    /// Each in [0, 360).
    Vector3 EulerAngles() const;
    ENGINE_INLINE constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// Identity for a zero quaternion.
    Quaternion Normalized() const;

    /// Applies `b` first.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        const float tx = 2.0f * (q.y * v.z - q.z * v.y);
        const float ty = 2.0f * (q.z * v.x - q.x * v.z);
        const float tz = 2.0f * (q.x * v.y - q.y * v.x);
        return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
                v.z + q.w * tz + (q.x * ty - q.y * tx)};
    }
    constexpr Quaternion& operator*=(const Quaternion& q) { return *this = *this * q; }
    /// The same rotation within about 0.16 degrees; see Equals for an exact test.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Math::Abs(Dot(a, b)) > 0.999999f;
    }
    ENGINE_INLINE constexpr bool Equals(const Quaternion& q) const {
        return x == q.x && y == q.y && z == q.z && w == q.w;
    }
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

}  // namespace Engine
