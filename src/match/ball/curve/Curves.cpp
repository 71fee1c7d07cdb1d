/*
 * Evaluates parabolic, bouncing and Bezier paths, measures a curve's length and converts points to
 * and from polar form. A bounce path is built from parabolas, one per hop, while a Bezier point is
 * a sum of control points weighted by Bernstein polynomials. Nothing is cached, so each evaluation
 * starts from the inputs alone.
 */
#include "src/match/ball/curve/Curves.h"

#include <cmath>

namespace Korvex {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

Vector3 ParabolicCurve::Parabola(const Vector3& point1, const Vector3& point2, float height, float t) {
    // s runs from -1 to 1, so the added height is zero at both ends; t = 0.25 gives s = -0.5 and
    // adds 0.75 of the height.
    const float s = 2.0f * t - 1.0f;
    Vector3 p = Vector3::Lerp(point1, point2, t);
    p.y += (1.0f - s * s) * height;
    return p;
}

Vector3 BounceCurve::Bounce(const Vector3& point1, const Vector3& point2, float height, int bounceCount,
                            float bounciness, float t) {
    const float n = static_cast<float>(bounceCount);
    // Sum of the geometric series of hop lengths, used to make the shares add up to 1. Three hops
    // at bounciness 0.5 sum to 1.75, giving shares of about 0.57, 0.29 and 0.14.
    const float sum = (std::pow(bounciness, n) - 1.0f) / (bounciness - 1.0f);
    const float share = 1.0f / n;
    float timeStart = 0.0f;
    float distanceStart = 0.0f;
    for (int g = 0; g < bounceCount; ++g) {
        const float part = std::pow(bounciness, static_cast<float>(g));
        const float timeEnd = timeStart + share;
        const float distanceEnd = distanceStart + part / sum;
        // With three hops, t = 0.5 falls in the second, halfway through it, at the peak of half
        // the full height.
        if (timeEnd >= t) {
            Vector3 from = Vector3::Lerp(point1, point2, Math::Clamp01(distanceStart));
            Vector3 to = Vector3::Lerp(point1, point2, Math::Clamp01(distanceEnd));
            // Only the first hop starts from point1's height; later ones start where the previous
            // one landed.
            if (g > 0) from.y = point2.y;
            to.y = point2.y;
            return ParabolicCurve::Parabola(from, to, height * part, (t - timeStart) / share);
        }
        timeStart = timeEnd;
        distanceStart = distanceEnd;
    }
    return Vector3::Zero;
}

Vector3 BezierCurve::BezierCurveFunction(const std::vector<Vector3>& controlPoints, float t) {
    Vector3 sum;
    const int n = static_cast<int>(controlPoints.size()) - 1;
    for (int i = 0; i <= n; ++i) sum += controlPoints[static_cast<size_t>(i)] * Bernstein(i, n, t);
    return sum;
}

float BezierCurve::Bernstein(int i, int n, float t) {
    // pow(0, 0) is 1, so at t = 0 only the first control point counts and at t = 1 only the last.
    return Binaminal(i, n) * std::pow(t, static_cast<float>(i)) * std::pow(1.0f - t, static_cast<float>(n - i));
}

float BezierCurve::Binaminal(int i, int n) {
    return Factorial(n) / (Factorial(i) * Factorial(n - i));
}

// Zero and one both give 1. A float holds at most 34!, which limits a curve to 35 control points.
float BezierCurve::Factorial(int n) {
    float product = 1.0f;
    for (int k = 2; k <= n; ++k) product *= static_cast<float>(k);
    return product;
}

float CurveUtils::GetDistance(const ICurve& curve, float deltaPosition) {
    Vector3 previous = curve.Evaluate(0.0f);
    float t = 0.0f;
    float sum = 0.0f;
    do {
        t += deltaPosition;
        const Vector3 p = curve.Evaluate(t);
        sum += (p - previous).Length();
        previous = p;
    } while (t < 1.0f);
    return sum + (curve.Evaluate(1.0f) - previous).Length();
}

// The point (0, 0, 2) becomes d = 2, v = 90, h = 90. The zero vector gives zero for all three,
// since atan2 accepts two zeros.
Polar::Polar(const Vector3& pos)
    : d(pos.Length()),
      v(std::atan2(std::sqrt(pos.x * pos.x + pos.z * pos.z), pos.y) * kRadToDeg),
      h(std::atan2(pos.z, pos.x) * kRadToDeg) {}

Vector3 Polar::Direction() const {
    const float vr = v * kDegToRad;
    const float hr = h * kDegToRad;
    return {std::sin(vr) * std::cos(hr), std::cos(vr), std::sin(vr) * std::sin(hr)};
}

Polar Polar::Lerp(const Polar& a, const Polar& b, float rate) {
    const float t = Math::Clamp01(rate);
    // Distance and angles blend separately, so the point swings around the origin; h from 170 to
    // -170 passes through 180, not 0.
    return {Math::Lerp(a.d, b.d, t), Math::LerpAngle(a.v, b.v, t), Math::LerpAngle(a.h, b.h, t)};
}

}  // namespace Korvex
