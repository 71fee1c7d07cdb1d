#include <functional>
#include <limits>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Draws what the test gives it.
class Lambda final : public Gui::Drawer {
public:
    explicit Lambda(std::function<void()> draw) : m_Draw(std::move(draw)) { Gui::Register(*this); }
    void OnGui() override { m_Draw(); }

private:
    std::function<void()> m_Draw;
};

class GuiTest : public ::Testing::EngineTest {
protected:
    void TearDown() override {
        Gui::Reset();
        EngineTest::TearDown();
    }
    /// A press and release at the middle of a rectangle of the interface, one frame each.
    static void Click(const Rect& rect) {
        const Vector2 pixel(rect.x + rect.width / 2, static_cast<float>(Screen::Height()) - rect.y - rect.height / 2);
        Input::Press(pixel);
        RunFrames(1);
        Input::Release(pixel);
        RunFrames(1);
    }
};

TEST_F(GuiTest, AFlexibleSpacePushesTheRowToTheRightEdgeAndAColumnStacksDownward) {
    Lambda drawer([] {
        Gui::BeginHorizontal();
        Gui::FlexibleSpace();
        for (const char* name : {"Left", "Center", "Right"}) Gui::Button(name, {.width = 100, .height = 40});
        Gui::EndHorizontal();
        Gui::Button("Below", {.width = 200, .height = 30});
        Gui::Label("Text");
    });
    RunFrames(1);
    const float width = static_cast<float>(Screen::Width());
    const Rect right = Gui::RectOf("Right");
    EXPECT_FLOAT_EQ(right.x + right.width, width);
    EXPECT_FLOAT_EQ(Gui::RectOf("Center").x + 100 + 4, right.x);
    EXPECT_FLOAT_EQ(right.height, 40);
    const Rect below = Gui::RectOf("Below");
    EXPECT_FLOAT_EQ(below.x, 0);
    EXPECT_FLOAT_EQ(below.y, 44);
    EXPECT_FLOAT_EQ(below.width, 200);
    // A label expands across its column; its height comes from the type.
    EXPECT_FLOAT_EQ(Gui::RectOf("Text").width, width);
    EXPECT_GT(Gui::RectOf("Text").height, 13);
    EXPECT_EQ(Gui::ShownTexts(), (std::vector<std::string>{"Left", "Center", "Right", "Below", "Text"}));
}

TEST_F(GuiTest, AButtonIsClickedOnceByAPressAndReleaseInsideIt) {
    int clicks = 0;
    int measured = 0;
    Lambda drawer([&] {
        if (Gui::Button(Rect(100, 200, 120, 50), "Go")) ++clicks;
        if (Gui::Button("Flow", {.width = 80, .height = 30})) ++measured;
    });
    RunFrames(1);
    Click(Rect(100, 200, 120, 50));
    EXPECT_EQ(clicks, 1);
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, released away from it: no click.
    Input::Press({160, static_cast<float>(Screen::Height()) - 225});
    RunFrames(1);
    Input::Release({600, 100});
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    // A button of the automatic layout counts once a click too, though each frame draws it twice.
    Click(Gui::RectOf("Flow"));
    EXPECT_EQ(measured, 1);
}

TEST_F(GuiTest, TheGridAndTheTabsGiveTheIndexClickedOrTheOneTheyWereGiven) {
    int grid = -1;
    int tab = 7;
    Lambda drawer([&] {
        grid = Gui::SelectionGrid(grid, {"a", "b", "c"}, 1, {.width = 100, .height = 90});
        tab = Gui::Tabs(tab, {"one", "two"});
    });
    RunFrames(2);
    EXPECT_EQ(grid, -1);
    EXPECT_EQ(tab, 7) << "an index outside the tabs stays while nothing is clicked";
    const Rect b = Gui::RectOf("b");
    EXPECT_FLOAT_EQ(b.height, 30);
    EXPECT_FLOAT_EQ(b.y, 30);
    Click(b);
    EXPECT_EQ(grid, 1);
    Click(Gui::RectOf("two"));
    EXPECT_EQ(tab, 1);
}

