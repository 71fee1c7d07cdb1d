#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

using Engine::Ref;
using Engine::SceneObject;

class ChallengeTopItemTest : public ::Testing::EngineTest {};

// A current challenge's row keeps its parts apart: the new mark and the name, and on the progress line the count
// reached, the bar and the reward's count, so that a count of three figures stays on one line beside the bar.
TEST_F(ChallengeTopItemTest, TheRowKeepsItsNameProgressAndBarApart) {
    const Ref<SceneObject> row =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/Item/UIChallengeTopItem"));
    ASSERT_TRUE(row);
    const Ref<Engine::Label> progress = row->Find("Main/Progress/Label")->GetComponent<Engine::Label>();
    progress->SetText("進行度 100/300");
    const std::pair<const char*, const char*> pairs[] = {
        {"Main/New", "Main/Title"},
        {"Main/Progress/Label", "Main/Progress/Back"},
        {"Main/Progress/Back", "Main/Count"},
    };
    for (const auto& [first, second] : pairs) {
        const Engine::Rect a = ::Testing::WidgetBox(row, first);
        const Engine::Rect b = ::Testing::WidgetBox(row, second);
        EXPECT_TRUE(::Testing::AreApart(a, b))
            << first << " " << ::Testing::Describe(a) << " and " << second << " " << ::Testing::Describe(b);
    }
    EXPECT_EQ(progress->PrintedFontSize(), 22) << "the count stays in the smallest type";
    const Engine::Rect label = ::Testing::WidgetBox(row, "Main/Progress/Label");
    EXPECT_LE(label.height, 32) << "on one line";
}

}  // namespace
}  // namespace Korvex
