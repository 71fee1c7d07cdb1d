/*
 * Checks the ball's curve maths against points worked out by hand, then a component that carries a
 * scene object along such a curve. The curves are plain values evaluated at a fraction of their
 * time, with 0 as the start and 1 as the end, so their tests need no scene. The throw test does
 * need one, since its object moves only while the engine's time is run on.
 */
#include "engine/scene/SceneObject.h"
#include "src/match/ball/curve/Curves.h"
#include "src/match/ball/curve/Throwable.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CurvesTest, AParabolaRisesItsHeightHalfwayAndTurnsDownOutsideItsEnds) {
    const Vector3 a(0, 1, 0);
    const Vector3 b(4, 1, 8);
    ExpectNear(ParabolicCurve::Parabola(a, b, 2, 0.0f), a);
    // Halfway along, the chord is at (2, 1, 4), and the full height of 2 is added to its y.
    ExpectNear(ParabolicCurve::Parabola(a, b, 2, 0.5f), Vector3(2, 3, 4));
    ExpectNear(ParabolicCurve::Parabola(a, b, 2, 1.0f), b);
    // Past the end the point stays at b and sinks by 3 heights.
    ExpectNear(ParabolicCurve::Parabola(a, b, 2, 1.5f), Vector3(4, -5, 8));
}

TEST(CurvesTest, BouncesShareTheTimeEvenlyAndShrinkByTheBounciness) {
    const Vector3 a(0, 2, 0);
    const Vector3 b(9, 0, 0);
    // One bounce is one parabola with the whole height.
    ExpectNear(BounceCurve::Bounce(a, b, 3, 1, 0.5f, 0.5f), ParabolicCurve::Parabola(a, b, 3, 0.5f));
    // Two bounces of 0.5: two thirds of the way in the first half at full height, then a third at half height.
    const BounceCurve two(a, b, 3, 2, 0.5f);
    // The shares are 1 and 0.5 of 1.5, so the first arc covers 6 of the 9 units and already lands
    // at b's height. A quarter of the time is the middle of that arc.
    ExpectNear(two.Evaluate(0.25f), ParabolicCurve::Parabola(a, Vector3(6, 0, 0), 3, 0.5f));
    ExpectNear(two.Evaluate(0.5f), Vector3(6, 0, 0));
    ExpectNear(two.Evaluate(0.75f), Vector3(7.5f, 1.5f, 0));
    ExpectNear(two.Evaluate(1.0f), b);
    // Unlike a parabola, a bounce gives the zero vector past its end, not b or a point below it.
    ExpectNear(two.Evaluate(1.01f), Vector3::Zero);
}

TEST(CurvesTest, ABezierCurveWeighsItsPointsByBernsteinPolynomials) {
    EXPECT_EQ(BezierCurve::Factorial(0), 1.0f);
    EXPECT_EQ(BezierCurve::Factorial(5), 120.0f);
    // The number chosen comes first: 2 out of 4 gives 6.
    EXPECT_EQ(BezierCurve::Binaminal(2, 4), 6.0f);
    for (const float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(BezierCurve::Bernstein(0, 0, t), 1.0f);
    ExpectNear(BezierCurve({{0, 0, 0}, {4, 2, 0}}).Evaluate(0.25f), Vector3(1, 0.5f, 0));
    // The weights at one half are 0.25, 0.5 and 0.25, so y is 0.5 * 2 = 1.
    ExpectNear(BezierCurve({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}).Evaluate(0.5f), Vector3(1, 1, 0));
    ExpectNear(BezierCurve({}).Evaluate(0.5f), Vector3::Zero);
}

TEST(CurvesTest, AStraightCurveMeasuresItsLengthAtAnyStep) {
    const ParabolicCurve line(Vector3::Zero, Vector3(3, 0, 4), 0);
    // Steps of 0.3 and 0.7 do not divide the curve evenly, so the shorter last piece must be
    // counted too.
    for (const float step : {0.01f, 0.3f, 0.7f}) EXPECT_NEAR(CurveUtils::GetDistance(line, step), 5.0f, 1e-4f);
    // An arch is longer than its chord.
    EXPECT_GT(CurveUtils::GetDistance(ParabolicCurve(Vector3::Zero, Vector3(3, 0, 4), 2), 0.01f), 6.0f);
}

TEST(CurvesTest, APolarPointTurnsTheShortWayAndASphereExcludesItsSurface) {
    const Polar up(Vector3(0, 1, 0));
    EXPECT_EQ(up.v, 0.0f);
    ExpectNear(Polar(1, 0, 123).Direction(), Vector3(0, 1, 0));
    ExpectNear(Polar(Vector3(0, 0, 2)).GetPos(), Vector3(0, 0, 2));
    const Polar mid = Polar::Lerp(Polar(1, 90, 350), Polar(3, 90, 10), 0.5f);
    EXPECT_FLOAT_EQ(mid.d, 2.0f);
    // From 350 to 10 degrees the short way is 20 forward, and the result is left at 360, not
    // wrapped to 0.
    EXPECT_FLOAT_EQ(mid.h, 360.0f);
    EXPECT_EQ(Polar::Lerp(Polar(1, 0, 0), Polar(3, 0, 0), 2.0f).d, 3.0f);
    EXPECT_EQ(up.Clone()->v, up.v);

    const Sphere reach(Vector3(0, 1, 0), 2);
    // The centre is relative to the first argument, so here the top of the sphere is at y = 3.
    EXPECT_TRUE(reach.IsInside(Vector3::Zero, Vector3(0, 2.9f, 0)));
    EXPECT_FALSE(reach.IsInside(Vector3::Zero, Vector3(0, 3, 0)));
    EXPECT_FALSE(reach.IsInside(Vector3(0, -1, 0), Vector3(0, 2.5f, 0)));
}

using ThrowableTest = Testing::EngineTest;

TEST_F(ThrowableTest, AThrowWaitsItsDelayFollowsItsTargetAndEndsWithOneCompletion) {
    const Ref<SceneObject> item = SceneObject::Create("Item");
    const Ref<ParabolicThrowable> throwable = item->AddComponent<ParabolicThrowable>();
    throwable->Delay = 0.5f;
    throwable->Time = 1.0f;
    throwable->BounceCount = 2;
    const auto completed = std::make_shared<int>(0);
    throwable->ThrowingCompleted.Add([completed](Ref<Throwable>, const ThrowingCompletedEventArgs&) { ++*completed; });

    throwable->ThrowAt(Vector3(6, 0, 0));
    RunSeconds(0.4f);
    EXPECT_EQ(item->Position(), Vector3::Zero);
    RunSeconds(0.4f);
    EXPECT_GT(item->Position().x, 0.0f);
    throwable->SetCurrentTarget(Vector3(0, 0, 6));  // a moved target is followed
    // This brings the total to 1.8 s, past the end at 0.5 + 1.0 s, so a repeated completion would
    // show in the count.
    RunSeconds(1.0f);
    ExpectNear(item->Position(), Vector3(0, 0, 6), 0.05f);
    EXPECT_EQ(*completed, 1);
}

}  // namespace
}  // namespace Korvex
