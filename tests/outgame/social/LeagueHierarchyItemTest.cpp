/*
 * Checks that a row of the league hierarchy finds its labels and colours its caption by focus.
 * MakeRow builds the row by hand from named objects, with the rank name as an optional part. Set
 * shows the row and changes the caption's colour, but leaves the rank name's plate as it was.
 */
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/outgame/social/UILeagueHierarchyItem.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class LeagueHierarchyItemTest : public ::Testing::EngineTest {
protected:
    /// A row as the hierarchy display lays it out, with or without its rank name.
    static Ref<UILeagueHierarchyItem> MakeRow(bool withName) {
        // The object names matter, as the row's parts are identified by them. The item component
        // is added last, when its children are already there.
        const Ref<SceneObject> row = SceneObject::Create("Row");
        SceneObject::Create("Label - Rank", row)->AddComponent<Engine::Label>();
        if (withName) {
            const Ref<SceneObject> name = SceneObject::Create("Sprite - RankName", row);
            SceneObject::Create("Label - Caption", name)->AddComponent<Engine::Label>();
        }
        return row->AddComponent<UILeagueHierarchyItem>();
    }
};

TEST_F(LeagueHierarchyItemTest, TheCaptionLightsForTheRankInFocusAndItsPlateStaysAsTheScreenLeftIt) {
    const Ref<UILeagueHierarchyItem> row = MakeRow(true);
    ASSERT_TRUE(row->RankLabel());
    ASSERT_TRUE(row->RankNameRoot());
    ASSERT_TRUE(row->RankNameLabel());
    EXPECT_FALSE(row->RankNameRoot()->ActiveSelf()) << "hidden until the screen's content shows it";

    // Hidden first, so that the check after Set proves that Set itself shows the row.
    row->Root()->SetActive(false);
    row->Set(true);
    EXPECT_TRUE(row->Root()->ActiveSelf());
    // The focused caption is yellow, given as 8-bit channels over 255; without focus it returns to
    // white.
    EXPECT_EQ(row->RankNameLabel()->GetColor(), (Engine::Color{1, 235.0F / 255, 4.0F / 255, 1}));
    EXPECT_FALSE(row->RankNameRoot()->ActiveSelf()) << "Set does not show the rank name";
    row->Set(false);
    EXPECT_EQ(row->RankNameLabel()->GetColor(), (Engine::Color{1, 1, 1, 1}));
}

TEST_F(LeagueHierarchyItemTest, ARowWithoutARankNameIsShownWithNothingToColour) {
    const Ref<UILeagueHierarchyItem> row = MakeRow(false);
    EXPECT_TRUE(row->RankLabel());
    EXPECT_FALSE(row->RankNameRoot());
    row->Root()->SetActive(false);
    // Without a rank name Set still has to show the row and must get by without a caption.
    row->Set(true);
    EXPECT_TRUE(row->Root()->ActiveSelf());
}

}  // namespace
}  // namespace Korvex
