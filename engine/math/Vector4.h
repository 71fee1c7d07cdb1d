/*
 * Provides four-component float arithmetic in which w is treated like the other three components.
 * Length, dot product, equality and blending all include it, and nothing here performs a
 * perspective divide. Everything is defined in the header, and the operations without a square
 * root can run in constant expressions.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// Four floats: a homogeneous point or a shader parameter.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Defined below the struct, where the type is complete.
    static const Vector4 Zero, One;

    ENGINE_INLINE constexpr Vector4() = default;
    ENGINE_INLINE constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Explicit, so a Vector3 never gains a w unnoticed. In homogeneous coordinates the default 0
    // marks a direction; pass 1 for a point.
    constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // There is no range check: every index other than 0, 1 and 2 gives w.
    ENGINE_INLINE constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    ENGINE_INLINE constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    ENGINE_INLINE constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    ENGINE_INLINE friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    ENGINE_INLINE friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    ENGINE_INLINE friend constexpr Vector4 operator*(const Vector4& v, float s) {
        return {v.x * s, v.y * s, v.z * s, v.w * s};
    }
    ENGINE_INLINE friend constexpr Vector4 operator*(float s, const Vector4& v) {
        return {v.x * s, v.y * s, v.z * s, v.w * s};
    }
    ENGINE_INLINE friend constexpr Vector4 operator/(const Vector4& v, float s) {
        // Divides w too, and a zero divisor gives infinities or NaN.
        return {v.x / s, v.y / s, v.z / s, v.w / s};
    }
    ENGINE_INLINE constexpr Vector4& operator+=(const Vector4& v) { return *this = *this + v; }
    ENGINE_INLINE constexpr Vector4& operator-=(const Vector4& v) { return *this = *this - v; }
    ENGINE_INLINE constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    ENGINE_INLINE constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    /// Equal within 1e-5; see Equals for an exact test.
    ENGINE_INLINE friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // A difference in w alone is enough to make two vectors unequal. The tolerance is squared
        // to match the squared distance.
        return (a - b).SqrLength() < Math::VectorEpsilon * Math::VectorEpsilon;
    }
    ENGINE_INLINE constexpr bool Equals(const Vector4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }

    // Counts w: (0, 3, 0, 4) has a squared length of 25 and a length of 5.
    ENGINE_INLINE constexpr float SqrLength() const { return x * x + y * y + z * z + w * w; }
    ENGINE_INLINE float Length() const { return Math::Sqrt(SqrLength()); }
    /// Zero for a vector no longer than 1e-5.
    Vector4 Normalized() const {
        const float length = Length();
        // Scales w along with the rest, so the result is a unit vector in four dimensions and its
        // XYZ part is usually shorter than 1.
        return length > Math::VectorEpsilon ? *this / length : Vector4();
    }
    void Normalize() { *this = Normalized(); }

    ENGINE_INLINE static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    ENGINE_INLINE static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        // Multiplies component by component, as when tinting one color with another.
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    ENGINE_INLINE static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Length(); }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // Does not limit t, so values outside 0 to 1 run past the endpoints: from 0 to 10 with t =
        // -0.5 gives -5.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        // Each component is chosen on its own, so the result can mix both inputs.
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z), Math::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z), Math::Max(a.w, b.w)};
    }
};

// Constant-initialized, so usable from other static initializers. One includes w = 1.
inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

}  // namespace Engine
