/*
 * Checks the small components that accompany a scroll view: one makes a panel static during
 * movement, one scrolls arrow textures, one reports which rows are visible and one places arrows
 * at the list's edges. Fields without a public setter are filled by name through reflection, on an
 * inactive object where the component reads them as it starts. Several expectations count exact
 * frames, so the order and number of frames run matter.
 */
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/ui/widgets/helpers/ScrollViewHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using ScrollViewHelpersTest = ::Testing::EngineTest;

TEST_F(ScrollViewHelpersTest, APanelIsStillOnlyWhileItsListMoves) {
    const Ref<SceneObject> list = SceneObject::Create("List");
    const Ref<Engine::Panel> panel = list->AddComponent<Engine::Panel>();
    const Ref<Engine::ScrollView> scroll = list->AddComponent<Engine::ScrollView>();
    list->AddComponent<UIStaticWhileScrolling>();
    // The scroll view's events are raised by hand, so no finger or real movement is involved. The
    // component is given no references; it works with the panel and scroll view on its own object.
    scroll->DragStarted.Raise();
    EXPECT_TRUE(panel->WidgetsAreStatic());
    scroll->StoppedMoving.Raise();
    EXPECT_FALSE(panel->WidgetsAreStatic());
}

TEST_F(ScrollViewHelpersTest, ArrowStripsMoveBySpeedEveryFrameAndKeepTheirPlaceAtTheEnd) {
    const Ref<SceneObject> object = SceneObject::Create("Arrows");
    const Ref<Engine::TextureWidget> strip = object->AddComponent<Engine::TextureWidget>();
    // Kept inactive until the arrows and the speed are filled in, so that the component never runs
    // with empty fields.
    object->SetActive(false);
    const Ref<UIScrollStitchline> line = object->AddComponent<UIScrollStitchline>();
    line->Reflect().FindField("arrows").As<std::vector<Ref<Engine::TextureWidget>>>()->push_back(strip);
    *line->Reflect().FindField("arrowScrollSpeed").As<float>() = 0.1f;
    object->SetActive(true);
    line->StartAnim();
    // The offset moves by the speed once a frame, not once a second: 3 x 0.1 = 0.3, in the
    // negative direction.
    RunFrames(3);
    EXPECT_NEAR(strip->UvRect().x, -0.3F, 1e-5F);
    // Ending the animation freezes the strip where it is and does not return it to zero.
    line->EndAnim();
    RunFrames(3);
    EXPECT_NEAR(strip->UvRect().x, -0.3F, 1e-5F);
}

/// A list whose panel shows the 200 x 100 area around its object.
Ref<Engine::ScrollView> ClippedList() {
    const Ref<SceneObject> list = SceneObject::Create("List");
    const Ref<Engine::Panel> panel = list->AddComponent<Engine::Panel>();
    // Centred on the object, so the visible area reaches from -50 to 50 in height. The row and
    // arrow tests both rely on these edges.
    panel->SetClipRegion({0, 0}, {200, 100});
    panel->SetDepth(4);
    return list->AddComponent<Engine::ScrollView>();
}

