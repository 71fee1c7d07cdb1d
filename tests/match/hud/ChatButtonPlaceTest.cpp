#include "engine/assets/Resources.h"
#include "src/ui/overlays/SystemOverlays.h"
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

/// At the game set the chat button stays up over the result's names, logos and runs: a long name shrinks inside its
/// own width, left of the button, and the runs' plate stays between the logos.
TEST_F(ChatButtonPlaceTest, TheResultsNamesAndRunsLieClearOfTheChatButton) {
    const Ref<SceneObject> production = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIProduction"));
    const Ref<SceneObject> chat = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonChat"));
    ASSERT_TRUE(production && chat);
    const Engine::Rect button = ::Testing::WidgetBox(chat, "Root/Body");
    for (const char* part : {"Root/Names/Away", "Root/Names/Home", "Root/Score/Plate"}) {
        const Engine::Rect other = ::Testing::WidgetBox(production, part);
        EXPECT_TRUE(::Testing::AreApart(button, other)) << "the chat button " << ::Testing::Describe(button) << " and "
                                                        << part << " " << ::Testing::Describe(other);
    }
}

/// The connecting spinner of a real-time match's waits, raised as a match raises it, lies below the umpire's call
/// across the middle of the screen, which the wait for the other client often follows, and below the word of that wait.
TEST_F(ChatButtonPlaceTest, TheConnectingSpinnerOfAMatchLiesClearOfTheCallAndTheWaitingWord) {
    const Ref<SceneObject> connecting = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIConnecting"));
    const Ref<SceneObject> call =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/ExternalTextures/UIHitResult"));
    const Ref<SceneObject> waiting = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIPvPConnectDialog"));
    ASSERT_TRUE(connecting && call && waiting);
    const Ref<UIConnecting> overlay = connecting->GetComponent<UIConnecting>();
    ASSERT_TRUE(overlay);
    overlay->SetInGameOffset(true);
    const Engine::Rect spinner = ::Testing::WidgetBox(connecting, "Root/Connect/Plate");
    for (const auto& [root, part] : {std::pair{call, "Root"}, std::pair{waiting, "Root/Plate"}}) {
        const Engine::Rect other = ::Testing::WidgetBox(root, part);
        EXPECT_TRUE(::Testing::AreApart(spinner, other))
            << "the spinner " << ::Testing::Describe(spinner) << " and " << part << " " << ::Testing::Describe(other);
    }
}

}  // namespace
}  // namespace Korvex::Testing
