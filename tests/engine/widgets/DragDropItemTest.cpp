/*
 * Drags items with a simulated finger and checks what moves, which surface is reported and what is
 * left afterwards. Drag feeds the input step by step with frames between, the item under test
 * reacts, and KeepingItem records the release for the tests to read. One test drags the item
 * itself, the other a copy of it.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/DragDropItem.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

/// Notes the surface that a drag ended over, and keeps the item where it was dropped.
class KeepingItem final : public DragDropItem {
public:
    Ref<SceneObject> surface;
    int releases = 0;

protected:
    void OnDragDropRelease(Ref<SceneObject> over) override {
        // The argument is moved from here, so the call to the base below has to pass the stored
        // surface.
        surface = std::move(over);
        ++releases;
        // Without cloning the base is not called, which leaves the item where it was dropped. With
        // cloning it is, and the copy is gone afterwards.
        if (CloneOnDrag()) DragDropItem::OnDragDropRelease(surface);
    }

    REFLECT(KeepingItem, DragDropItem)
};

REGISTER(KeepingItem)

class DragDropItemTest : public UiFixture {
protected:
    Ref<Widget> Box(const std::string& name, Vector2 at) {
        const Ref<Widget> widget = AddChild<Widget>(m_Panel->Object(), name);
        widget->SetSize(100, 100);
        widget->SetTouchable(true);
        widget->Object().SetLocalPosition({at.x, at.y, 0});
        return widget;
    }

    static void Drag(Vector2 from, Vector2 to) {
        Input::Press(Pixel(from));
        RunFrames(1);
        // The finger stops halfway with a frame of its own, so the item sees a drag in steps and
        // not one jump.
        Input::Move(Pixel(from + (to - from) * 0.5f));
        RunFrames(1);
        Input::Move(Pixel(to));
        RunFrames(1);
        Input::Release(Pixel(to));
        RunFrames(2);
    }
};

TEST_F(DragDropItemTest, TheItemFollowsTheFingerAndHearsTheSurfaceItIsDroppedOn) {
    const Ref<Widget> target = Box("Target", {200, 0});
    const Ref<KeepingItem> item = Box("Item", {-200, 0})->Object().AddComponent<KeepingItem>();
    Drag({-200, 0}, {200, 10});
    EXPECT_EQ(item->releases, 1);
    EXPECT_EQ(item->surface, Ref<SceneObject>(&target->Object()));
    EXPECT_NEAR(item->Object().LocalPosition().x, 200, 1);
    EXPECT_NEAR(item->Object().LocalPosition().y, 10, 1);
    EXPECT_FALSE(item->IsDragging());

    // Not interactable: a drag moves nothing and drops nothing.
    item->SetInteractable(false);
    // The item now rests at (200, 10), so the drag has to begin there to touch it at all.
    Drag({200, 10}, {-100, 10});
    EXPECT_EQ(item->releases, 1);
    EXPECT_NEAR(item->Object().LocalPosition().x, 200, 1);
}

TEST_F(DragDropItemTest, ACopyIsDraggedAndGoesWhileTheItemStays) {
    const Ref<KeepingItem> item = Box("Item", {-200, 0})->Object().AddComponent<KeepingItem>();
    item->SetCloneOnDrag(true);
    Input::Press(Pixel({-200, 0}));
    RunFrames(1);
    Input::Move(Pixel({0, 0}));
    RunFrames(1);
    ASSERT_TRUE(item->Dragged());
    // Taken before the release, so that the reference can be tested for emptiness once the copy is
    // destroyed.
    const Ref<SceneObject> copy = item->Dragged();
    EXPECT_NE(copy, Ref<SceneObject>(&item->Object()));
    EXPECT_NEAR(copy->LocalPosition().x, 0, 1);
    EXPECT_NEAR(item->Object().LocalPosition().x, -200, 1);
    Input::Release(Pixel({0, 0}));
    RunFrames(2);
    EXPECT_EQ(item->releases, 1);
    EXPECT_FALSE(item->surface) << "nothing but the copy lay under the finger";
    EXPECT_FALSE(copy);
    EXPECT_NEAR(item->Object().LocalPosition().x, -200, 1);
}

}  // namespace
}  // namespace Engine
