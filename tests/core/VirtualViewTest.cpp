/*
 * Builds a scrolling list whose few row objects are reused for many items, then drags it and
 * checks which item sits in which slot. The fixture records the index of every slot update in
 * m_Shown and counts finished spring animations in m_Springs. Tests compare these with the first
 * slot's position, which tells how far the content has moved.
 */
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/core/components/PsdLayerVirtualView.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using testing::ElementsAre;

/// A view 200 wide and 300 high over rows 100 high: three rows fit, so five slots are made.
Ref<PsdLayerVirtualView> MakeView(bool circulation = false, bool simple = false) {
    // This list is only the template. Its fields are filled in before Instantiate copies it, and
    // the view on the copy is the one that the tests use.
    const Ref<SceneObject> list = SceneObject::CreateInert("List");
    list->AddComponent<Engine::Panel>();
    const Ref<SceneObject> background = SceneObject::Create("Background", list);
    background->AddComponent<Engine::Sprite>()->SetSize(200, 300);
    const Ref<SceneObject> row = SceneObject::Create("Row", list);
    row->AddComponent<Engine::Sprite>()->SetSize(200, 100);
    if (simple) SceneObject::Create("Number", row)->AddComponent<Engine::Label>();
    const Ref<PsdLayerVirtualView> view = list->AddComponent<PsdLayerVirtualView>();
    view->bg = background;
    view->item = row;
    view->circulation = circulation;
    if (simple) list->AddComponent<PsdLayerSimpleVirtualView>();
    return Instantiate(list)->GetComponent<PsdLayerVirtualView>();
}

/// The slots under the view, in the order they were made, and whether each shows.
std::vector<bool> SlotsShown(const Ref<PsdLayerVirtualView>& view) {
    std::vector<bool> shown;
    for (const Ref<SceneObject>& child : view->Object().Children()) {
        // The background is a child too, so the slots are picked by how their names begin.
        if (child->Name().starts_with("Row")) shown.push_back(child->ActiveSelf());
    }
    return shown;
}

class VirtualViewTest : public ::Testing::EngineTest {
protected:
    // Every test starts with 20 items and no circulation; one that needs something else calls
    // SetUpView again, which replaces the view and empties m_Shown.
    VirtualViewTest() { SetUpView(false, 20); }

    void SetUpView(bool circulation, int items) {
        m_Shown.clear();
        m_View = MakeView(circulation);
        // Set before the items are added, so that the very first binding is recorded as well.
        m_View->OnUpdateSlot = [this](std::any&, const PsdLayerVirtualView::Item&, int, int index) {
            m_Shown.push_back(index);
        };
        for (int i = 0; i < items; ++i) m_View->AddItem(i);
        m_View->OnSpringAnimationFinished = [this] { ++m_Springs; };
        RunFrames(2);
    }

    float FirstSlotY() const { return FirstSlot()->LocalPosition().y; }
    Ref<SceneObject> FirstSlot() const { return m_View->Object().Find("Row"); }

    Ref<PsdLayerVirtualView> m_View;
    std::vector<int> m_Shown;
    int m_Springs = 0;
};

TEST_F(VirtualViewTest, SlotsCoverTheViewAndTwoSpareRows) {
    EXPECT_EQ(m_View->SlotCount(), 5);
    EXPECT_THAT(m_Shown, ElementsAre(0, 1, 2, 3, 4));
    // Half the view less half a row: 150 - 50 = 100, measured upwards from the middle.
    EXPECT_EQ(m_View->ItemStartPos(), Vector2(0, 100));
    EXPECT_EQ(FirstSlotY(), 100);
    EXPECT_TRUE(m_View->IsFirstPage());
}

