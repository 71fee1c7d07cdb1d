/*
 * Checks where anchored widgets come to lie: inside their parent, the screen or a named target,
 * and again once something has changed size or moved. The tests build widgets with Box, anchor
 * some of them, and compare rectangles through OnPanel, so that results from different parents
 * share one space. A resized parent must show at once, while a moved target is followed when
 * RunFrames runs a frame.
 */
#include "engine/widgets/Widget.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

class AnchorTest : public UiFixture {
protected:
    Ref<Widget> Box(const std::string& name, Ref<SceneObject> parent, int width, int height) {
        const Ref<Widget> widget = AddChild<Widget>(parent, name);
        widget->SetSize(width, height);
        return widget;
    }

    /// Where a widget lies in the panel's space.
    Rect OnPanel(const Ref<Widget>& widget) const { return widget->RectIn(m_Panel->Object()); }
};

TEST_F(AnchorTest, EdgesPinOrStretchAndFollowTheTargetsSize) {
    // Centred on x 50, the frame spans x -150 to 250 and y -100 to 100.
    const Ref<Widget> frame = Box("Frame", m_Panel->Object(), 400, 200);
    frame->Object().SetLocalPosition({50, 0, 0});
    const Ref<Widget> fill = Box("Fill", frame->Object(), 10, 10);
    fill->SetAnchor({.all = 10});
    const Ref<Widget> corner = Box("Corner", frame->Object(), 50, 40);
    // One edge on each axis pins the widget and leaves its size alone: left is -150 + 20 = -130,
    // top is 100 - 30 = 70, and the height of 40 puts the bottom at 30.
    corner->SetAnchor({.left = 20, .top = 30});

    EXPECT_EQ(OnPanel(fill), Rect(-140, -90, 380, 180));
    EXPECT_EQ(fill->Size(), Vector2(380, 180));
    EXPECT_EQ(OnPanel(corner), Rect(-130, 30, 50, 40));

    frame->SetSize(600, 300);  // re-anchored at once, with no frame run
    EXPECT_EQ(OnPanel(fill), Rect(-240, -140, 580, 280));
    EXPECT_EQ(OnPanel(corner), Rect(-230, 80, 50, 40));
}

TEST_F(AnchorTest, WithNothingAboveAPanelThatDoesNotClipIsTheScreen) {
    const Ref<Widget> bar = Box("Bar", m_Panel->Object(), 100, 80);
    // Opposite edges stretch the bar from 100 to 720 wide; its bottom lies 20 above the screen's,
    // at -640.
    bar->SetAnchor({.left = 0, .right = 0, .bottom = 20});
    EXPECT_EQ(OnPanel(bar), Rect(-360, -620, 720, 80));
}

TEST_F(AnchorTest, ANamedTargetIsFollowedWhenItMoves) {
    const Ref<Widget> target = Box("Target", m_Panel->Object(), 100, 100);
    const Ref<SceneObject> group = SceneObject::Create("Group", m_Panel->Object());
    // The label's own parent is shifted so that an anchor worked out against it instead of the
    // target would fail.
    group->SetLocalPosition({-200, 0, 0});
    const Ref<Widget> label = Box("Label", group, 80, 30);
    label->SetAnchor({.target = target->Object(), .left = 0, .right = 0, .bottom = -40});  // 40 below its bottom
    EXPECT_EQ(OnPanel(label), Rect(-50, -90, 100, 30));

    target->Object().SetLocalPosition({100, -100, 0});
    RunFrames(1);
    EXPECT_EQ(OnPanel(label), Rect(50, -190, 100, 30));
}

TEST_F(AnchorTest, AFollowerIsPlacedAgainAfterAnyMoveOnTheWayToItsTarget) {
    // Between moves the placement is not worked out again; each kind of move must still reach it.
    const Ref<SceneObject> holder = SceneObject::Create("Holder", m_Panel->Object());
    const Ref<Widget> target = Box("Target", holder, 100, 100);
    const Ref<SceneObject> group = SceneObject::Create("Group", m_Panel->Object());
    const Ref<Widget> label = Box("Label", group, 80, 30);
    label->SetAnchor({.target = target->Object(), .left = 0, .right = 0, .bottom = -40});
    RunFrames(2);
    EXPECT_EQ(OnPanel(label), Rect(-50, -90, 100, 30));

    holder->SetLocalPosition({30, 0, 0});  // above the target
    RunFrames(1);
    EXPECT_EQ(OnPanel(label), Rect(-20, -90, 100, 30));

    // The target has stayed put, so the follower must undo its parent's move.
    group->SetLocalPosition({0, 50, 0});  // above the follower
    RunFrames(1);
    EXPECT_EQ(OnPanel(label), Rect(-20, -90, 100, 30));

    label->Object().SetLocalPosition({300, 300, 0});  // the follower itself, as an animation might
    RunFrames(1);
    EXPECT_EQ(OnPanel(label), Rect(-20, -90, 100, 30));

    RunFrames(3);  // and nothing moves while nothing does
    EXPECT_EQ(OnPanel(label), Rect(-20, -90, 100, 30));
}

}  // namespace
}  // namespace Engine
