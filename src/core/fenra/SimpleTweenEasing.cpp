// The easing functions of SimpleTween.

#include <algorithm>
#include <cmath>

#include "src/core/fenra/SimpleTween.h"

namespace Fenra {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBackOvershoot = 1.70158f;
// One more than the overshoot, so the cubic in the back curves ends at 1.
constexpr float kBackSlope = 2.70158f;
// 1.525 times kBackOvershoot. Each half covers half the distance, and this keeps its dip near a
// tenth of the whole.
constexpr float kInOutBackOvershoot = 2.5949094f;
constexpr float kInOutBackSlope = 3.5949094f;
// The square of 2.75, so the first bounce arc reaches 1 at 1 / 2.75, about 0.364.
constexpr float kBounceCurvature = 7.5625f;
constexpr float kElasticPeriod = 0.3f;

// Odd exponents keep the sign of a negative base and even ones drop it: -0.5 gives -0.125 for
// exponent 3 but 0.0625 for 4. The ease-out curves pass value - 1, so their plus or minus depends
// on this.
template <int Exponent>
float Power(float base) {
    float result = base;
    for (int i = 1; i < Exponent; ++i) result *= base;
    return result;
}

}  // namespace

float SimpleTween::linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float SimpleTween::clerp(float start, float end, float value) {
    const float d = end - start;
    // From 350 to 10 the difference is -340, so the angle rises by 20 to 370. The result is not
    // wrapped back below 360.
    if (d < -180) return start + (360 - start + end) * value;
    if (d > 180) return start - (360 - end + start) * value;
    return start + d * value;
}

float SimpleTween::spring(float start, float end, float value) {
    const float u = std::clamp(value, 0.0f, 1.0f);
    // The power fades the wobble to 0 at the end. The clamp above keeps its base from going
    // negative, which would give NaN.
    const float wobble = std::sin(u * kPi * (0.2f + 2.5f * Power<3>(u))) * std::pow(1 - u, 2.2f);
    return start + (end - start) * (u + wobble) * (1 + 1.2f * (1 - u));
}

float SimpleTween::easeInQuad(float start, float end, float value) {
    return start + (end - start) * Power<2>(value);
}

float SimpleTween::easeOutQuad(float start, float end, float value) {
    // The product runs from 0 to -1, so subtracting it moves forward: 0.5 gives 0.75 of the
    // distance.
    return start - (end - start) * value * (value - 2);
}

float SimpleTween::easeInOutQuad(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start + (end - start) / 2 * Power<2>(t);
    // Both halves meet at t = 1 with half the distance. Value 0.75 gives t = 1.5 and 0.875 of the
    // whole.
    return start - (end - start) / 2 * ((t - 1) * (t - 3) - 1);
}

float SimpleTween::easeInCubic(float start, float end, float value) {
    return start + (end - start) * Power<3>(value);
}

float SimpleTween::easeOutCubic(float start, float end, float value) {
    return start + (end - start) * (Power<3>(value - 1) + 1);
}

float SimpleTween::easeInOutCubic(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start + (end - start) / 2 * Power<3>(t);
    return start + (end - start) / 2 * (Power<3>(t - 2) + 2);
}

float SimpleTween::easeInQuart(float start, float end, float value) {
    return start + (end - start) * Power<4>(value);
}

float SimpleTween::easeOutQuart(float start, float end, float value) {
    return start - (end - start) * (Power<4>(value - 1) - 1);
}

float SimpleTween::easeInOutQuart(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start + (end - start) / 2 * Power<4>(t);
    return start - (end - start) / 2 * (Power<4>(t - 2) - 2);
}

float SimpleTween::easeInQuint(float start, float end, float value) {
    return start + (end - start) * Power<5>(value);
}

float SimpleTween::easeOutQuint(float start, float end, float value) {
    return start + (end - start) * (Power<5>(value - 1) + 1);
}

float SimpleTween::easeInOutQuint(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start + (end - start) / 2 * Power<5>(t);
    return start + (end - start) / 2 * (Power<5>(t - 2) + 2);
}

