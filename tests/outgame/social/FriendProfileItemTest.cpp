#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

using Engine::Ref;
using Engine::SceneObject;

class FriendProfileItemTest : public ::Testing::EngineTest {};

// The bottom line of a friend list's row holds the rank, the last login, the rating and the relation mark side by
// side: none of them covers another, so a mutual follow leaves the rating readable.
TEST_F(FriendProfileItemTest, TheRowsBottomLineKeepsItsPartsApart) {
    const Ref<SceneObject> row = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIFriendProfileItem"));
    ASSERT_TRUE(row);
    const char* const parts[] = {"Rank", "Login", "Rating/Caption", "Rating/Value", "Relation"};
    for (size_t i = 0; i < std::size(parts); ++i) {
        for (size_t j = i + 1; j < std::size(parts); ++j) {
            const Engine::Rect a = ::Testing::WidgetBox(row, parts[i]);
            const Engine::Rect b = ::Testing::WidgetBox(row, parts[j]);
            EXPECT_TRUE(::Testing::AreApart(a, b))
                << parts[i] << " " << ::Testing::Describe(a) << " and " << parts[j] << " " << ::Testing::Describe(b);
        }
    }
    const Engine::Rect plate = ::Testing::WidgetBox(row, ".");
    const Engine::Rect relation = ::Testing::WidgetBox(row, "Relation");
    EXPECT_LE(relation.XMax(), plate.XMax()) << "the mark stays on the row";
}

}  // namespace
}  // namespace Korvex
