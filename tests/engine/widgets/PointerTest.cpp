/*
 * Sends simulated touches and keys through the UI and checks which object hears what, and in which
 * order. Listener components append to the shared g_Heard, which the tests compare with the
 * expected sequence and clear between steps. Target makes the widgets that listen, and Tap
 * presses, releases and runs the frames in which the events arrive. ScrollListTest adds a clipped,
 * scrolling list of rows on top of this, to check touches, scrolling, content bounds and wheel
 * pushes.
 */
#include <functional>

#include "engine/input/Gestures.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/draw/PanelContent.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/WrapContent.h"
#include "engine/widgets/pointer/Pointer.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all listeners and kept across tests in the process, so the fixture's constructor
// empties it; a test that checks in several steps also has to clear it between them.
std::vector<std::string> g_Heard;

/// Writes down what it hears, as "<object> <event>".
class Listener final : public Component, public PointerTarget {
public:
    void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDragStart() override { Note("drag start"); }
    void OnDragEnd() override { Note("drag end"); }
    void OnLongPress() override { Note("long press"); }

private:
    void Note(const std::string& event) { g_Heard.push_back(Object().Name() + " " + event); }

    REFLECT(Listener, Component)
};

REGISTER(Listener)

class PointerTest : public UiFixture {
protected:
    // Leftovers from an earlier test would otherwise stand at the front of each expected sequence.
    PointerTest() { g_Heard.clear(); }

    /// A touchable widget of 200 x 100 at a point.
    Ref<Widget> Target(const std::string& name, Vector2 at, int depth = 0, Ref<SceneObject> parent = nullptr) {
        const Ref<Widget> widget = AddChild<Widget>(parent ? parent : m_Panel->Object(), name);
        // The widget reaches 100 to each side of its centre and 50 up and down; the tests choose
        // their touch points by this.
        widget->SetSize(200, 100);
        widget->SetDepth(depth);
        widget->Object().SetLocalPosition({at.x, at.y, 0});
        widget->Object().AddComponent<Listener>();
        return widget;
    }

    static void Tap(Vector2 units) {
        // Press and release both come before a frame runs, and neither may be lost.
        Input::Press(Pixel(units));
        Input::Release(Pixel(units));
        RunFrames(3);
    }
};

TEST_F(PointerTest, WidgetsHearPressReleaseClickBeforeTheGestureListeners) {
    Target("Button", {0, 0});
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    Gestures::Events().TouchDown.Add(owner, [](Vector2) { g_Heard.push_back("gesture down"); });
    Gestures::Events().TouchUp.Add(owner, [](Vector2) { g_Heard.push_back("gesture up"); });

    Tap({40, -20});
    EXPECT_THAT(g_Heard, ElementsAre("Button press", "gesture down", "Button release", "Button click", "gesture up"));
}

TEST_F(PointerTest, ADragStartsPastTheThresholdAndALiftAwayDoesNotClick) {
    Target("Button", {0, 0});
    Input::Press(Pixel({0, 0}));
    Input::Move(Pixel({10, 0}));
    // Beyond the button's right edge at 100, so the finger lifts away from the widget it pressed.
    // The button still hears the drag end and the release, but no click.
    Input::Move(Pixel({150, 0}));
    Input::Release(Pixel({150, 0}));
    RunFrames(5);
    EXPECT_THAT(g_Heard, ElementsAre("Button press", "Button drag start", "Button drag end", "Button release"));

    g_Heard.clear();
    Input::Press(Pixel({0, 0}));
    // Held without moving, the press becomes a long press, and the lift still clicks.
    RunSeconds(0.7f);
    Input::Release(Pixel({0, 0}));
    RunFrames(2);
    EXPECT_THAT(g_Heard, ElementsAre("Button press", "Button long press", "Button release", "Button click"));
}

struct Cover {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get both widgets
    // passed in.
    void (*arrange)(Ref<Widget> button, Ref<Widget> cover);
    // Empty when neither of them does.
    const char* heard;  ///< Which of the two takes the tap.
};

class CoveredButtonTest : public PointerTest, public testing::WithParamInterface<Cover> {};

