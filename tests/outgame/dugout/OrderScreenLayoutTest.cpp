#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Widget.h"
#include "tests/support/WidgetBoxes.h"
#include "tests/ui/PrefabUiTest.h"

namespace Korvex {
namespace {

/// The order screen's parts stand over its three pages, which scroll beneath them: the button that turns every card
/// to its next page of figures must leave each page's cards, buttons and farm list clear, whichever page is shown. It
/// stood at the top right, over the fifth starter's card and the bench's fourth and fifth.
class OrderScreenLayoutTest : public Testing::PrefabUiTest {};

TEST_F(OrderScreenLayoutTest, ThePageSwitchStandsClearOfEveryPagesCardsAndButtons) {
    const Ref<SceneObject> swipe = Place("Prefabs/UI/UIDugoutOrderSwipe");
    const Ref<SceneObject> parts = Place("Prefabs/UI/UIDugoutOrderSwipeParts");
    ASSERT_TRUE(swipe && parts);
    // The farm list that the screen makes under its place on the last page.
    const Ref<SceneObject> farmPlace = swipe->Find("Root/Pages/Farm/FarmList");
    const Ref<SceneObject> farm = Place("Prefabs/Parts/DugoutCollection");
    ASSERT_TRUE(farmPlace && farm);
    farm->SetParent(farmPlace, Engine::Keep::LocalValues);
    const Ref<SceneObject> pages = swipe->Find("Root/Pages");
    ASSERT_TRUE(pages);

    const Engine::Rect button = ::Testing::WidgetBox(parts, "Root/Modes/IconPage");
    // Beside the other mode buttons, not over them.
    for (const char* mode : {"Order", "Top", "PowerUp", "Sell"}) {
        const Engine::Rect other = ::Testing::WidgetBox(parts, std::string("Root/Modes/") + mode);
        EXPECT_TRUE(::Testing::AreApart(button, other)) << mode << " " << ::Testing::Describe(other);
    }
    for (const char* page : {"Fielder", "Pitcher", "Farm"}) {
        const Ref<SceneObject> content = pages->Find(page);
        ASSERT_TRUE(content) << page;
        // The page snapped into view, as the screen centres it.
        const Engine::Vector3 at = content->LocalPosition();
        pages->SetLocalPosition({-at.x, pages->LocalPosition().y, 0});
        int looked = 0;
        for (const Ref<Engine::Widget>& widget : content->GetComponentsInChildren<Engine::Widget>()) {
            if (&widget->Object() == content.Get()) continue;  // the page's own area
            const std::string& name = widget->Object().Name();
            // Each member place's frame, each button and caption of the page, the farm list's header and its tiles'
            // area.
            if (name == "Caption" || name == "Label" || name == "Arrow" || name == "Number" || name == "Title") {
                continue;
            }
            ++looked;
            const Engine::Rect box = ::Testing::WidgetBox(Ref<SceneObject>(widget->Object().Parent()), name);
            EXPECT_TRUE(::Testing::AreApart(button, box))
                << "on the " << page << " page the switch " << ::Testing::Describe(button) << " covers "
                << widget->Object().Parent()->Name() << "/" << name << " " << ::Testing::Describe(box);
        }
        EXPECT_GT(looked, 5) << page;
    }
}

}  // namespace
}  // namespace Korvex
