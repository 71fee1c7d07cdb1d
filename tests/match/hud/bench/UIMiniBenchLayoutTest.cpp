/*
 * Adds up stored local positions and widget sizes to check that the bench menu's four chat phrases
 * are wholly on screen and overlap neither each other nor the close button. SetUp loads the menu,
 * ChatBox turns a widget's path into a box in units centred on the screen, and the test compares
 * the boxes. The slide is not played: the frame's chat position is written in as a constant
 * offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/widgets/Widget.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Where the shipped bench menu's buttons stand on the 720x1280 screen when its frame has slid to the chat view.
class UIMiniBenchLayoutTest : public ::Testing::EngineTest {
protected:
    struct Box {
        float left, right, bottom, top;
        bool Overlaps(const Box& o) const {
            // The comparisons are strict, so boxes that merely share an edge do not overlap.
            return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
        }
    };

    void SetUp() override {
        ::Testing::EngineTest::SetUp();
        if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        m_Menu = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIMiniBenchMenu");
        ASSERT_TRUE(m_Menu);
    }

    /// The box of the widget at `path` under the frame, with the frame at its chat position.
    Box ChatBox(const std::string& path) const {
        const Ref<SceneObject> frame = m_Menu->Find("Root/Anchor/Frame");
        const Ref<SceneObject> object = frame->Find(path);
        EXPECT_TRUE(object) << path;
        // A missing widget fails the test but yields an all-zero box, so the remaining phrases are
        // still checked.
        if (!object) return {};
        // The constant stands in for the frame's own local position, which is why the loop below
        // stops before adding the frame.
        Engine::Vector3 at = m_Menu->Find("Root/Anchor")->LocalPosition() + Engine::Vector3(-504, -1712, 0);
        for (Ref<SceneObject> o = object; o && o != frame; o = o->Parent()) at += o->LocalPosition();
        const Engine::Vector2 size = object->GetComponent<Engine::Widget>()->Size();
        // The summed position is taken as the widget's centre, so half the size goes to each side.
        return {at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
    }

    Ref<SceneObject> m_Menu;
};

TEST_F(UIMiniBenchLayoutTest, EveryChatPhraseIsWhollyOnScreenAndClearOfTheCloseButton) {
    const Box close = ChatBox("Close");
    for (const char* phrase : {"Chat/0", "Chat/1", "Chat/2", "Chat/3"}) {
        const Box box = ChatBox(phrase);
        EXPECT_GE(box.left, -360.0f) << phrase;
        EXPECT_LE(box.right, 360.0f) << phrase;
        EXPECT_GE(box.bottom, -640.0f) << phrase;
        EXPECT_LE(box.top, 640.0f) << phrase;
        EXPECT_FALSE(box.Overlaps(close)) << phrase;
        for (const char* other : {"Chat/0", "Chat/1", "Chat/2", "Chat/3"}) {
            // Wrapping one name in std::string compares the text, not the pointers.
            if (std::string(other) != phrase) EXPECT_FALSE(box.Overlaps(ChatBox(other))) << phrase << " " << other;
        }
    }
    EXPECT_GE(close.bottom, -640.0f);
}

}  // namespace
}  // namespace Korvex