TEST_P(CoveredButtonTest, TakesATapOnlyWhenNothingTouchableCoversIt) {
    const Ref<Widget> button = Target("Button", {0, 0}, 1);
    // Same place and size as the button but one depth further forward, so that unless the case
    // changes something the cover takes the tap.
    const Ref<Widget> cover = Target("Cover", {0, 0}, 2);
    GetParam().arrange(button, cover);
    Tap({0, 0});
    const std::string heard = GetParam().heard;
    if (heard.empty()) {
        EXPECT_THAT(g_Heard, IsEmpty());
    } else {
        EXPECT_THAT(g_Heard, ElementsAre(heard + " press", heard + " release", heard + " click"));
    }
    // The query must agree with the real tap: for a heard value of "Cover" or an empty one, the
    // button is out of reach.
    EXPECT_EQ(Pointer::CanReach(button->Object()), heard == "Button");
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredButtonTest,
    testing::Values(
        Cover{"Covered", [](Ref<Widget>, Ref<Widget>) {}, "Cover"},
        Cover{"CoverBehind", [](Ref<Widget>, Ref<Widget> cover) { cover->SetDepth(0); }, "Button"},
        Cover{"CoverNotTouchable", [](Ref<Widget>, Ref<Widget> cover) { cover->SetTouchable(false); }, "Button"},
        Cover{"CoverTransparent", [](Ref<Widget>, Ref<Widget> cover) { cover->SetAlpha(0); }, "Button"},
        Cover{"CoverListenerDisabled",
              [](Ref<Widget>, Ref<Widget> cover) { cover->GetComponent<Listener>()->SetEnabled(false); }, "Button"},
        Cover{"CoverInactive", [](Ref<Widget>, Ref<Widget> cover) { cover->Object().SetActive(false); }, "Button"},
        Cover{"ButtonDisabledUnderNothing",
              [](Ref<Widget> button, Ref<Widget> cover) {
                  // The cover is taken away first, so that only the button's own state can stop
                  // the tap.
                  cover->Object().SetActive(false);
                  button->SetTouchable(false);
              },
              ""},
        Cover{"PanelTransparent", [](Ref<Widget> button, Ref<Widget>) { button->GetPanel()->SetAlpha(0); }, ""}),
    [](const testing::TestParamInfo<Cover>& info) { return info.param.name; });

TEST_F(PointerTest, ASwitchedOffButtonLetsThePressThroughToWhatIsBeneath) {
    Target("Background", {0, 0}, 0);
    // Made without a Listener: g_Heard then holds only what reaches the background, and the
    // button's clicks are counted apart.
    const Ref<Widget> widget = AddChild<Widget>(m_Panel->Object(), "Button");
    widget->SetSize(200, 100);
    widget->SetDepth(1);
    const Ref<Button> button = widget->Object().AddComponent<Button>();
    int clicks = 0;
    button->Clicked.Add(button, [&clicks] { ++clicks; });

    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(g_Heard, IsEmpty());

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(g_Heard, ElementsAre("Background press", "Background release", "Background click"));
}

TEST_F(PointerTest, ACameraTakesPressesOnlyOnTheLayersOfItsEventMask) {
    Target("Button", {0, 0});
    // Every layer but the panel's own; the -1 further down sets all bits and lets every layer in
    // again.
    m_Camera->GetComponent<UICamera>()->SetEventMask(~(1 << kLayer));
    Tap({0, 0});
    EXPECT_THAT(g_Heard, IsEmpty());
    EXPECT_FALSE(Pointer::ObjectAt(Pixel({0, 0})));

    m_Camera->GetComponent<UICamera>()->SetEventMask(-1);
    EXPECT_EQ(Pointer::ObjectAt(Pixel({0, 0})), Ref<SceneObject>(m_Panel->Object().Find("Button")));
}

