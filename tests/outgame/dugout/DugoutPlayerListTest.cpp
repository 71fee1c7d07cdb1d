/*
 * Tests when a player list builds or refills its screen and how the shared page number reaches the
 * icons. A probe panel stands in for the screen and counts the calls, while the list under test
 * sits on the same scene object. Dirty marks, sort marks and the page go through static functions
 * that reach all lists, so a hidden list stores the work until its next draw.
 */
#include <gtest/gtest.h>

#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// A screen that counts what its list asks of it.
class ProbePlayerPanel final : public Component, public IDugoutPlayerPanel {
public:
    bool IsShow() const override { return shown; }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return icons; }
    Ref<DugoutCollection> Collection() const override { return nullptr; }
    // Build and rebuild are counted apart because the first draw must build the list and later
    // ones only refill it.
    void BuildList() override { ++builds; }
    void RebuildList() override { ++rebuilds; }
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer>) override {}
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer>) override { return false; }

    // Hidden by default, so marks wait for Draw; a test sets this to true to see work done at
    // once.
    bool shown = false;
    int builds = 0;
    int rebuilds = 0;
    std::vector<Ref<DugoutPlayerIconContainer>> icons;

    REFLECT(ProbePlayerPanel, Component)
};

REGISTER(ProbePlayerPanel)

class DugoutPlayerListTest : public Testing::EngineTest {
protected:
    struct Screen {
        Ref<ProbePlayerPanel> panel;
        Ref<DugoutPlayerList> list;
    };

    // The panel and its icons are in place before the list is added. The list is never handed the
    // panel, as the two share the scene object.
    static Screen MakeScreen(bool ignoreAll = false) {
        const Ref<SceneObject> object = SceneObject::Create("Screen");
        const Ref<ProbePlayerPanel> panel = object->AddComponent<ProbePlayerPanel>();
        panel->icons.push_back(KuiLazyContainer::Create<DugoutPlayerIconContainer>(object));
        panel->icons.push_back(nullptr);  // an empty member place has no slot
        const Ref<DugoutPlayerList> list = object->AddComponent<DugoutPlayerList>();
        list->SetIgnoreAll(ignoreAll);
        return {panel, list};
    }
};

// The three marks between the draws give one refill, and the draw after that gives none, so
// drawing uses up the marks. When the panel is shown, SetSort refills without a Draw.
TEST_F(DugoutPlayerListTest, AHiddenListDoesItsWorkOnceWhenItNextDraws) {
    const Screen screen = MakeScreen();
    DugoutPlayerList::SetDirtyAll();
    EXPECT_EQ(screen.panel->builds, 0);
    screen.list->Draw(false);
    EXPECT_EQ(screen.panel->builds, 1) << "a list never built is built, not refilled";
    EXPECT_EQ(screen.panel->rebuilds, 0);

    DugoutPlayerList::SetDirtyAll();
    DugoutPlayerList::SetDirtyAll();
    DugoutPlayerList::SetSortAll();
    EXPECT_EQ(screen.panel->rebuilds, 0);
    screen.list->Draw(false);
    EXPECT_EQ(screen.panel->rebuilds, 1) << "one refill for every mark, the re-sort included";
    screen.list->Draw(false);
    EXPECT_EQ(screen.panel->rebuilds, 1);

    screen.panel->shown = true;
    screen.list->SetSort();
    EXPECT_EQ(screen.panel->rebuilds, 2) << "a shown screen re-sorts at once";
}

TEST_F(DugoutPlayerListTest, PagesReachEveryListAndTheMarksSkipThoseThatIgnoreThem) {
    const Screen mine = MakeScreen();
    const Screen other = MakeScreen(true);
    // Both lists are built first, so that the marks below can only show up as rebuilds.
    mine.list->Draw(false);
    other.list->Draw(false);
    // The page is static and would carry over from earlier use, so it is set to 0 before two
    // switches bring it to 2.
    DugoutPlayerList::ResetPage(0);
    DugoutPlayerList::SetDirtyAll();
    DugoutPlayerList::SwitchPage();
    DugoutPlayerList::SwitchPage();
    EXPECT_EQ(DugoutPlayerList::Page(), 2);
    mine.list->Draw(false);
    other.list->Draw(false);
    EXPECT_EQ(mine.panel->rebuilds, 1);
    EXPECT_EQ(other.panel->rebuilds, 0);
    EXPECT_EQ(mine.panel->icons[0]->IconPage(), 2);
    EXPECT_EQ(other.panel->icons[0]->IconPage(), 2) << "a list that ignores the marks still takes the page";

    DugoutPlayerList::ResetOtherOrderPage(3);
    EXPECT_EQ(DugoutPlayerList::OtherOrderPage(), 3) << "with no view of another user's order, only stored";
}

}  // namespace
}  // namespace Korvex
