#include "engine/assets/Resources.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex::Testing {
namespace {

/// The chat button of a real-time match and the step-in switch, from their templates, side by side as the match
/// screen holds them: the switch's band and notice draw over the panel of the chat button, so a press on the button
/// where they lie goes to them.
class ChatButtonPlaceTest : public RulesFixture {};

TEST_F(ChatButtonPlaceTest, TheChatButtonLiesClearOfTheStepInBandAndItsNotice) {
    const Ref<SceneObject> chat = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonChat"));
    const Ref<SceneObject> stepIn = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIStepInButton"));
    ASSERT_TRUE(chat);
    ASSERT_TRUE(stepIn);
    const Engine::Rect button = ::Testing::WidgetBox(chat, "Root/Body");
    for (const char* part : {"Root/Internal/Belt/Plate", "Root/Internal/Belt/Open", "Root/Internal/Description/Plate",
                             "Root/Internal/Reserve", "Root/Internal/Exit"}) {
        const Engine::Rect other = ::Testing::WidgetBox(stepIn, part);
        EXPECT_TRUE(::Testing::AreApart(button, other)) << "the chat button " << ::Testing::Describe(button) << " and "
                                                        << part << " " << ::Testing::Describe(other);
    }
}

}  // namespace
}  // namespace Korvex::Testing