float SimpleTween::easeInSine(float start, float end, float value) {
    // The cosine falls from 1 to 0 over a quarter turn, so the move starts slowly: 0.5 gives about
    // 0.293.
    return start + (end - start) - (end - start) * std::cos(value * kHalfPi);
}

float SimpleTween::easeOutSine(float start, float end, float value) {
    return start + (end - start) * std::sin(value * kHalfPi);
}

float SimpleTween::easeInOutSine(float start, float end, float value) {
    return start - (end - start) / 2 * (std::cos(kPi * value) - 1);
}

float SimpleTween::easeInExpo(float start, float end, float value) {
    // Exact at 1, but value 0 already gives 1/1024 of the distance.
    return start + (end - start) * std::exp2(10 * (value - 1));
}

float SimpleTween::easeOutExpo(float start, float end, float value) {
    return start + (end - start) * (1 - std::exp2(-10 * value));
}

float SimpleTween::easeInOutExpo(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start + (end - start) / 2 * std::exp2(10 * (t - 1));
    return start + (end - start) / 2 * (2 - std::exp2(-10 * (t - 1)));
}

float SimpleTween::easeInCirc(float start, float end, float value) {
    // A value beyond 1 makes the root NaN. The progress that SimpleTween reports stays within 0
    // and 1.
    return start - (end - start) * (std::sqrt(1 - Power<2>(value)) - 1);
}

float SimpleTween::easeOutCirc(float start, float end, float value) {
    return start + (end - start) * std::sqrt(1 - Power<2>(value - 1));
}

float SimpleTween::easeInOutCirc(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start - (end - start) / 2 * (std::sqrt(1 - Power<2>(t)) - 1);
    return start + (end - start) / 2 * (std::sqrt(1 - Power<2>(t - 2)) + 1);
}

float SimpleTween::easeInBack(float start, float end, float value) {
    // Negative until value reaches about 0.63, with a low of about -0.1 near 0.42.
    return start + (end - start) * Power<2>(value) * (kBackSlope * value - kBackOvershoot);
}

float SimpleTween::easeOutBack(float start, float end, float value) {
    const float t = value - 1;
    return start + (end - start) * (Power<2>(t) * (kBackSlope * t + kBackOvershoot) + 1);
}

float SimpleTween::easeInOutBack(float start, float end, float value) {
    const float t = 2 * value;
    if (t < 1) return start + (end - start) / 2 * Power<2>(t) * (kInOutBackSlope * t - kInOutBackOvershoot);
    const float s = t - 2;
    return start + (end - start) / 2 * (Power<2>(s) * (kInOutBackSlope * s + kInOutBackOvershoot) + 2);
}

float SimpleTween::bounce(float start, float end, float value) {
    // The apex is the arc's lowest point. The heights make neighbouring arcs meet at 1: the second
    // ends 0.1818 past its apex, and 7.5625 * 0.0331 + 0.75 is 1.
    const auto arc = [&](float apex, float height) {
        return start + (end - start) * (kBounceCurvature * Power<2>(value - apex) + height);
    };
    if (value < 0.36363637f) return arc(0, 0);
    if (value < 0.72727275f) return arc(0.54545456f, 0.75f);
    if (static_cast<double>(value) < 0.9090909090909091) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

float SimpleTween::elastic(float start, float end, float value) {
    if (value == 0) return start;
    // The formula alone would miss the end by about 0.0005 of the distance.
    if (value == 1) return end;
    const float d = end - start;
    // 0.075 is a quarter of the period, so at value 0 the sine is -1 and cancels d.
    return start + d + d * std::exp2(-10 * value) * std::sin((value - 0.075f) * kTwoPi / kElasticPeriod);
}

float SimpleTween::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    // Swings round 0 and fades: at value 0.075 the sine peaks and the result is about 0.59 of the
    // amplitude.
    return amplitude * std::exp2(-10 * value) * std::sin(value * kTwoPi / kElasticPeriod);
}

}  // namespace Fenra
