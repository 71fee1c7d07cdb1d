/*
 * Drives the DebugGUI helpers and the FpsDisplay component through simulated frames and input. A
 * Lambda registers itself as a drawer and runs the test's closure from OnGui, so the value a
 * helper returns in one draw is its argument in the next. The unit sizes and the GUI state are
 * shared by the tests, which is why TearDown resets them.
 */
#include <functional>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "src/tools/DebugGUI.h"
#include "tests/support/EngineTest.h"

namespace Delin {
namespace {

class Lambda final : public Engine::Gui::Drawer {
public:
    explicit Lambda(std::function<void()> draw) : m_Draw(std::move(draw)) { Engine::Gui::Register(*this); }
    void OnGui() override { m_Draw(); }

private:
    std::function<void()> m_Draw;
};

class DebugGUITest : public ::Testing::EngineTest {
protected:
    void TearDown() override {
        Engine::Gui::Reset();
        DebugGUI::unitW = 0;
        DebugGUI::unitH = 0;
        EngineTest::TearDown();
    }
    // Rects count y from the top and input pixels from the bottom, so the centre is flipped: on a
    // screen 1080 high, a rect at y 100 with height 40 is clicked at 1080 - 100 - 20 = 960. Press
    // and release get a frame each.
    static void Click(const Engine::Rect& rect) {
        const Engine::Vector2 pixel(rect.x + rect.width / 2,
                                    static_cast<float>(Engine::Screen::Height()) - rect.y - rect.height / 2);
        Engine::Input::Press(pixel);
        RunFrames(1);
        Engine::Input::Release(pixel);
        RunFrames(1);
    }
};

TEST_F(DebugGUITest, ANumberFieldGivesBackItsNumberForAnEmptyOrUnreadableEdit) {
    DebugGUI::unitW = 100;
    DebugGUI::unitH = 40;
    int number = 7;
    Lambda drawer([&] { number = DebugGUI::TextField("count", number); });
    RunFrames(1);
    EXPECT_EQ(Engine::Gui::ShownTexts(), (std::vector<std::string>{"count", "7"}));
    const Engine::Rect field = Engine::Gui::RectOf("7");
    EXPECT_FLOAT_EQ(field.width, 200);
    EXPECT_FLOAT_EQ(field.x + field.width, static_cast<float>(Engine::Screen::Width()))
        << "room between label and field";
    Click(field);
    // The cases run in order on one focused field and build on each other: "7" is erased and
    // becomes 12, then emptying the field and typing a letter both leave 12.
    const struct {
        std::vector<Engine::Key> keys;
        std::string typed;
        int expected;
    } cases[] = {
        {{Engine::Key::Backspace}, "12", 12},
        {{Engine::Key::Backspace, Engine::Key::Backspace}, "", 12},
        {{}, "x", 12},
    };
    for (const auto& each : cases) {
        for (const Engine::Key key : each.keys) Engine::Input::PressKey(key);
        if (!each.typed.empty()) Engine::Input::Type(each.typed);
        RunFrames(1);
        EXPECT_EQ(number, each.expected) << each.typed;
    }
}

TEST_F(DebugGUITest, TabsWithNothingPressedKeepTheGivenIndex) {
    DebugGUI::unitW = 60;
    DebugGUI::unitH = 30;
    // 5 is outside the two tabs, so a clamp or a reset to 0 would show.
    int tab = 5;
    Lambda drawer([&] { tab = DebugGUI::Tabs("mode", {"A", "B"}, tab); });
    RunFrames(2);
    EXPECT_EQ(tab, 5);
    Click(Engine::Gui::RectOf("A"));
    EXPECT_EQ(tab, 0);
}

TEST_F(DebugGUITest, TheFrameRateIsTheMeanOfEachHalfSecondAndZeroWhileTheGameIsStopped) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Fps");
    const Ref<Engine::Label> label = object->AddComponent<Engine::Label>();
    object->AddComponent<FpsDisplay>();
    RunFrames(40);
    EXPECT_EQ(label->Text().rfind("FrameRate = ", 0), 0u);
    // The prefix "FrameRate = " is 12 characters long, so the number starts at index 12.
    const float rate = std::stof(label->Text().substr(12));
    EXPECT_NEAR(rate, 1.0f / Engine::Time::UnscaledDelta(), 0.01f);
    // A window that began before the stop still counts its frames at scale 1; the next is all stopped.
    Engine::Time::SetScale(0);
    // Must be long enough to finish the running window and then fill a whole stopped one.
    RunFrames(70);
    EXPECT_EQ(label->Text(), "FrameRate = 0.00");
    Engine::Time::SetScale(1);
}

TEST_F(DebugGUITest, AFrameRateDisplayWithoutALabelSwitchesItselfOff) {
    const Ref<FpsDisplay> display = Engine::SceneObject::Create("Fps")->AddComponent<FpsDisplay>();
    RunFrames(1);
    EXPECT_FALSE(display->IsEnabled());
}

}  // namespace
}  // namespace Delin
