/*
 * Pins down the conventions of the math types with small cases whose answers can be worked out by
 * hand: rounding, interpolation, rotations, matrices, shapes, curves, colours and seeded random
 * numbers. Many cases sit at the edges, such as NaN, zero vectors, singular matrices and empty
 * ranges, where a defined result is expected instead of an error. Near compares computed vectors,
 * where rounding may differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/math/Math.h"
#include "engine/reflect/Codec.h"
#include "tests/support/MathMatchers.h"

namespace Engine {
namespace {

TEST(MathTest, RoundsHalvesToEvenAndConvertsAnythingToInt) {
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Math::ToInt(-1.9f), -1);
    // NaN becomes 0 and values out of range stop at the nearest int limit, where a plain C++ cast
    // would be undefined.
    EXPECT_EQ(Math::ToInt(NAN), 0);
    EXPECT_EQ(Math::ToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Math::FloorToInt(Math::NegativeInfinity), INT32_MIN);
    EXPECT_EQ(Math::Sign(0.0f), 1.0f);
}

TEST(MathTest, InterpolationsClampTheirFactor) {
    EXPECT_EQ(Math::Lerp(2, 4, 3), 4);
    // The range runs downward: (9 - 4) / (2 - 4) is -2.5, clamped to 0. Equal ends also give 0
    // instead of dividing by zero.
    EXPECT_EQ(Math::InverseLerp(4, 2, 9), 0);
    EXPECT_EQ(Math::InverseLerp(2, 2, 9), 0);
    // Takes the short way, 20 degrees up from 350, and does not wrap the result back to 0.
    EXPECT_EQ(Math::LerpAngle(350, 10, 0.5f), 360);
    // Length is blended apart from direction: halfway between lengths 1 and 3 is 2.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward, Vector3::Right * 3, 0.5f), Vector3(1, 0, 1).Normalized() * 2));
    EXPECT_EQ(Quaternion::Slerp({}, Quaternion::Euler(0, 90, 0), 2), Quaternion::Euler(0, 90, 0));
    // 270 degrees is reached the short way as -90, so a third of the turn is -30.
    EXPECT_EQ(Quaternion::Slerp({}, Quaternion::Euler(0, 270, 0), 1 / 3.0f), Quaternion::Euler(0, -30, 0));
}

TEST(MathTest, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is carried from call to call by reference. The 120 frames make two seconds,
        // ten times the smoothing time.
        value = Math::SmoothDamp(value, 10, velocity, 0.2f, Math::Infinity, 1 / 60.0f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(MathTest, DegenerateDirectionsGiveNoNaN) {
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).Normalized().Equals(Vector3::Zero));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward, Vector3::Zero), Quaternion::Identity);
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up) * Vector3::Forward, Vector3::Up));

    // Opposite directions leave the turning axis open; the check on Up below requires a half turn
    // about the vertical.
    const Quaternion about = Quaternion::FromToRotation(Vector3::Forward, Vector3::Back);
    EXPECT_TRUE(Near(about * Vector3::Forward, Vector3::Back));
    EXPECT_TRUE(Near(about * Vector3::Up, Vector3::Up));
}

TEST(MathTest, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // The rightmost factor acts first, so this product turns about Z, then X, then Y.
    EXPECT_EQ(Quaternion::Euler(10, 20, 30),
              Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30));
    // Angles come back from 0 up to 360, so -10 reads as 350.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, 30).EulerAngles(), {350, 340, 30}));
}

TEST(MathTest, RotationsSurviveRoundTrips) {
    // A pitch of 90 or -90 makes yaw and roll turn about the same axis, so many angle triples
    // describe one rotation. The rotations are therefore compared, not the angles.
    for (const Vector3 angles :
         {Vector3(10, 20, 30), {0, 180, 0}, {170, 5, 0}, {5, 0, 175}, {90, 40, 10}, {-90, 40, 10}}) {
        const Quaternion q = Quaternion::Euler(angles);
        EXPECT_EQ(Quaternion::Euler(q.EulerAngles()), q);
        EXPECT_EQ(Quaternion::LookRotation(q * Vector3::Forward, q * Vector3::Up), q);
    }
}

TEST(MathTest, MatricesComposeAndInvert) {
    const Matrix4 matrix = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 4});
    // Scale first makes forward (0, 0, 4), the turn makes it (4, 0, 0), and the move gives (5, 2,
    // 3).
    EXPECT_TRUE(Near(matrix.MultiplyPoint(Vector3::Forward), {5, 2, 3}));
    EXPECT_TRUE(Near((matrix.Inverse() * matrix).MultiplyPoint({7, 8, 9}), {7, 8, 9}));
    // A scale of zero cannot be undone; the inverse is then a default matrix.
    EXPECT_EQ(Matrix4::Scale({1, 0, 1}).Inverse(), Matrix4());
    // At depth 10 a 90 degree view reaches 10 up and, with aspect 2, 20 across, so this far corner
    // maps to (1, 1, 1).
    EXPECT_TRUE(Near(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), Vector3::One));
    EXPECT_TRUE(Near(Matrix4::Ortho(0, 4, 0, 2, 1, 3).ProjectPoint({0, 2, 1}), {-1, 1, -1}));
}

TEST(MathTest, ShapesAnswerPointAndRayQueries) {
    // The lower edges belong to a rectangle and the upper ones do not, so adjoining rectangles
    // never share a point.
    EXPECT_TRUE(Rect(0, 0, 2, 2).Contains({0, 0}));
    EXPECT_FALSE(Rect(0, 0, 2, 2).Contains({2, 1}));

    float distance = 0;
    // Centre and full size: the box spans z from 4 to 6, so the ray enters at 4, and x from -1 to
    // 1, so a ray at x = 2 misses.
    const Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_TRUE(box.IntersectRay({Vector3::Zero, Vector3::Forward}, distance));
    EXPECT_EQ(distance, 4);
    EXPECT_FALSE(box.IntersectRay({Vector3::Zero, Vector3::Back}, distance));
    EXPECT_FALSE(box.IntersectRay({{2, 0, 0}, Vector3::Forward}, distance));
    EXPECT_TRUE(Plane(Vector3::Up, Vector3(0, 1, 0)).Raycast({{0, 4, 0}, Vector3::Down}, distance));
    EXPECT_EQ(distance, 3);
}

TEST(MathTest, CurvesFollowTheirSlopesAndWrap) {
    Curve line = Curve::Linear(1, 10, 3, 30);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
    EXPECT_EQ(line.Evaluate(9), 30);
    line.SetWrap(Curve::Wrap::PingPong);
    // Half a second past the end at 3 is read as 2.5 on the way back, giving 25.
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 25);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // Keys may come out of order, and an infinite outgoing slope holds the value 5 until the next
    // key.
    EXPECT_EQ((Curve{{1, 7}, {0, 5, 0, Math::Infinity}}).Evaluate(0.9f), 5);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(MathTest, CurvesAreReadFromBareKeysAndSurviveBeingStored) {
    Curve curve;
    ASSERT_TRUE(FromValue(Value::Array({Value::Array({0, 0}), Value::Array({2, 8}), Value::Array({3, 0})}), curve));
    // Bare keys are joined by straight lines: a quarter of the way from 0 to 8 is 2, where flat
    // slopes would give 1.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);

    curve.SetWrap(Curve::Wrap::Loop);
    Curve copy;
    ASSERT_TRUE(FromValue(ToValue(curve), copy));
    EXPECT_EQ(copy, curve);
}

TEST(MathTest, ColoursConvertToAndFromText) {
    EXPECT_EQ(Color::Parse("#12ab3480")->ToHex(true), "12AB3480");
    EXPECT_FALSE(Color::Parse("12ab3g"));
    EXPECT_EQ(Color::FromHsv(1 / 3.0f, 1, 1).ToHex(), "00FF00");
}

TEST(MathTest, RandomRangesRepeatFromASeedAndExcludeTheTop) {
    RandomStream stream(7);
    RandomStream twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = stream.Range(-1, 3);
        // The twin draws once for each draw of the stream, which keeps the two in step.
        ASSERT_EQ(value, twin.Range(-1, 3));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(stream.Range(4, 4), 4);
    EXPECT_NE(RandomStream(1).NextBits(), RandomStream(2).NextBits());
}

}  // namespace
}  // namespace Engine