TEST_F(PointerTest, AScreenWhoseTouchCameraIsOffTakesNoPressesThroughTheCameraOfAScreenOverIt) {
    const Ref<Widget> beneath = Target("Beneath", {0, 0});
    // A second screen on the same layer, as a scene added over another brings: its camera sees both screens.
    const Ref<SceneObject> over = SceneObject::Create("Over");
    over->SetLayer(kLayer);
    over->AddComponent<UIRoot>();
    const Ref<Camera> camera = AddChild<Camera>(over, "Camera");
    camera->SetOrthographic(true);
    camera->SetDepth(20);
    // The same layer as the first screen, so this camera sees the widget beneath too. That alone
    // must not let it pass on presses to the other screen.
    camera->SetCullingMask(1 << kLayer);
    camera->Object().SetLocalPosition({0, 0, -1000});
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(10);
    camera->Object().AddComponent<UICamera>();
    const Ref<Panel> panel = AddChild<Panel>(over, "Panel");
    panel->SetDepth(5);
    // Spans y 250 to 350, well away from the widget beneath at -50 to 50, so each tap can reach
    // only one of the two.
    Target("Own", {0, 300}, 0, panel->Object());
    RunFrames(1);
    // Shows that the second screen does not block the spot, so the empty result below comes from
    // switching the camera off.
    ASSERT_EQ(Pointer::ObjectAt(Pixel({0, 0})), Ref<SceneObject>(beneath->Object()));

    m_Camera->Object().GetComponent<UICamera>()->SetEnabled(false);
    EXPECT_FALSE(Pointer::ObjectAt(Pixel({0, 0}))) << "the screen beneath still takes presses";
    EXPECT_FALSE(Pointer::CanReach(beneath->Object()));
    Tap({0, 0});
    EXPECT_THAT(g_Heard, IsEmpty());
    Tap({0, 300});
    EXPECT_THAT(g_Heard, ElementsAre("Own press", "Own release", "Own click")) << "the screen over it takes its own";

    g_Heard.clear();
    m_Camera->Object().GetComponent<UICamera>()->SetEnabled(true);
    Tap({0, 0});
    EXPECT_THAT(g_Heard, ElementsAre("Beneath press", "Beneath release", "Beneath click"));
}

TEST_F(PointerTest, TheBackKeyClicksTheFrontmostBackButtonThatNothingCovers) {
    const auto backButton = [&](const char* name, int depth) {
        const Ref<Widget> widget = AddChild<Widget>(m_Panel->Object(), name);
        widget->SetSize(100, 100);
        widget->SetDepth(depth);
        const Ref<Button> button = widget->Object().AddComponent<Button>();
        button->SetBackKey(true);
        // The lambda copies the pointer, not the text; that holds because the names passed in are
        // string literals.
        button->Clicked.Add(button, [name] { g_Heard.push_back(std::string(name) + " click"); });
        return widget;
    };
    backButton("Close", 1);
    const Ref<Widget> dialogClose = backButton("DialogClose", 3);
    Input::PressKey(Key::Back);
    Input::ReleaseKey(Key::Back);
    RunFrames(2);
    EXPECT_THAT(g_Heard, ElementsAre("DialogClose click"));

    g_Heard.clear();
    dialogClose->Object().SetActive(false);
    // At depth 2 it lies in front of Close at depth 1, and its 200 x 100 cover the middle of that
    // button. The key must then click nothing, not fall back to a covered button.
    Target("Curtain", {0, 0}, 2);  // covers the other button
    Input::PressKey(Key::Back);
    RunFrames(1);
    EXPECT_THAT(g_Heard, IsEmpty());
}

TEST_F(PointerTest, ATextFieldHasTheFocusFromAPressOnItUntilAPressElsewhere) {
    const Ref<Widget> field = Target("Field", {0, 0});
    const Ref<TextInput> input = field->Object().AddComponent<TextInput>();
    Tap({0, 0});
    EXPECT_TRUE(input->HasFocus());
    EXPECT_EQ(Pointer::Selected(), Ref<SceneObject>(field->Object()));
    EXPECT_TRUE(Input::WantsText());

    Input::Type("打者");
    RunFrames(2);
    EXPECT_EQ(input->GetValue(), "打者");

    // The field ends at y 50, so this press is outside it and takes the focus away.
    Tap({0, 400});  // on nothing
    EXPECT_FALSE(input->HasFocus());
    EXPECT_FALSE(Pointer::Selected());
    EXPECT_FALSE(Input::WantsText());
}

