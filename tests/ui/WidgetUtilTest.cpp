/*
 * Covers the widget helpers: stripping markup, saving and shifting depths, opacity, fading and the
 * radar chart's mesh. Each test builds a few widgets below the interface root, calls one helper
 * and reads the widgets back. The starting values are chosen to differ from the expected ones, so
 * a helper that does nothing would fail.
 */
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "src/ui/widgets/UIRaderChart.h"
#include "src/ui/widgets/helpers/Util4Widget.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

using WidgetUtilTest = UiTest;

TEST_F(WidgetUtilTest, MarkupIsDroppedAndTheTextBetweenKept) {
    EXPECT_EQ(Util4Widget::ParseTextOnly("[ff2e2e]赤い [b]文字[-] です"), "赤い 文字 です");
    // A bracket that is never closed is no tag, so the text stays whole.
    EXPECT_EQ(Util4Widget::ParseTextOnly("open [bracket"), "open [bracket");
}

TEST_F(WidgetUtilTest, DepthsAreRenumberedFromTheOwnWidgetAndRestored) {
    const Ref<SceneObject> top = SceneObject::Create("Top", m_Root);
    const Ref<Engine::Widget> own = top->AddComponent<Engine::Widget>();
    own->SetDepth(5);
    const Ref<Engine::Widget> low = Engine::AddChild<Engine::Widget>(top, "Low");
    low->SetDepth(3);
    const Ref<Engine::Widget> high = Engine::AddChild<Engine::Widget>(top, "High");
    high->SetDepth(7);

    Util4Widget::DepthSaver saver;
    saver.Save(top);
    // Load adds its argument to each saved depth: 100 + 5, 100 + 3 and 100 + 7. Without one it
    // restores the saved values.
    saver.Load(100);
    EXPECT_EQ(std::vector<int>({own->Depth(), low->Depth(), high->Depth()}), std::vector<int>({105, 103, 107}));
    saver.Load();
    EXPECT_EQ(std::vector<int>({own->Depth(), low->Depth(), high->Depth()}), std::vector<int>({5, 3, 7}));

    // Here the old distances are lost: widgets are numbered one by one in their old order,
    // starting just above 10. Low had 3 and gets 11, own had 5 and gets 12, high had 7 and gets
    // 13.
    Util4Widget::DepthSaver::ChangeDepth(top, 10);
    EXPECT_EQ(std::vector<int>({own->Depth(), low->Depth(), high->Depth()}), std::vector<int>({12, 11, 13}));
}

TEST_F(WidgetUtilTest, OnlyAFullyOpaqueWidgetTakesPressesAndZeroSwitchesItOff) {
    const Ref<Engine::Widget> widget = Engine::AddChild<Engine::Widget>(m_Root, "Badge");
    widget->SetTouchable(true);
    // Starts switched off but touchable, the opposite of what half opacity must give, so both
    // changes are visible.
    widget->Object().SetActive(false);

    Util4Widget::SetOpacity(widget, 0.5f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
    EXPECT_FALSE(widget->Touchable());
    EXPECT_TRUE(widget->Object().ActiveSelf());

    // Opacity is capped at 1, and a capped value counts as fully opaque, so presses are taken
    // again.
    Util4Widget::SetOpacity(widget, 1.5f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1);
    EXPECT_TRUE(widget->Touchable());

    Util4Widget::SetOpacity(widget, 0);
    EXPECT_FALSE(widget->Object().ActiveSelf());
}

TEST_F(WidgetUtilTest, AFadeOfNoTimeEndsAtOnceWithItsCallback) {
    const Ref<Engine::Widget> widget = Engine::AddChild<Engine::Widget>(m_Root, "Badge");
    widget->SetColor({1, 0, 0, 0.2f});
    Util4Widget::Fader fader(widget, widget);
    bool done = false;
    fader.FadeIn(0, [&done] { done = true; });
    // The callback is checked after one frame. The alpha goes from 0.2 to 1, and the red stays as
    // it was.
    RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(widget->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(WidgetUtilTest, ARadarChartPutsEachTipAtItsShareOfTheAxisAndClosesTheFan) {
    const Ref<SceneObject> object = SceneObject::Create("Chart", m_Root);
    object->AddComponent<Engine::MeshRenderer>();
    const Ref<UIRaderChart> chart = object->AddComponent<UIRaderChart>();
    chart->SetLocalTips({Vector2(0, 100), Vector2(95, 31), Vector2(59, -81), Vector2(-59, -81), Vector2(-95, 31)});
    // A tip is its axis times its own scale times the common rate. The first gives 100 * 1 * 0.88
    // = 88, the second 95 * 0.5 * 0.88 = 41.8 in x, and the last, with scale 0, falls on the
    // centre.
    chart->SetScale(1, 0.5f, 1, 0.5f, 0);
    chart->SetScaleRate(0.88f);
    EXPECT_NEAR(chart->Tips()[0].y, 88, 1e-3);
    EXPECT_NEAR(chart->Tips()[1].x, 95 * 0.44f, 1e-3);
    EXPECT_EQ(chart->Tips()[4], Vector2(0, 0));

    const std::shared_ptr<Engine::Mesh> mesh = chart->ChartMesh();
    ASSERT_TRUE(mesh);
    // Vertex 0 is the centre and 1 to 5 are the tips. Each triangle joins the centre to two
    // neighbouring tips, and the last, 0 5 1, leads back to the first tip; without it the chart
    // would have a gap.
    EXPECT_EQ(mesh->Vertices().size(), 6U);
    EXPECT_EQ(mesh->Triangles(), Engine::Mesh::Indices({0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1}));
    EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>()->SharedMesh(), mesh);
}

}  // namespace
}  // namespace Korvex::Testing
