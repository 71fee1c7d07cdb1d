#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

using Engine::Ref;
using Engine::SceneObject;

class CharaDetailLayoutTest : public ::Testing::EngineTest {};

// The note that the book and the scouting carousel show the most a player can reach stands clear of what those views
// show of a pitcher and a fielder: the three pitching roles, the fielding positions and the records.
TEST_F(CharaDetailLayoutTest, TheNoteOfTheHighestAbilitiesCoversNothing) {
    const Ref<SceneObject> view = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UICharaDetail"));
    ASSERT_TRUE(view);
    const Engine::Rect note = ::Testing::WidgetBox(view, "Root/Body/MaxParameter");
    for (const char* part :
         {"Root/Body/PitcherSuitable/Starter/Plate", "Root/Body/PitcherSuitable/Reliever/Plate",
          "Root/Body/PitcherSuitable/Closer/Plate", "Root/Body/FielderSuitable/P8/Plate",
          "Root/Body/FielderSuitable/P9/Plate", "Root/Body/RealRecord/Season",
          "Root/Body/RealRecord/Pitcher/Titles/Label0", "Root/Body/RealRecord/Pitcher/Values/Label0"}) {
        const Engine::Rect other = ::Testing::WidgetBox(view, part);
        EXPECT_TRUE(::Testing::AreApart(note, other))
            << "the note " << ::Testing::Describe(note) << " and " << part << " " << ::Testing::Describe(other);
    }
    const Engine::Rect plate = ::Testing::WidgetBox(view, "Root/Body/Plate");
    EXPECT_GE(note.YMin(), plate.YMin()) << "on the plate";
}

}  // namespace
}  // namespace Korvex
