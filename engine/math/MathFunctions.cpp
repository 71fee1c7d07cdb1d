/*
 * Steps, wraps and blends scalars and angles: PingPong and DeltaAngle build on Repeat, LerpAngle
 * on DeltaAngle, and SmoothDamp runs the Vector3 version along x alone.
 */
#include "engine/math/MathFunctions.h"

#include "engine/math/Vector3.h"

namespace Engine::Math {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Floor rounds down, so -30 over a length of 360 wraps to 330. The clamp catches rounding that
    // lands just outside the range.
    return length == 0.0f ? 0.0f : Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    return length - Abs(Repeat(t, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, the raw -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 spring(velocity, 0, 0);
    const Vector3 result =
        Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, spring, smoothTime, maxSpeed, deltaTime);
    velocity = spring.x;
    return result.x;
}

}  // namespace Engine::Math
