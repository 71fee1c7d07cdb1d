/*
 * Checks how a deck becomes the row of five starters that the selection offers, and when such a
 * row counts as valid. Each test builds cards that hold one position each, passes the deck to
 * GetStarters and compares the ids that come back.
 */
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

CardPtr Card(uint64_t id, Baseball::Position position) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->d.push_back(UserCharaDeckModel{.position = position});
    return card;
}

// An empty entry is written as 0, so the cards in these tests take ids from 1 up.
std::vector<uint64_t> Ids(const UIPvpStarterSelect::Starters& starters) {
    std::vector<uint64_t> ids;
    for (const CardPtr& card : starters) ids.push_back(card ? card->id : 0);
    return ids;
}

class StarterSelectTest : public Testing::EngineTest {
protected:
    StarterSelectTest() { SceneObject::Create("Data")->AddComponent<GlobalDataManager>(); }
};

TEST_F(StarterSelectTest, TheFiveStartersOfTheDeckComeInOrderOfPosition) {
    using P = Baseball::Position;
    // STARTER_1 to STARTER_5 belong to cards 3, 5, 1, 6 and 4, which is the expected row. The
    // catcher, the plain STARTER and the null entry drop out.
    const CardList deck{Card(1, P::STARTER_3), Card(2, P::CATCHER),   Card(3, P::STARTER_1), Card(4, P::STARTER_5),
                        Card(5, P::STARTER_2), Card(6, P::STARTER_4), Card(7, P::STARTER),   nullptr};
    // The sixth starter in deck order is not offered.
    EXPECT_EQ(Ids(UIPvpStarterSelect::GetStarters(&deck)), (std::vector<uint64_t>{3, 5, 1, 6, 4}));
}

TEST_F(StarterSelectTest, MissingStartersLeaveEmptyEntriesLast) {
    using P = Baseball::Position;
    const CardList deck{Card(1, P::STARTER_2), Card(2, P::FIRST), Card(3, P::STARTER_1)};
    const UIPvpStarterSelect::Starters starters = UIPvpStarterSelect::GetStarters(&deck);
    EXPECT_EQ(Ids(starters), (std::vector<uint64_t>{3, 1, 0, 0, 0}));
    // Two filled entries of five are enough to be valid.
    EXPECT_TRUE(UIPvpStarterSelect::IsValidStarterInDeck(&starters));

    EXPECT_EQ(Ids(UIPvpStarterSelect::GetStarters(nullptr)), (std::vector<uint64_t>{0, 0, 0, 0, 0}));
    const UIPvpStarterSelect::Starters none{};
    EXPECT_FALSE(UIPvpStarterSelect::IsValidStarterInDeck(&none));
    EXPECT_FALSE(UIPvpStarterSelect::IsValidStarterInDeck(nullptr));
}

}  // namespace
}  // namespace Korvex