TEST_F(GuiTest, ATextFieldTakesTypedTextOnceClickedAndLetsGoOnReturn) {
    std::string text = "7";
    Lambda drawer([&] { text = Gui::TextField(Rect(10, 10, 200, 30), text); });
    RunFrames(1);
    Input::Type("2");
    RunFrames(1);
    EXPECT_EQ(text, "7") << "not focused yet";
    Click(Rect(10, 10, 200, 30));
    Input::PressKey(Key::Backspace);
    Input::Type("12");
    RunFrames(1);
    EXPECT_EQ(text, "12");
    Input::PressKey(Key::Return);
    RunFrames(1);
    Input::Type("9");
    RunFrames(1);
    EXPECT_EQ(text, "12");
}

TEST_F(GuiTest, AScrollViewMovesItsColumnWithTheFingerWithinItsEnds) {
    Vector2 scroll;
    Lambda drawer([&] {
        scroll = Gui::BeginScrollView(scroll, {.width = 300, .height = 100});
        for (int i = 0; i < 10; ++i) Gui::Button("row " + std::to_string(i), {.height = 30});
        Gui::EndScrollView();
    });
    RunFrames(1);
    EXPECT_FLOAT_EQ(Gui::RectOf("row 1").y, 34);
    const float bottom = static_cast<float>(Screen::Height());
    Input::Press({150, bottom - 90});
    RunFrames(1);
    Input::Move({150, bottom - 30});  // 60 pixels up
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll.y, 60);
    EXPECT_FLOAT_EQ(Gui::RectOf("row 1").y, 34 - 60);
    Input::Move({150, bottom - 30 + 2000});
    RunFrames(1);
    // Ten rows of 30 with 4 between are 336 high; the window shows 100 of them.
    EXPECT_FLOAT_EQ(scroll.y, 236);
    Input::Release({150, bottom + 1970});
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll.y, 236);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

using MouseTest = ::Testing::EngineTest;

TEST_F(MouseTest, TheOtherButtonsAndTheWheelAreSeenForTheFrameTheyHappenIn) {
    Input::TurnWheel(2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Input::WheelSteps(), 2);
    // The turn also pinches, over a few frames of its own.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Input::WheelSteps(), 0);
    Input::PressButton(MouseButton::Right, {100, 100});
    Input::ReleaseButton(MouseButton::Right, {100, 100});
    RunFrames(1);
    EXPECT_TRUE(Input::MouseButtonWentDown(MouseButton::Right));
    EXPECT_TRUE(Input::MouseButtonIsDown(MouseButton::Right)) << "pressed and released between frames: down once";
    EXPECT_FALSE(Input::MouseButtonIsDown(MouseButton::Middle));
    RunFrames(1);
    EXPECT_FALSE(Input::MouseButtonWentDown(MouseButton::Right));
    EXPECT_FALSE(Input::MouseButtonIsDown(MouseButton::Right));
    Input::PressButton(MouseButton::Left, {50, 50});
    RunFrames(1);
    EXPECT_TRUE(Input::MouseButtonWentDown(MouseButton::Left));
    EXPECT_TRUE(Input::MouseButtonIsDown(MouseButton::Left));
    EXPECT_EQ(Input::TouchCount(), 1) << "the left button is finger 0";
    Input::ReleaseButton(MouseButton::Left, {50, 50});
    RunFrames(2);
    EXPECT_FALSE(Input::MouseButtonIsDown(MouseButton::Left));
}

TEST_F(MouseTest, AStampedEventIsReadInTheFrameOfItsMomentAndKeepsItsPlaceInLine) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const double frame = 1.0 / Time::TargetFrameRate();
    // Made two and a half frames from now: read in the third frame, not the next; the key fed after it waits with it.
    Input::SetFeedMoment(Time::Real() + 2.5 * frame);
    Input::Press({100, 100});
    Input::SetFeedMoment(kNone);
    Input::PressKey(Key::Space);
    RunFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::KeyIsDown(Key::Space));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_TRUE(Input::KeyWentDown(Key::Space));
    // A frame that the loop runs late stands for its own moment: a lift made after it is read in a later frame.
    Input::SetFeedMoment(Time::Real() + 0.5 * frame);
    Input::Release({100, 100});
    Input::SetFeedMoment(kNone);
    Input::ReadEventsUntil(Time::Real());
    RunFrames(1);
    EXPECT_TRUE(Input::PointerIsDown());
    RunFrames(1);
    EXPECT_TRUE(Input::PointerWentUp());
}

}  // namespace
}  // namespace Engine
