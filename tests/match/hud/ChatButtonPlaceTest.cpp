#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/widgets/Widget.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

/// A widget's rectangle in the coordinates of the screen both templates fill.
struct Box {
    float left, bottom, right, top;
};

Box BoxOf(const Ref<SceneObject>& root, const std::string& path) {
    const Ref<SceneObject> object = root->Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return {};
    const Ref<Engine::Widget> widget = object->GetComponent<Engine::Widget>();
    EXPECT_TRUE(widget) << path;
    if (!widget) return {};
    const Engine::Rect rect = widget->LocalRect();
    const Vector3 low = object->TransformPoint({rect.XMin(), rect.YMin(), 0});
    const Vector3 high = object->TransformPoint({rect.XMax(), rect.YMax(), 0});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
}

bool Overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) &&
           std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
}

/// The chat button of a real-time match and the step-in switch, from their templates, side by side as the match
/// screen holds them: the switch's band and notice draw over the panel of the chat button, so a press on the button
/// where they lie goes to them.
class ChatButtonPlaceTest : public RulesFixture {};

TEST_F(ChatButtonPlaceTest, TheChatButtonLiesClearOfTheStepInBandAndItsNotice) {
    const Ref<SceneObject> chat = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonChat"));
    const Ref<SceneObject> stepIn = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIStepInButton"));
    ASSERT_TRUE(chat);
    ASSERT_TRUE(stepIn);
    const Box button = BoxOf(chat, "Root/Body");
    for (const char* part : {"Root/Internal/Belt/Plate", "Root/Internal/Belt/Open", "Root/Internal/Description/Plate",
                             "Root/Internal/Reserve", "Root/Internal/Exit"}) {
        const Box other = BoxOf(stepIn, part);
        EXPECT_FALSE(Overlap(button, other))
            << "the chat button (" << button.left << ", " << button.bottom << ") to (" << button.right << ", "
            << button.top << ") and " << part << " (" << other.left << ", " << other.bottom << ") to (" << other.right
            << ", " << other.top << ")";
    }
}

}  // namespace
}  // namespace Korvex::Testing
