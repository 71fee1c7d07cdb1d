/*
 * Provides two-component float arithmetic, mostly inline and usable in constant expressions.
 * Operations that need a square root are not constexpr, and the longer ones are only declared here
 * and run through Vector3. Lengths, normalizing and == build on SqrLength, with one shared
 * tolerance deciding what counts as zero or equal.
 */
#pragma once

#include "engine/math/MathFunctions.h"

namespace Engine {

/// A point or direction in a plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Vector2 Zero, One, Up, Down, Left, Right;

    ENGINE_INLINE constexpr Vector2() = default;
    ENGINE_INLINE constexpr Vector2(float x, float y) : x(x), y(y) {}

    // No range check: 0 gives x and every other index gives y.
    ENGINE_INLINE constexpr float& operator[](int i) { return i == 0 ? x : y; }
    ENGINE_INLINE constexpr float operator[](int i) const { return i == 0 ? x : y; }
    ENGINE_INLINE constexpr Vector2 operator-() const { return {-x, -y}; }
    ENGINE_INLINE friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
        return {a.x + b.x, a.y + b.y};
    }
    ENGINE_INLINE friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
        return {a.x - b.x, a.y - b.y};
    }
    ENGINE_INLINE friend constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
    ENGINE_INLINE friend constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
    // A zero divisor is not caught and yields infinities or NaN.
    ENGINE_INLINE friend constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
    ENGINE_INLINE constexpr Vector2& operator+=(const Vector2& v) { return *this = *this + v; }
    ENGINE_INLINE constexpr Vector2& operator-=(const Vector2& v) { return *this = *this - v; }
    ENGINE_INLINE constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    ENGINE_INLINE constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Equal within 1e-5; see Equals for an exact test.
    ENGINE_INLINE friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        // Squares the tolerance instead of taking a root. The relation is not transitive: x values
        // 0, 0.8e-5 and 1.6e-5 are equal as neighbors, but the first and last differ. A NaN
        // component makes the result false, even against itself.
        return (a - b).SqrLength() < Math::VectorEpsilon * Math::VectorEpsilon;
    }
    ENGINE_INLINE constexpr bool Equals(const Vector2& v) const { return x == v.x && y == v.y; }

    ENGINE_INLINE constexpr float SqrLength() const { return x * x + y * y; }
    ENGINE_INLINE float Length() const { return Math::Sqrt(SqrLength()); }
    /// Zero for a vector no longer than 1e-5.
    Vector2 Normalized() const {
        const float length = Length();
        // The cutoff keeps a tiny length from being divided by, so callers must expect a zero
        // vector here as well as a unit one.
        return length > Math::VectorEpsilon ? *this / length : Vector2();
    }
    void Normalize() { *this = Normalized(); }

    ENGINE_INLINE static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    ENGINE_INLINE static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    ENGINE_INLINE static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Length(); }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        // A t outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Math::Clamp01(t));
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)};
    }
    /// Unsigned, in degrees; 0 when either is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampLength(const Vector2& v, float maxLength);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    // The velocity is state that the caller keeps: pass the same variable on each step, as the
    // call both reads and rewrites it.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

// Constant-initialized, so other static initializers can use these values whatever their order.
inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Right{1, 0};

}  // namespace Engine