TEST_F(ScrollViewHelpersTest, RowVisibilityIsReportedAtThePollingIntervalWhenNotDragged) {
    const Ref<Engine::ScrollView> scroll = ClippedList();
    const Ref<SceneObject> content = SceneObject::Create("Content", Ref<SceneObject>(&scroll->Object()));
    const auto addRow = [&](const char* name, float y, bool withWidget) {
        const Ref<SceneObject> row = SceneObject::Create(name, content);
        row->SetLocalPosition({0, y, 0});
        if (withWidget) row->AddComponent<Engine::Sprite>()->SetSize(20, 20);
    };
    addRow("Shown", 0, true);
    // A row without a widget is never reported but still takes up an index, which is why the row
    // after it is reported as 2 and not 1.
    addRow("Spacer", 0, false);
    // Far beneath the lower edge at -50, so it counts as hidden.
    addRow("Below", -500, true);

    const Ref<SceneObject> object = SceneObject::Create("Visibility");
    object->SetActive(false);
    const Ref<UIScrollViewItemVisibility> visibility = object->AddComponent<UIScrollViewItemVisibility>();
    Testing::SetField(*visibility, "scrollView", scroll);
    Testing::SetField(*visibility, "scrollContentRoot", content);
    std::vector<std::string> heard;
    visibility->OnItemVisible = [&](Ref<Engine::Widget> widget, int index) {
        heard.push_back("shown " + widget->Object().Name() + " " + std::to_string(index));
    };
    visibility->OnItemHidden = [&](Ref<Engine::Widget> widget, int index) {
        heard.push_back("hidden " + widget->Object().Name() + " " + std::to_string(index));
    };
    object->SetActive(true);

    // Six frames make 0.1 s, which is not yet more than the interval.
    RunFrames(6);
    EXPECT_TRUE(heard.empty());
    // The seventh frame takes the elapsed time past the interval and brings the first report.
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown Shown 0", "hidden Below 2"}));
    // The wait starts over after a report: six more frames stay quiet and the next one reports.
    // Nothing has moved, yet both rows are reported again, so listeners hear the present state at
    // every poll and not just changes.
    RunFrames(6);
    EXPECT_EQ(heard.size(), 2U);
    RunFrames(1);
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(ScrollViewHelpersTest, ArrowsSitOutsideTheListEdgesOnAPanelAboveAndStayTransparent) {
    const Ref<Engine::ScrollView> scroll = ClippedList();
    const Ref<SceneObject> arrows = SceneObject::Create("Arrows");
    const Ref<Engine::Panel> own = arrows->AddComponent<Engine::Panel>();
    const Ref<Engine::Sprite> top = SceneObject::Create("Up", arrows)->AddComponent<Engine::Sprite>();
    const Ref<Engine::Sprite> bottom = SceneObject::Create("Down", arrows)->AddComponent<Engine::Sprite>();
    top->SetSize(30, 20);
    bottom->SetSize(30, 20);
    const Ref<UIScrollViewVerticalArrowHepler> helper = arrows->AddComponent<UIScrollViewVerticalArrowHepler>();
    Testing::SetField(*helper, "targetScrollView", scroll);
    Testing::SetField(*helper, "arrowTop", Ref<Engine::Widget>(top));
    Testing::SetField(*helper, "arrowButtom", Ref<Engine::Widget>(bottom));
    Testing::SetField(*helper, "myPanel", own);
    Testing::SetField(*helper, "yPosOffset", 2.0F);

    helper->Setup();
    // One above the list's panel, which has depth 4.
    EXPECT_EQ(own->Depth(), 5);
    // The arrow is turned by a quarter, so its width of 30 stands upright. The edge at 50, half
    // that width, 15, and the offset of 2 add up to 67; the lower arrow mirrors this.
    EXPECT_TRUE(Vector3::Distance(helper->InitTopPos(), {0, 67, 0}) < 1e-4F);
    EXPECT_TRUE(Vector3::Distance(helper->InitButtomPos(), {0, -67, 0}) < 1e-4F);
    EXPECT_NEAR(top->Object().LocalEulerAngles().z, 90, 1e-3F);
    EXPECT_NEAR(bottom->Object().LocalEulerAngles().z, 270, 1e-3F);
    // The list has no content to scroll to, so both arrows are fully transparent after a frame.
    RunFrames(1);
    EXPECT_EQ(top->Alpha(), 0);
    EXPECT_EQ(bottom->Alpha(), 0);

    // A depth given before the placement is kept.
    helper->SetPanelDepth(9);
    helper->Setup();
    EXPECT_EQ(own->Depth(), 9);
}

}  // namespace
}  // namespace Korvex
