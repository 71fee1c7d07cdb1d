/*
 * Checks that a spline built from scene nodes passes through them, measures its length and can be
 * resampled. ImportSplineNode reads the nodes under the point root and comes before any query of
 * positions or distances. TotalDistance adds up the straight chords between the points held, so it
 * comes closer to the curve's length once resampling puts more points on it.
 */
#include "engine/scene/SceneObject.h"
#include "src/match/ball/spline/SplineBase.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

using SplineTest = Testing::EngineTest;

struct Fixture {
    Ref<SplineBase> spline;
    Ref<SceneObject> root;
};

/// Nodes under one root at these points, each facing the next (the last facing as the one before it).
Fixture MakeSpline(const std::vector<Vector3>& points) {
    Fixture f;
    const Ref<SceneObject> object = SceneObject::Create("spline");
    f.spline = object->AddComponent<SplineBase>();
    f.root = SceneObject::Create("points", object);
    for (size_t i = 0; i < points.size(); ++i) {
        const Ref<SceneObject> node = SceneObject::Create(Format("node{0}", static_cast<int>(i)), f.root);
        node->SetPosition(points[i]);
        // The facing sets the direction of the curve at a node. The last node has nothing ahead
        // and reuses the leg before it; a single node has no leg and faces forward.
        const Vector3 ahead = i + 1 < points.size() ? points[i + 1] - points[i]
                              : i > 0               ? points[i] - points[i - 1]
                                                    : Vector3::Forward;
        node->SetRotation(Quaternion::LookRotation(ahead));
        node->AddComponent<SplineNode>();
    }
    return f;
}

TEST_F(SplineTest, TwoNodesFacingEachOtherMakeAStraightEvenSegment) {
    Fixture f = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    // No root was assigned, so the import has to find the child object that holds the nodes.
    f.spline->ImportSplineNode();
    EXPECT_EQ(f.spline->PointRoot(), f.root);
    EXPECT_EQ(f.spline->PointEnableNum(), 2);
    EXPECT_FLOAT_EQ(f.spline->TotalDistance(), 10);
    for (const float rate : {0.0f, 0.25f, 0.5f, 0.8f}) EXPECT_EQ(f.spline->GetPosition(rate), Vector3(0, 0, 10 * rate));
    EXPECT_EQ(f.spline->GetPosition(1.0f), Vector3(0, 0, 10));
    EXPECT_EQ(f.spline->GetPosition(3.0f), Vector3(0, 0, 10));
}

TEST_F(SplineTest, ACurveBendsThroughItsNodesAndItsResamplingMeasuresThePolyline) {
    Fixture f = MakeSpline({{0, 0, 0}, {5, 0, 5}, {0, 0, 10}});
    f.spline->ImportSplineNode();
    EXPECT_EQ(f.spline->PointEnableNum(), 3);
    const float chords = 2 * std::sqrt(50.0f);
    EXPECT_FLOAT_EQ(f.spline->TotalDistance(), chords);
    EXPECT_EQ(f.spline->GetPosition(0.5f), Vector3(5, 0, 5));
    // A quarter of the way along the straight chords would be x 2.5, so a larger x shows the curve
    // bulging outward.
    EXPECT_GT(f.spline->GetPosition(0.25f).x, 2.5f);

    f.spline->SetIsEqualInterval(true);
    // The rebuild replaces the three imported points with EqualIntervalDivNum points along the
    // curve.
    f.spline->Rebuild();
    EXPECT_TRUE(f.spline->IsForceBasicSpline());
    EXPECT_EQ(f.spline->PointEnableNum(), SplineBase::EqualIntervalDivNum);
    float polyline = 0;
    const auto& points = f.spline->PointList();
    for (size_t k = 0; k + 1 < points.size(); ++k)
        polyline += (points[k + 1].Position() - points[k].Position()).Length();
    EXPECT_NEAR(f.spline->TotalDistance(), polyline, 1e-4f);
    EXPECT_EQ(points.front().Position(), Vector3(0, 0, 0));
    EXPECT_EQ(points.back().Position(), Vector3(0, 0, 10));
    // The curve is longer than its chords.
    EXPECT_GT(polyline, chords);
}

TEST_F(SplineTest, ALoopRepeatsItsFirstNodeAndOneNodeChangesNothing) {
    Fixture f = MakeSpline({{0, 0, 0}, {5, 0, 5}, {0, 0, 10}});
    f.spline->SetIsLoop(true);
    f.spline->ImportSplineNode();
    ASSERT_EQ(f.spline->PointEnableNum(), 4);
    EXPECT_EQ(f.spline->PointList()[3].Position(), f.spline->PointList()[0].Position());
    // The closing leg from (0, 0, 10) back to the first node adds the 10.
    EXPECT_FLOAT_EQ(f.spline->TotalDistance(), 2 * std::sqrt(50.0f) + 10);

    Fixture single = MakeSpline({{1, 2, 3}});
    single.spline->SetPointRoot(f.root);
    f.spline->SetPointRoot(single.root);
    f.spline->ImportSplineNode();
    // With one node under its root the import leaves the four points of the loop in place, so rate
    // 1 still ends on the first node.
    EXPECT_EQ(f.spline->PointEnableNum(), 4);
    EXPECT_EQ(f.spline->GetPosition(1.0f), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Korvex