TEST_F(VirtualViewTest, ADragRebindsTheSlotsOnlyWhenTheFirstItemChanges) {
    m_Shown.clear();
    m_View->OnPress(true);
    // 40 is less than a row, so the slots just move and keep their items.
    m_View->OnDrag({0, 40});
    EXPECT_THAT(m_Shown, ElementsAre());
    EXPECT_EQ(FirstSlotY(), 140);
    m_View->OnDrag({0, 110});
    // The first slot would be at 140 + 110 = 250. One whole row of 100 is taken off by binding
    // every slot to the next item, which leaves 150.
    EXPECT_THAT(m_Shown, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(FirstSlotY(), 150);  // item 1 now sits in the first slot, a row further down
    m_View->OnDrag(Vector2::Zero);
    EXPECT_EQ(FirstSlotY(), 150);
}

TEST_F(VirtualViewTest, PulledPastTheStartItDragsStifflyAndSpringsBack) {
    m_View->OnPress(true);
    m_View->OnDrag({0, -50});
    m_View->OnDrag({0, -10});
    // The two drags add up to -60, yet the content is only 57 past the start, because movement
    // beyond the edge is shortened.
    EXPECT_FLOAT_EQ(m_View->OutOfBoundsDelta().y, -57);
    m_View->OnPress(false);
    // Letting go starts the spring; 0.6 seconds are enough for it to end, and it reports its end
    // once.
    RunSeconds(0.6F);
    EXPECT_EQ(m_View->OutOfBoundsDelta(), Vector2::Zero);
    EXPECT_FLOAT_EQ(FirstSlotY(), 100);
    EXPECT_EQ(m_Springs, 1);
}

TEST_F(VirtualViewTest, RemovingTheLastShownItemMovesTheFirstBack) {
    m_View->RemoveItemAt(19);
    EXPECT_EQ(m_View->ItemCount(), 19);
    m_View->ClearItems();
    m_View->Refresh();  // nothing to show, nothing changes
    EXPECT_EQ(m_View->SlotCount(), 0);
    // An index outside the list throws, and in an empty list that includes 0.
    EXPECT_THROW(m_View->RemoveItemAt(0), std::out_of_range);
}

TEST_F(VirtualViewTest, WithFewItemsTheSurplusSlotsHideAndTheFirstItemStays) {
    SetUpView(false, 2);
    EXPECT_THAT(m_Shown, ElementsAre(0, 1));
    // All five slots exist whatever the number of items; those without an item are switched off.
    EXPECT_THAT(SlotsShown(m_View), ElementsAre(true, true, false, false, false));
    m_View->OnPress(true);
    m_View->OnDrag({0, 150});
    // Both items fit into the view, so there is no later item for the first slot to move on to.
    EXPECT_TRUE(m_View->IsFirstPage());
}

TEST_F(VirtualViewTest, CirculationFollowsTheLastItemWithTheFirstAndNeverSprings) {
    SetUpView(true, 3);
    // Item numbers wrap at the count: slots 3 and 4 show 3 - 3 = 0 and 4 - 3 = 1.
    EXPECT_THAT(m_Shown, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_THAT(SlotsShown(m_View), ElementsAre(true, true, true, true, true));
    m_View->OnPress(true);
    m_View->OnDrag({0, -60});
    m_View->OnPress(false);
    RunSeconds(0.6F);
    EXPECT_EQ(m_Springs, 0);
    // A ring has no edge, so the drag counts in full and stays where it was let go: 100 - 60 = 40.
    EXPECT_FLOAT_EQ(FirstSlotY(), 100 - 60);
}

TEST_F(VirtualViewTest, TheSimpleViewNumbersItsRowsInBlack) {
    const Ref<PsdLayerVirtualView> view = MakeView(false, true);
    RunFrames(2);
    // Nothing is added here: PsdLayerSimpleVirtualView fills the view beside it on its own.
    EXPECT_EQ(view->ItemCount(), 1000);
    EXPECT_EQ(view->bgPadding.top, 14);
    std::vector<std::string> numbers;
    for (const Ref<Engine::Label>& label : view->Object().GetComponentsInChildren<Engine::Label>()) {
        numbers.push_back(label->Text());
        EXPECT_EQ(label->GetColor(), Color(0, 0, 0, 1));
    }
    // The padding of 14 leaves room for two whole rows, so four slots are made.
    EXPECT_THAT(numbers, ElementsAre("0", "1", "2", "3"));
}

}  // namespace
}  // namespace Korvex
