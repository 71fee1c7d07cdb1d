/*
 * Maps progress to an eased value. Only the "in" form of each shape is written out; `EvaluateEase`
 * splits the enumerator into shape and direction, and derives the other two directions by
 * mirroring.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// After Linear, the enumeration lists each shape in its three directions.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };
constexpr int kDirections = 3;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    struct Arc {
        float end, centre, lowest;
    };
    constexpr float kSpan = 2.75f;
    // Neighbouring arcs meet at height 1: at x = 2 the second gives 0.5 * 0.5 + 0.75 and the third
    // 0.25 * 0.25 + 0.9375.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) return (x - arc.centre) * (x - arc.centre) + arc.lowest;
    }
    return 1;
}

float EaseIn(Shape shape, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Quint: return t * t * t * t * t;
        case Shape::Expo: return std::exp2(10 * (t - 1));
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default, which is
        // the swing backwards.
        case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float progress, float overshoot) {
    // The ends are settled here because some shapes miss them: Expo gives 1/1024 at 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // Relies on the order of the enumerators: InOutQuad has index 5, and 5 / 3 = 1 is Quad while 5
    // % 3 = 2 is InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(index / kDirections);
    const auto direction = static_cast<Direction>(index % kDirections);
    if (direction == Direction::In) return EaseIn(shape, progress, overshoot);
    if (direction == Direction::Out) return 1 - EaseIn(shape, 1 - progress, overshoot);

    // Each half covers half the way, so it needs more overshoot to swing out as far.
    constexpr float kHalfOvershootGain = 1.525f;
    overshoot *= kHalfOvershootGain;
    // The second half is the first turned about the middle: InOutQuad at 0.75 gives 1 - 0.5 * 0.5
    // / 2 = 0.875.
    return progress < 0.5f ? EaseIn(shape, 2 * progress, overshoot) / 2
                           : 1 - EaseIn(shape, 2 - 2 * progress, overshoot) / 2;
}

}  // namespace Engine
