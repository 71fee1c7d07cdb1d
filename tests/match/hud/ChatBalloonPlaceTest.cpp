#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/WidgetBoxes.h"
#include "tests/ui/PrefabUiTest.h"

namespace Korvex {
namespace {

/// A real-time match's chat balloons pop up beside the batter or the pitcher, or at the screen's sides with the
/// sender's name, while the step-in switch shows the manager's instruction and its 指示 button, and the chat button
/// stands at the right. No balloon, wherever its layout puts it, may cover one of them: the pitcher's balloon of the
/// batting view and the batter's of the pitching view covered the 指示 button.
class ChatBalloonPlaceTest : public Testing::PrefabUiTest {};

TEST_F(ChatBalloonPlaceTest, EveryBalloonStandsClearOfTheStepInSwitchAndTheChatButton) {
    const Ref<SceneObject> balloons = Place("Prefabs/UI/UIChatBalloon");
    const Ref<SceneObject> stepIn = Place("Prefabs/UI/UIStepInButton");
    const Ref<SceneObject> chat = Place("Prefabs/UI/UIButtonChat");
    ASSERT_TRUE(balloons && stepIn && chat);
    const std::pair<Ref<SceneObject>, const char*> panels[] = {
        {stepIn, "Root/Internal/Belt/Open"}, {stepIn, "Root/Internal/Belt/Plate"},
        {stepIn, "Root/Internal/Reserve"},   {stepIn, "Root/Internal/Description/Plate"},
        {stepIn, "Root/Internal/Exit"},      {chat, "Root/Body"},
    };
    const auto expectClear = [&panels](const Engine::Rect& balloon, const std::string& which) {
        for (const auto& [panel, part] : panels) {
            const Engine::Rect other = ::Testing::WidgetBox(panel, part);
            EXPECT_TRUE(::Testing::AreApart(balloon, other)) << which << " " << ::Testing::Describe(balloon)
                                                             << " covers " << part << " " << ::Testing::Describe(other);
        }
    };

    // The beside-the-player balloons, at every point of their layouts.
    const Ref<SceneObject> layouts = balloons->Find("Root/Layout");
    const Ref<SceneObject> vs = balloons->Find("Root/VS/BattingBatter");
    ASSERT_TRUE(layouts && vs);
    ASSERT_GT(layouts->ChildCount(), 0);
    for (int i = 0; i < layouts->ChildCount(); ++i) {
        const Ref<SceneObject> point = layouts->Child(i);
        vs->SetLocalPosition(point->LocalPosition());
        expectClear(::Testing::WidgetBox(balloons, "Root/VS/BattingBatter"), point->Name());
    }
    // The left-handed batting view shows the pitcher near the screen's left edge with the panel of his pitches over
    // him, and the strike area below: the pitcher's balloon of that view, beside him, keeps clear of both. Where the
    // view's camera draws them on the 720 by 1280 screen, from its lower left, as the left-handed batter's script
    // finds them.
    const Engine::Rect screen = ::Testing::WidgetBox(balloons, "Root");
    const auto onScreen = [&screen](float x0, float y0, float x1, float y1) {
        const float sx = screen.width / 720, sy = screen.height / 1280;
        return Engine::Rect::MinMax(screen.XMin() + x0 * sx, screen.YMin() + y0 * sy, screen.XMin() + x1 * sx,
                                    screen.YMin() + y1 * sy);
    };
    const std::pair<const char*, Engine::Rect> leftHandedView[] = {
        {"the pitch-level panel", onScreen(12, 685, 296, 897)},
        {"the strike area", onScreen(90, 307, 344, 664)},
    };
    const Ref<SceneObject> leftPoint = balloons->Find("Root/Layout/BattingPitcherLeft");
    ASSERT_TRUE(leftPoint);
    vs->SetLocalPosition(leftPoint->LocalPosition());
    const Engine::Rect leftBalloon = ::Testing::WidgetBox(balloons, "Root/VS/BattingBatter");
    for (const auto& [what, box] : leftHandedView) {
        EXPECT_TRUE(::Testing::AreApart(leftBalloon, box)) << "BattingPitcherLeft " << ::Testing::Describe(leftBalloon)
                                                           << " covers " << what << " " << ::Testing::Describe(box);
    }
    // The balloons at the sides, also where a synchronisation error moves them down.
    const Ref<SceneObject> defense = balloons->Find("Root/Defense");
    ASSERT_TRUE(defense);
    for (const float y : {0.0F, -135.0F}) {
        defense->SetLocalPosition({0, y, 0});
        for (const char* side : {"Away", "Home"}) {
            for (const char* part : {"Plate", "Normal", "Explosion", "Cloud"}) {
                const std::string path = std::string("Root/Defense/") + side + "/" + part;
                expectClear(::Testing::WidgetBox(balloons, path), path + (y < 0 ? " (error)" : ""));
            }
        }
    }
}

}  // namespace
}  // namespace Korvex
