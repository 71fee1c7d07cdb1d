/*
 * Exercises the scrolling player list of the dugout, in which every player has a slot but the
 * visible tiles are lent from a pool. The fixture creates the managers, switches the registry to
 * the sale list and instantiates its collection; Fill then adds the slots and activates the list.
 * Tiles are handed out as frames run, so the tests run a few frames before they look at them.
 * Sorting is checked through the grid's order of cells, which is separate from the child order
 * that Icons() reports.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "tests/platform/PackedBundles.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

// A minimal card: the id doubles as its age in the newest-first order, and the rarity feeds the
// rarity sort. The character id is offset by 10000, so it cannot be mistaken for the card's own id
// in a comparison.
CardPtr Player(uint64_t id, int rarity) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->level = 1;
    card->c = std::make_shared<CharaModel>();
    card->c->id = 10000 + id;
    card->c->rarity = rarity;
    card->c->teamId = Baseball::Team::FOXES;
    card->c->category = CharaModel::CharaCategory::PLAYER;
    card->p = std::make_shared<UserCharaParamModel>();
    card->p->fielders = {{.position = Baseball::Position::FIRST, .rank = Baseball::Rank::C}};
    return card;
}

/// A collection of the sale list from its template, on the interface's root, with the registry's tile pool.
class DugoutCollectionTest : public Testing::UiTest {
protected:
    DugoutCollectionTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Dugout");
        managers->AddComponent<LocalDataManager>();
        m_Icons = managers->AddComponent<DugoutIconManager>();
        m_Ui = managers->AddComponent<DugoutUI>();
        // The order mode is set before the collection is made, and both name the sale list.
        m_Ui->SetCurrentOrderMode(DugoutUI::OrderMode::Sell);
        m_Screen = Engine::AddChild<Engine::Panel>(m_Root, "Screen");
        m_Collection = m_Ui->InstantiateCollection(Ref<SceneObject>(m_Screen->Object()), DugoutUI::OrderMode::Sell);
    }

    /// Slots for players 1 to n, all of rarity 2 but every tenth of rarity 4.
    void Fill(int count) {
        // The ids count upwards, so the slot at child index i belongs to player i + 1. The tests
        // rely on that when they pick slots through Icons().
        for (int id = 1; id <= count; ++id) {
            const Ref<DugoutPlayerIconContainer> slot = m_Ui->InstantiateLazyIcon(m_Collection->GridTransform());
            slot->SetupIcon(Player(static_cast<uint64_t>(id), id % 10 == 0 ? 4 : 2), Baseball::Position::NONE, false,
                            false, DugoutPlayerIcon::Mode::Default);
        }
        m_Collection->SetMaxCount(16);
        m_Collection->SetInitialized();
        m_Collection->SetActive(true);
    }

    // Counts the slots that hold a tile at this moment. Icons() lists every slot, and one without
    // a tile answers Icon() with null.
    int Lent() const {
        int lent = 0;
        for (const auto& slot : m_Collection->Icons()) lent += slot->Icon() ? 1 : 0;
        return lent;
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<DugoutIconManager> m_Icons;
    Ref<DugoutUI> m_Ui;
    Ref<Engine::Panel> m_Screen;
    Ref<DugoutCollection> m_Collection;
};

// A list of 150 players has to get by with at most 24 tiles. The upper bound alone would also hold
// if nothing were shown, hence the check that at least one is lent.
TEST_F(DugoutCollectionTest, OnlyTheSlotsInViewHoldTilesAndScrollingLendsThemOn) {
    ASSERT_TRUE(m_Collection);
    Fill(150);
    RunFrames(3);
    EXPECT_EQ(m_Collection->ValidIconsCount(), 150);
    const int lent = Lent();
    EXPECT_GT(lent, 0);
    EXPECT_LE(lent, 6 * 4) << "a few rows of four, not the whole list";
    // Newest first: the slot of the last player made stands at the top, that of the first at the bottom.
    const Ref<DugoutPlayerIconContainer> first =
        m_Collection->Grid()->Children().front()->GetComponent<DugoutPlayerIconContainer>();
    EXPECT_EQ(first->UserCharaId(), 150U);
    EXPECT_TRUE(first->Icon());
    // The first child belongs to player 1, the oldest, who lies at the bottom of the list and out
    // of view.
    EXPECT_FALSE(m_Collection->Icons().front()->Icon());

    const Ref<Engine::ScrollView> view = m_Collection->Object().GetComponentInChildren<Engine::ScrollView>();
    ASSERT_TRUE(view);
    // The distance is large enough to take the top row out of view. The frames afterwards give the
    // collection time to take its tiles back and lend them to the slots that came in.
    view->MoveRelative({0, 2000});
    RunFrames(3);
    EXPECT_FALSE(first->Icon()) << "the tile went back to the pool";
    EXPECT_LE(Lent(), 6 * 4);
    EXPECT_GT(Lent(), 0);
    for (const auto& slot : m_Collection->Icons()) {
        // A tile that has moved to another slot must show the new player. Comparing the ids
        // catches one that still carries the player of its former slot.
        if (slot->Icon()) EXPECT_EQ(slot->Icon()->UserCharaId(), slot->UserCharaId()) << "a lent tile shows its slot";
    }
}

TEST_F(DugoutCollectionTest, ALentTileTakesEveryFlagItsSlotHolds) {
    ASSERT_TRUE(m_Collection);
    Fill(4);
    const Ref<DugoutPlayerIconContainer> slot = m_Collection->Icons()[0];
    // The flags are set before any frame has run since the slots were made, so the slot has to
    // remember them and pass them to the tile it is lent.
    slot->SetIconDisabled(true);
    slot->SetIconUseSelect(true);
    // The tile reports page 5 as 1, the remainder after division by four.
    slot->SetIconPage(5);
    RunFrames(3);
    ASSERT_TRUE(slot->Icon());
    EXPECT_TRUE(slot->Icon()->IsDisabled());
    EXPECT_TRUE(slot->Icon()->UseSelect());
    EXPECT_EQ(slot->Icon()->IconPage(), 1);

    // A new player starts afresh; a book entry that the user lacks shows its number on a card back.
    slot->SetupIcon(Player(7, 2), Baseball::Position::NONE, false, false, DugoutPlayerIcon::Mode::Default);
    // No frame runs between SetupIcon and this check: the slot resets the tile it already holds at
    // once.
    EXPECT_FALSE(slot->Icon()->IsDisabled());
    slot->SetIconNoOwn(true);
    EXPECT_TRUE(slot->Icon()->IsNoOwn());
    slot->RemoveIcon();
    EXPECT_FALSE(slot->IsEmpty()) << "a book entry the user lacks never counts as empty";
}

TEST_F(DugoutCollectionTest, TheGridPlacesTheRarestFirstWithoutReorderingItsChildren) {
    ASSERT_TRUE(m_Collection);
    // The sort is chosen before the slots exist; Reposition applies it to them afterwards.
    m_Icons->UpdateSort(nullptr, nullptr, nullptr, nullptr,
                        std::make_shared<const DugoutSort>(DugoutSort::SortMode::Rarity, "", "ORDER_SORT_RARITY"),
                        false);
    Fill(20);
    m_Collection->Reposition(false);
    const std::vector<Ref<SceneObject>> cells = m_Collection->Grid()->Children();
    ASSERT_EQ(cells.size(), 20U);
    // Players 10 and 20 have rarity 4 and the rest rarity 2. Equal rarities fall back to newest
    // first, which gives 20, 10, 19.
    EXPECT_EQ(cells[0]->GetComponent<DugoutPlayerIconContainer>()->UserCharaId(), 20U);
    EXPECT_EQ(cells[1]->GetComponent<DugoutPlayerIconContainer>()->UserCharaId(), 10U);
    EXPECT_EQ(cells[2]->GetComponent<DugoutPlayerIconContainer>()->UserCharaId(), 19U);
    EXPECT_EQ(m_Collection->Icons().front()->UserCharaId(), 1U) << "child order stays as the slots were made";

    // An emptied slot goes last.
    m_Collection->Icons()[19]->RemoveIcon();
    // Child 19 was player 20, the first cell until now. Emptied, it reports the id 0, moves behind
    // the others and drops out of the valid count, though the grid still has 20 cells.
    m_Collection->Reposition(false);
    EXPECT_EQ(m_Collection->Grid()->Children().front()->GetComponent<DugoutPlayerIconContainer>()->UserCharaId(), 10U);
    EXPECT_EQ(m_Collection->Grid()->Children().back()->GetComponent<DugoutPlayerIconContainer>()->UserCharaId(), 0U);
    EXPECT_EQ(m_Collection->ValidIconsCount(), 19);

    // Emptied slots keep their child order among themselves, at the end, however the players sort.
    for (const size_t child : {2U, 7U, 12U}) m_Collection->Icons()[child]->RemoveIcon();
    // Together with child 19 four slots are now empty, so the 16 remaining players fill cells 0 to
    // 15 and the empty ones start at 16.
    m_Collection->Reposition(false);
    const std::vector<Ref<SceneObject>> after = m_Collection->Grid()->Children();
    const std::vector<Ref<DugoutPlayerIconContainer>> slots = m_Collection->Icons();
    ASSERT_EQ(after.size(), 20U);
    EXPECT_EQ(after[16], Ref<SceneObject>(slots[2]->Object()));
    EXPECT_EQ(after[17], Ref<SceneObject>(slots[7]->Object()));
    EXPECT_EQ(after[18], Ref<SceneObject>(slots[12]->Object()));
    EXPECT_EQ(after[19], Ref<SceneObject>(slots[19]->Object()));
    // A negative result puts the first argument ahead of the second. Child 2 against child 19 is
    // therefore negative, and child 12 against child 7 positive.
    EXPECT_LT(m_Collection->Compare(after[16], after[19]), 0) << "the lower child index first";
    EXPECT_GT(m_Collection->Compare(after[18], after[17]), 0);
    EXPECT_GT(m_Collection->Compare(after[16], after[0]), 0) << "an emptied slot after a player";
}

}  // namespace
}  // namespace Korvex
