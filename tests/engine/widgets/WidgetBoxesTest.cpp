/*
 * Compares the box that WidgetBoxes keeps for a tree of widgets with one that WidgetBounds
 * measures from scratch. The test builds a tree of nested groups, widgets and a label, then makes
 * one change after another and reads both boxes after each.
 */
#include <functional>

#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/WidgetBoxes.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

class WidgetBoxesTest : public UiFixture {
protected:
    Ref<Widget> Box(const std::string& name, Ref<SceneObject> parent, int width, int height, Vector2 at) {
        const Ref<Widget> widget = AddChild<Widget>(parent, name);
        widget->SetSize(width, height);
        widget->Object().SetLocalPosition({at.x, at.y, 0});
        return widget;
    }
};

/// The kept box of a whole tree, the space's own widgets included, is the one measured afresh after any change
/// beneath the space, however deep, and stays put when only the space itself moves.
TEST_F(WidgetBoxesTest, AWholeTreesBoxFollowsEveryChangeBeneathItsSpace) {
    const Ref<Widget> ground = Box("Play", m_Panel->Object(), 300, 200, {0, 0});  // on the space itself
    const Ref<SceneObject> space = ground->Object();
    Box("Back", space, 100, 100, {0, 0});
    const Ref<SceneObject> marks = SceneObject::Create("Marks", space);
    marks->SetLocalPosition({50, 0, 0});
    const Ref<Widget> mark = Box("Mark", marks, 20, 20, {40, 40});
    const Ref<Widget> deep = Box("Deep", mark->Object(), 10, 10, {0, 0});
    const Ref<Label> caption = AddChild<Label>(marks, "Caption");
    // The label takes the size of its text, so that a longer text widens the box.
    caption->SetOverflow(Overflow::ResizeFreely);
    caption->SetText("1");
    WidgetBoxes boxes(space);
    const auto kept = [&] { return boxes.OfAll()->ToRect(); };
    const auto fresh = [&] { return *WidgetBounds(space, space); };
    EXPECT_EQ(kept(), fresh());

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The changes add up, as none is undone. The first puts the deep mark at 50 + 40 + 300 = 390
    // across, past the ground's width of 300, so the box must grow.
    const std::vector<Change> changes = {
        {"a deep mark moved", [&] { deep->Object().SetLocalPosition({300, 0, 0}); }},
        {"a group moved", [&] { marks->SetLocalPosition({-400, 10, 0}); }},
        {"a caption's text", [&] { caption->SetText("1234567890123"); }},
        {"a group scaled", [&] { marks->SetLocalScale({1, 4, 1}); }},
        {"the space's own widget resized", [&] { ground->SetSize(900, 200); }},
        {"a mark hidden", [&] { mark->Object().SetActive(false); }},
        {"a group hidden", [&] { marks->SetActive(false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Without this, a change that leaves the box as it was would pass even if the kept box
        // were never updated.
        const Rect before = kept();
        change.make();
        EXPECT_NE(kept(), before) << "the change does not show";
        EXPECT_EQ(kept(), fresh());
    }

    const Rect before = kept();
    space->SetLocalPosition({100, 100, 0});
    EXPECT_EQ(kept(), before);
    // With the space inactive there is no box, so the optional is asked directly: kept would
    // dereference an empty one.
    space->SetActive(false);
    EXPECT_FALSE(boxes.OfAll());
}

}  // namespace
}  // namespace Engine
