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

/// The badge of a pitch's speed shows for a moment after every pitch, whatever the step-in switch shows then: the
/// manager's band with the button that opens the instructions, the list of them, or the notice that the player steps
/// in at the next play. It lay over the button.
TEST_F(ChatButtonPlaceTest, TheSpeedBadgeLiesClearOfTheStepInSwitchAndTheChatButton) {
    const Ref<SceneObject> badge =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIInGameBallSpeedType"));
    const Ref<SceneObject> stepIn = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIStepInButton"));
    const Ref<SceneObject> chat = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonChat"));
    ASSERT_TRUE(badge && stepIn && chat);
    const Engine::Rect plate = ::Testing::WidgetBox(badge, "Root/Plate");
    const std::pair<Ref<SceneObject>, const char*> parts[] = {
        {stepIn, "Root/Internal/Belt/Plate"}, {stepIn, "Root/Internal/Belt/Open"},
        {stepIn, "Root/Internal/List/Plate"}, {stepIn, "Root/Internal/Description/Plate"},
        {stepIn, "Root/Internal/Reserve"},    {chat, "Root/Body"}};
    for (const auto& [root, part] : parts) {
        const Engine::Rect other = ::Testing::WidgetBox(root, part);
        EXPECT_TRUE(::Testing::AreApart(plate, other))
            << "the speed badge " << ::Testing::Describe(plate) << " and " << part << " " << ::Testing::Describe(other);
    }
}

/// While the manager plays, the button that leaves the match stays up with the panels of the two players at the foot
/// of the screen and the runners' diamond of a play in the field: it lay over the name and figures of the batter or
/// pitcher below, and over the corner of the diamond.
TEST_F(ChatButtonPlaceTest, TheLeaveButtonLiesClearOfThePlayerPanelsAndTheRunnersDiamond) {
    const Ref<SceneObject> stepIn = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIStepInButton"));
    const Ref<SceneObject> scouter = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIScouter"));
    const Ref<SceneObject> defense = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIDefense"));
    ASSERT_TRUE(stepIn && scouter && defense);
    const Engine::Rect exit = ::Testing::WidgetBox(stepIn, "Root/Internal/Exit");
    const std::pair<Ref<SceneObject>, const char*> panels[] = {
        {scouter, "Root/My/Plate"}, {scouter, "Root/Stamina/Plate"}, {defense, "Root/Plate"}};
    for (const auto& [root, part] : panels) {
        const Engine::Rect other = ::Testing::WidgetBox(root, part);
        EXPECT_TRUE(::Testing::AreApart(exit, other))
            << "the leave button " << ::Testing::Describe(exit) << " and " << part << " " << ::Testing::Describe(other);
    }
    EXPECT_GE(exit.XMin(), -360.0F);
    EXPECT_LE(exit.XMax(), 360.0F);
}

}  // namespace
}  // namespace Korvex::Testing