// The rows' centres stand at y 100, 0, -100, -200 and -300, while the clip area shows y -150 to
// 150. The content is 500 high in a window of 300, which leaves 200 to scroll.
class ScrollListTest : public PointerTest {
protected:
    /// A list 300 units high at the centre, of five rows 100 high from y 100 down to -300.
    ScrollListTest() {
        m_List = AddChild<Panel>(m_Panel->Object(), "List");
        m_List->SetClipRegion({0, 0}, {300, 300});
        m_View = m_List->Object().AddComponent<ScrollView>();
        for (int row = 0; row < 5; ++row) {
            m_Rows.push_back(Target("Row" + std::to_string(row), {0, 100.f - 100 * row}, 0, m_List->Object()));
        }
        RunFrames(1);
    }

    Ref<Panel> m_List;
    Ref<ScrollView> m_View;
    std::vector<Ref<Widget>> m_Rows;
};

TEST_F(ScrollListTest, RowsOutsideTheClipAreaAreNeitherShownNorTouched) {
    EXPECT_TRUE(m_Rows[1]->IsVisible());
    EXPECT_FALSE(m_Rows[4]->IsVisible());
    const std::vector<PanelContent>& contents = PanelContent::Collect();
    // The fixture's panel and the list; no other panel exists in this test.
    ASSERT_EQ(contents.size(), 2U);
    EXPECT_EQ(contents[1].panel, m_List.Get());
    ASSERT_TRUE(contents[1].clip);
    EXPECT_EQ(*contents[1].clip, Rect(-150, -150, 300, 300));

    Tap({0, -300});  // the last row's middle, below the clip area
    EXPECT_THAT(g_Heard, IsEmpty());
}

TEST_F(ScrollListTest, DraggingOverARowScrollsTheListAndDoesNotClick) {
    Input::Press(Pixel({0, 0}));
    Input::Move(Pixel({0, 10}));
    Input::Move(Pixel({0, 100}));
    Input::Move(Pixel({0, 200}));
    Input::Release(Pixel({0, 200}));
    // Gives the list time to settle after the finger has gone before its position is read.
    RunSeconds(2);
    EXPECT_THAT(g_Heard, ElementsAre("Row1 press", "Row1 drag start", "Row1 drag end", "Row1 release"));
    // Scrolled to the end: the last row shows at the bottom of the clip area, and the first is clipped away.
    EXPECT_NEAR(m_List->Object().LocalPosition().y, 200, 0.5f);
    EXPECT_TRUE(m_Rows[4]->IsVisible());
    EXPECT_FALSE(m_Rows[0]->IsVisible());

    g_Heard.clear();
    // After scrolling by 200 the last row's centre is at -300 + 200 = -100, so the tap has to land
    // on it there.
    Tap({0, -100});
    EXPECT_THAT(g_Heard, ElementsAre("Row4 press", "Row4 release", "Row4 click"));
}

