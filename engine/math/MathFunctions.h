#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/base/Inline.h"

/// Single-precision scalar maths. Trigonometry is in radians; functions named "...Angle" take degrees.
namespace Engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;
inline constexpr float MaxFloat = std::numeric_limits<float>::max();
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
/// Vectors closer than this are equal; one no longer than this has no direction.
inline constexpr float VectorEpsilon = 1e-5f;

ENGINE_INLINE float Sqrt(float v) {
    return __builtin_sqrtf(v);
}
ENGINE_INLINE float Sin(float v) {
    return __builtin_sinf(v);
}
ENGINE_INLINE float Cos(float v) {
    return __builtin_cosf(v);
}
ENGINE_INLINE float Tan(float v) {
    return __builtin_tanf(v);
}
ENGINE_INLINE float Asin(float v) {
    return __builtin_asinf(v);
}
ENGINE_INLINE float Acos(float v) {
    return __builtin_acosf(v);
}
ENGINE_INLINE float Atan(float v) {
    return __builtin_atanf(v);
}
ENGINE_INLINE float Atan2(float y, float x) {
    return __builtin_atan2f(y, x);
}
ENGINE_INLINE float Pow(float base, float exponent) {
    return __builtin_powf(base, exponent);
}
ENGINE_INLINE float Exp(float v) {
    return __builtin_expf(v);
}
ENGINE_INLINE float Log(float v) {
    return __builtin_logf(v);
}
ENGINE_INLINE float Log10(float v) {
    return __builtin_log10f(v);
}
ENGINE_INLINE float Floor(float v) {
    return __builtin_floorf(v);
}
ENGINE_INLINE float Ceil(float v) {
    return __builtin_ceilf(v);
}
/// Halves go to the even neighbour.
ENGINE_INLINE float Round(float v) {
    return __builtin_rintf(v);
}
ENGINE_INLINE constexpr bool IsNaN(float v) {
    return __builtin_isnan(v);
}
ENGINE_INLINE constexpr bool IsFinite(float v) {
    return __builtin_isfinite(v);
}

template <class T>
ENGINE_INLINE constexpr T Abs(T v) {
    return v < 0 ? -v : v;
}
template <class A, class B>
ENGINE_INLINE constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a < b ? a : b;
}
template <class A, class B>
ENGINE_INLINE constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a > b ? a : b;
}

/// The lower limit is tested first, so crossed limits are harmless.
template <class T>
ENGINE_INLINE constexpr T Clamp(T v, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return v < min ? min : v > max ? max : v;
}
ENGINE_INLINE constexpr float Clamp01(float v) {
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}
/// +1 for zero.
ENGINE_INLINE constexpr float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

/// Truncates. NaN gives 0 and values out of range give the nearest limit.
ENGINE_INLINE constexpr int ToInt(double v) {
    return __builtin_isnan(v) ? 0 : v >= INT32_MAX ? INT32_MAX : v <= INT32_MIN ? INT32_MIN : static_cast<int>(v);
}
/// As ToInt, for 64 bits.
constexpr int64_t ToInt64(double v) {
    return __builtin_isnan(v) ? 0 : v >= 0x1p63 ? INT64_MAX : v <= -0x1p63 ? INT64_MIN : static_cast<int64_t>(v);
}
ENGINE_INLINE int RoundToInt(float v) {
    return ToInt(Round(v));
}
ENGINE_INLINE int FloorToInt(float v) {
    return ToInt(Floor(v));
}
ENGINE_INLINE int CeilToInt(float v) {
    return ToInt(Ceil(v));
}

ENGINE_INLINE constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
ENGINE_INLINE constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where `v` lies between `a` and `b`, in [0, 1]; 0 when they are equal.
ENGINE_INLINE constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps `t` into [0, length].
float Repeat(float t, float length);
float PingPong(float t, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
/// One step of a critically damped spring that never overshoots. `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Engine::Math
