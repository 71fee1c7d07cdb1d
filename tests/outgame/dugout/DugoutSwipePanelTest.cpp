/*
 * Builds a paged dugout screen of one to three pages and checks which page a request ends on and
 * which arrows stay visible. Two probe classes stand in for the concrete screen and its parts
 * panel, so a test can hand the panel its arrows. Build wires and shows everything, and After
 * sends a request and reads back the page reached. The outcome depends on the number of pages and
 * on the order mode of a DugoutUI, if there is one.
 */
#include <vector>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/DugoutSwipePanel.h"
#include "tests/ui/UiKit.h"

namespace Korvex {

/// A paged screen of the dugout whose parts panel is given by the test.
class ProbeSwipePanel final : public Testing::Rooted<DugoutSwipePanel> {
public:
    // The panel gets its arrows' owner through this override, so the field has to be filled before
    // the panel is set up.
    Ref<DugoutSwipePartsPanel> SwipePartsPanel() const override { return parts; }

    Ref<DugoutSwipePartsPanel> parts;

    REFLECT(ProbeSwipePanel, DugoutSwipePanel)
};

class ProbeSwipeParts final : public Testing::Rooted<DugoutSwipePartsPanel> {
    REFLECT(ProbeSwipeParts, DugoutSwipePartsPanel)
};

REGISTER(ProbeSwipePanel)
REGISTER(ProbeSwipeParts)

namespace Testing {
namespace {

/// A paged screen of three (or fewer) pages of the interface's width, with its arrows.
class DugoutSwipePanelTest : public UiTest {
protected:
    void Build(int pages) {
        const Ref<SceneObject> screen = SceneObject::Create("Swipe", m_Root);
        // Kept inactive until the pages, the arrows and the private fields are in place, so that
        // no component on it starts half wired.
        screen->SetActive(false);
        const Ref<SceneObject> root = SceneObject::Create("Root", screen);
        const Ref<SceneObject> view = SceneObject::Create("Pages", root);
        view->AddComponent<Engine::Panel>()->SetClipRegion({0, 0}, {720, 800});
        const Ref<Engine::ScrollView> scroll = view->AddComponent<Engine::ScrollView>();
        SetField(*scroll, "m_Axis", Engine::Axis::Horizontal);
        scroll->SetRestricted(false);
        m_Center = view->AddComponent<Engine::CenterOnChild>();
        const Ref<Engine::ScrollHandle> drag = view->AddComponent<Engine::ScrollHandle>();
        for (int i = 0; i < pages; ++i) {
            const Ref<SceneObject> page = SceneObject::Create("Page", view);
            // Pages stand one clip width apart, at x 0, 720 and 1440, so a centred page fills the
            // view exactly.
            page->SetLocalPosition({720.0F * static_cast<float>(i), 0, 0});
            page->AddComponent<Engine::Widget>()->SetSize(720, 800);
        }
        const Ref<SceneObject> partsObject = SceneObject::Create("Parts", m_Root);
        const Ref<SceneObject> partsRoot = SceneObject::Create("Root", partsObject);
        m_Left = SceneObject::Create("Left", partsRoot);
        m_Right = SceneObject::Create("Right", partsRoot);
        m_Parts = partsObject->AddComponent<ProbeSwipeParts>();
        m_Parts->SetManualRoot(partsRoot);
        SetField(*m_Parts, "m_ArrowLeft", m_Left);
        SetField(*m_Parts, "m_ArrowRight", m_Right);
        m_Panel = screen->AddComponent<ProbeSwipePanel>();
        m_Panel->SetManualRoot(root);
        m_Panel->parts = m_Parts;
        SetField(*m_Panel, "m_DragScrollView", drag);
        SetField(*m_Panel, "m_CenterOnChild", m_Center);
        screen->SetActive(true);
        // The parts are set up before the panel that uses them. Recentering and the frames after
        // it let the view settle on a page before a test sends its first request.
        m_Parts->Setup();
        m_Panel->Setup();
        m_Panel->Show();
        m_Parts->Show();
        m_Center->Recenter();
        RunFrames(20);
    }

    /// The page the centring reports, after the panel has carried out a request.
    int After(int requested) {
        m_Panel->ChangePage(requested);
        // Gives the scroll time to come to rest. The page is then read from the panel, so a
        // request that was refused or altered shows in the result.
        RunFrames(60);
        return m_Panel->CurrentPage();
    }

    Ref<Engine::CenterOnChild> m_Center;
    Ref<ProbeSwipePanel> m_Panel;
    Ref<ProbeSwipeParts> m_Parts;
    Ref<SceneObject> m_Left;
    Ref<SceneObject> m_Right;
};

TEST_F(DugoutSwipePanelTest, ThreePagesWrapBothWaysAndKeepBothArrows) {
    Build(3);
    // MaxPage is the last index, not the count: three pages give 2.
    ASSERT_EQ(m_Panel->MaxPage(), 2);
    EXPECT_EQ(After(2), 2);
    // Each request starts from the page the one before it reached: from 2, page 3 wraps to 0, and
    // from there -1 wraps to 2.
    EXPECT_EQ(After(3), 0) << "past the last page to the first";
    EXPECT_EQ(After(-1), 2) << "before the first page to the last";
    EXPECT_TRUE(m_Left->ActiveSelf());
    EXPECT_TRUE(m_Right->ActiveSelf());
}

TEST_F(DugoutSwipePanelTest, TwoPagesHideTheArrowThatLeadsNowhere) {
    Build(2);
    ASSERT_EQ(m_Panel->MaxPage(), 1);
    EXPECT_EQ(After(1), 1);
    EXPECT_FALSE(m_Right->ActiveSelf());
    EXPECT_TRUE(m_Left->ActiveSelf());
    EXPECT_EQ(After(0), 0);
    EXPECT_FALSE(m_Left->ActiveSelf());
    EXPECT_TRUE(m_Right->ActiveSelf());
}

TEST_F(DugoutSwipePanelTest, InThePowerUpListPagingStopsAtTheEnds) {
    const Ref<DugoutUI> registry = SceneObject::Create("Registry", m_Root)->AddComponent<DugoutUI>();
    // Set before Build, so the mode already holds while the panel is set up. The pages are the
    // same three as in the wrapping test, so only the mode accounts for 3 ending on 2 and -1 on 0.
    registry->SetCurrentOrderMode(DugoutUI::OrderMode::PowerUp);
    Build(3);
    EXPECT_EQ(After(3), 2) << "the last page, not the first";
    EXPECT_EQ(After(-1), 0);
}

TEST_F(DugoutSwipePanelTest, OnePageCarriesNoRequestOut) {
    Build(1);
    EXPECT_EQ(m_Panel->MaxPage(), 0);
    // The only page is both first and last, so the request leaves it in place and both arrows are
    // hidden.
    EXPECT_EQ(After(1), 0);
    EXPECT_FALSE(m_Left->ActiveSelf());
    EXPECT_FALSE(m_Right->ActiveSelf());
}

}  // namespace
}  // namespace Testing
}  // namespace Korvex