TEST_F(ScrollListTest, TheContentBoxFollowsEveryChangeBeneathTheViewButNotTheViewsOwnMoves) {
    // Rows of 200 x 100 from y 100 down to y -300.
    EXPECT_EQ(m_View->Bounds(), Rect(-100, -350, 200, 500));
    // The box is measured in the list's own space, in which the rows stay where they are when the
    // list itself moves.
    m_View->MoveRelative({0, 120});
    EXPECT_EQ(m_View->Bounds(), Rect(-100, -350, 200, 500));

    // Works the box out from the rows themselves as a reference. At least one row must still
    // count, or the final dereference would have no value; the changes below leave rows 1 to 3 in
    // place.
    const auto fresh = [this] {
        std::optional<Rect> box;
        for (const Ref<Widget>& row : m_Rows) {
            if (const std::optional<Rect> part = WidgetBounds(m_List->Object(), row->Object()))
                box = box ? Union(*box, *part) : *part;
        }
        return *box;
    };
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // These build on each other, as the list is not reset in between. Row 3 scaled by three
    // reaches from y -350 to -50, which moves the bottom edge from -250 only because row 4, lower
    // still, was hidden before.
    const std::vector<Change> changes = {
        {"a row moved", [this] { m_Rows[4]->Object().SetLocalPosition({0, -500, 0}); }},
        {"a row resized", [this] { m_Rows[0]->SetSize(400, 100); }},
        {"a row hidden", [this] { m_Rows[4]->Object().SetActive(false); }},
        {"a row's widget disabled", [this] { m_Rows[0]->SetEnabled(false); }},
        {"a row scaled", [this] { m_Rows[3]->Object().SetLocalScale({1, 3, 1}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const Rect before = m_View->Bounds();
        change.make();
        // Guards against a change that leaves the box as it was, for which the comparison below
        // would pass without proving anything.
        EXPECT_NE(m_View->Bounds(), before) << "the change does not show";
        EXPECT_EQ(m_View->Bounds(), fresh());
    }
}

TEST_F(ScrollListTest, AViewThatOnlyCodeMovesLetsPressesInItsClipAreaThrough) {
    // Lies on the outer panel, behind the list, and spans y 0 to 100, so the tap at 50 hits it
    // once the list lets go.
    const Ref<Widget> beneath = Target("Beneath", {0, 50}, -10, m_Panel->Object());
    static_cast<void>(beneath);
    // Rows 0 and 1 meet at y 50, so both are hidden to leave only the list's bare area under the
    // finger.
    m_Rows[0]->Object().SetActive(false);
    m_Rows[1]->Object().SetActive(false);
    RunFrames(1);
    Tap({0, 50});
    EXPECT_THAT(g_Heard, IsEmpty());  // a list takes presses anywhere in its clip area

    m_View->SetDraggable(false);
    Tap({0, 50});
    EXPECT_THAT(g_Heard, ElementsAre("Beneath press", "Beneath release", "Beneath click"));
}

/// Pushes every frame spin a wrapping list downward without end; once they stop, it coasts to rest.
TEST_F(ScrollListTest, WheelPushesSpinAWrappingListAndItCoastsToRestWithoutThem) {
    // Wheel pushes must still work when the finger cannot drag the view.
    m_View->SetDraggable(false);
    const Ref<WrapContent> wrap = AddChild<WrapContent>(m_List->Object(), "Reel");
    wrap->SetItemSize(100);
    // The items are all made at the origin; placing them 100 apart is left to the wrapping parent.
    for (int item = 0; item < 6; ++item) Target("Item" + std::to_string(item), {}, 0, wrap->Object());
    RunFrames(1);
    float moved = 0;
    float last = m_List->Object().LocalPosition().y;
    float lastStep = 0;
    for (int frame = 0; frame < 120; ++frame) {
        m_View->Scroll(0.4f);
        RunFrames(1);
        // The distance moved in this one frame, negative when the list goes down. After the loop
        // it holds the final speed.
        lastStep = m_List->Object().LocalPosition().y - last;
        moved += lastStep;
        last = m_List->Object().LocalPosition().y;
    }
    // Downward, faster and faster to a steady speed, far past the six items.
    const float fast = lastStep;
    EXPECT_LT(fast, -5);
    // Six items of 100 make 600 units, so a list that did not wrap would have run out of them by
    // now.
    EXPECT_LT(moved, -1000);
    int shown = 0;
    for (int child = 0; child < wrap->Object().ChildCount(); ++child) {
        shown += wrap->Object().Child(child)->GetComponent<Widget>()->IsVisible() ? 1 : 0;
    }
    // The window is 300 high and an item 100, so three are the fewest that can fill it.
    EXPECT_GE(shown, 3);  // the wrapped items keep the window full

    // A lighter push slows it to a lower steady speed, in the same direction.
    for (int frame = 0; frame < 120; ++frame) {
        m_View->Scroll(0.1f);
        RunFrames(1);
        lastStep = m_List->Object().LocalPosition().y - last;
        last = m_List->Object().LocalPosition().y;
    }
    EXPECT_LT(lastStep, 0);
    // Both speeds are negative: with a fast step of -20, the slow one has to lie between -10 and
    // 0.
    EXPECT_LT(-lastStep, -fast / 2);
    RunSeconds(3);
    // Exactly zero, not merely small: the view has to come to a full stop.
    EXPECT_EQ(m_View->Momentum(), Vector2());
}

}  // namespace
}  // namespace Engine
