/*
 * Tests the deck's bookkeeping of places, batting slots and soul totals. A deck has two sides: the
 * origin, which stands for what is saved, and the current one, which is being edited. Registering
 * fills the origin, Reset copies it to the current side, Exchange and SetLineup edit the current
 * side, and Save makes the edit the new origin. IsModified and GetModifyList report the difference
 * between the two, and the expected totals follow from the souls of the fixture's players.
 */
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Korvex::CardPtr;
using Korvex::DugoutDeck;
using Korvex::UserCharaDataModel;
using Korvex::UserCharaDeckModel;
using Korvex::Baseball::Position;
using Korvex::Baseball::Rank;

/// A deck of four batters, one bench fielder and one starting pitcher, and two farm players. Souls are the player's
/// id times ten, so that every total names the players in it.
class DugoutDeckTest : public EngineTest {
protected:
    // Players 1 to 6 are placed, which makes a total of 10 + 20 + 30 + 40 + 50 + 60 = 210. Players
    // 7 and 8 are known to the manager but not to the deck, and that is what makes them farm
    // players. The closing Reset is needed because Place fills the origin side alone; without it
    // the deck would start out modified.
    DugoutDeckTest() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Dugout");
        object->AddComponent<Korvex::GlobalDataManager>();
        m_Manager = object->AddComponent<Korvex::DugoutManager>();
        Place(Fielder(1, {Position::CATCHER}), Position::CATCHER, 1);
        Place(Fielder(2, {Position::SHORT, Position::SECOND}), Position::SHORT, 2);
        Place(Fielder(3, {Position::SECOND, Position::SHORT}), Position::SECOND, 3);
        Place(Fielder(4, {Position::CENTER}), Position::CENTER, 4);
        Place(Fielder(5, {Position::FIRST}), Position::BENCH_FIELDER_1, 0);
        Place(Pitcher(6), Position::STARTER_1, 0);
        m_Farm = Fielder(7, {Position::CATCHER, Position::SHORT});
        m_FarmPitcher = Pitcher(8);
        m_Manager->SetUserCharas(m_Cards);
        m_Deck.Reset();
    }

    // The positions given are the player's whole aptitude, and Exchange judges by it, so each list
    // decides which moves a test can make.
    CardPtr Fielder(uint64_t id, std::vector<Position> positions) {
        auto card = Card(id);
        for (const Position position : positions) card->p->fielders.push_back({.position = position, .rank = Rank::B});
        return card;
    }

    CardPtr Pitcher(uint64_t id) {
        auto card = Card(id);
        card->p->pitchers.push_back({.pitcher = Korvex::Baseball::Pitcher::STARTER, .rank = Rank::B});
        return card;
    }

    // Adds the card to m_Cards at once, so the order of creation fixes the index: player n stands
    // at index n - 1. The profile id is 100 + id, which keeps it apart from the player's id.
    CardPtr Card(uint64_t id) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->id = id;
        card->c = std::make_shared<Korvex::CharaModel>();
        card->c->profileId = static_cast<uint32_t>(100 + id);
        card->p = std::make_shared<Korvex::UserCharaParamModel>();
        card->p->soul = static_cast<int>(id) * 10;
        m_Cards.push_back(card);
        return card;
    }

    // A slot of 0 leaves the record's optional lineup empty, as for the bench fielder and the
    // starter, who do not bat.
    void Place(const CardPtr& card, Position position, int slot) {
        UserCharaDeckModel record;
        record.position = position;
        if (slot > 0) record.lineup = slot;
        m_Deck.RegisterUserChara(*card, record, false);
    }

    const UserCharaDataModel& At(size_t index) const { return *m_Cards[index]; }

    Engine::Ref<Korvex::DugoutManager> m_Manager;
    Korvex::CardList m_Cards;
    CardPtr m_Farm;
    CardPtr m_FarmPitcher;
    DugoutDeck m_Deck;
};

TEST_F(DugoutDeckTest, ABuiltDeckIsItsSavedSelfOnceReset) {
    DugoutDeck fresh;
    UserCharaDeckModel record;
    record.position = Position::CATCHER;
    fresh.RegisterUserChara(At(0), record, false);
    // The current side is still empty here, which already counts as a difference from the origin.
    EXPECT_TRUE(fresh.IsModified()) << "only the origin side is filled";
    fresh.Reset();
    EXPECT_FALSE(fresh.IsModified());
    EXPECT_EQ(fresh.Soul(), 10);
    EXPECT_EQ(m_Deck.SoulOrigin(), 210);
    EXPECT_EQ(m_Deck.Soul(), m_Deck.SoulOrigin());
}

// Between two batters the slot stays with the player and the positions change hands: player 2 goes
// from short to second and keeps slot 2. Between bench and lineup the slot belongs to the place,
// so player 5 receives slot 1 and player 1 is left with 0. Player 1 can do nothing but catch and
// is still accepted on the bench.
TEST_F(DugoutDeckTest, ExchangesMoveTheBattingSlotsAsTheirKindSays) {
    struct Case {
        const char* name;
        size_t first;
        bool firstFromFarm;
        size_t second;
        Position firstAfter;
        int firstSlot;
        Position secondAfter;
        int secondSlot;
    };
    const Case cases[] = {
        {"two batters swap places and keep their slots", 1, false, 2, Position::SECOND, 2, Position::SHORT, 3},
        {"a bench fielder takes the batter's slot", 4, false, 0, Position::CATCHER, 1, Position::BENCH_FIELDER_1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the current side back to the saved deck, so that the second case does not start
        // from the first one's exchange.
        m_Deck.Reset();
        const CardPtr first = m_Cards[c.first];
        const CardPtr second = m_Cards[c.second];
        // Player 5 was made with first base alone and would be refused as catcher. The entry goes
        // into the shared parameters, so the card passed to Exchange has it too.
        if (c.first == 4) m_Cards[4]->p->fielders.push_back({.position = Position::CATCHER, .rank = Rank::C});
        ASSERT_TRUE(m_Deck.Exchange(*first, *second));
        EXPECT_EQ(m_Deck.GetPosition(first->id), c.firstAfter);
        EXPECT_EQ(m_Deck.GetLineup(first->id), c.firstSlot);
        EXPECT_EQ(m_Deck.GetPosition(second->id), c.secondAfter);
        EXPECT_EQ(m_Deck.GetLineup(second->id), c.secondSlot);
        EXPECT_TRUE(m_Deck.IsModified());
    }
}

TEST_F(DugoutDeckTest, AFarmPlayerTakesThePlaceAndSlotAndTheListNamesBoth) {
    ASSERT_TRUE(m_Deck.Exchange(*m_Farm, At(0)));
    EXPECT_EQ(m_Deck.GetPosition(m_Farm->id), Position::CATCHER);
    EXPECT_EQ(m_Deck.GetLineup(m_Farm->id), 1);
    EXPECT_EQ(m_Deck.GetPosition(1), Position::NONE);
    // The farm player's 70 come in for the catcher's 10, which gives 270.
    EXPECT_EQ(m_Deck.Soul(), 210 - 10 + 70);
    EXPECT_EQ(m_Deck.SoulOrigin(), 210) << "the saved side is untouched";

    // The list holds what differs from the saved deck: the newcomer with his place and slot, then
    // the player who left with the position NONE.
    const std::vector<Korvex::UserCharaModifyModel> list = m_Deck.GetModifyList();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].userCharaId, m_Farm->id);
    EXPECT_EQ(list[0].d->position, Position::CATCHER);
    EXPECT_EQ(list[0].d->lineup, 1);
    EXPECT_EQ(list[1].userCharaId, 1U);
    EXPECT_EQ(list[1].d->position, Position::NONE);
    // The lineup of a player who left is an empty optional, not a slot of 0.
    EXPECT_FALSE(list[1].d->lineup);

    // The same exchange again brings everything back.
    ASSERT_TRUE(m_Deck.Exchange(*m_Farm, At(0)));
    // After the first exchange the catcher is the farm player, and the same two arguments swap
    // them back. The comparison is by content, so the deck no longer counts as edited.
    EXPECT_FALSE(m_Deck.IsModified());
    EXPECT_TRUE(m_Deck.GetModifyList().empty());
    EXPECT_EQ(m_Deck.Soul(), 210);
}

// A refusal has to come before anything is written: after three failed exchanges the deck is still
// unmodified and the total is 210.
TEST_F(DugoutDeckTest, APlayerWithoutAptitudeIsRefusedAndNothingChanges) {
    EXPECT_FALSE(m_Deck.Exchange(*m_FarmPitcher, At(0))) << "a pitcher cannot catch";
    EXPECT_FALSE(m_Deck.Exchange(At(0), At(3))) << "the catcher cannot play centre";
    EXPECT_FALSE(m_Deck.Exchange(*m_Farm, *m_FarmPitcher)) << "two farm players";
    EXPECT_FALSE(m_Deck.IsModified());
    EXPECT_EQ(m_Deck.Soul(), 210);
}

// The fixture has four batters, so the ids repeat to make nine; a repeated id is no reason for
// refusal. The length is checked, and every id has to hold a batting position in the current deck.
TEST_F(DugoutDeckTest, TheBattingOrderTakesNineBattersOnly) {
    const std::vector<uint64_t> nine = {2, 1, 3, 4, 1, 2, 3, 4, 1};
    EXPECT_FALSE(m_Deck.SetLineup({1, 2, 3, 4, 1, 2, 3, 4})) << "eight";
    EXPECT_FALSE(m_Deck.SetLineup({1, 2, 3, 4, 1, 2, 3, 4, 5})) << "a bench fielder";
    EXPECT_FALSE(m_Deck.SetLineup({1, 2, 3, 4, 1, 2, 3, 4, 6})) << "a pitcher";
    EXPECT_FALSE(m_Deck.SetLineup({1, 2, 3, 4, 1, 2, 3, 4, 7})) << "a farm player";
    EXPECT_FALSE(m_Deck.IsModified());
    EXPECT_TRUE(m_Deck.SetLineup(nine));
    // Player 2 stands first and sixth in the list, and the lookup answers with the first of these
    // slots.
    EXPECT_EQ(m_Deck.GetLineup(2), 1);
    EXPECT_TRUE(m_Deck.IsModified());
    // Save carries the current side over to the origin, so the new slot now shows in
    // GetOriginLineup as well.
    m_Deck.Save();
    EXPECT_FALSE(m_Deck.IsModified());
    EXPECT_EQ(m_Deck.GetOriginLineup(2), 1);
}

TEST_F(DugoutDeckTest, ServerRecordsOutsideTheNineSlotsAreIgnored) {
    DugoutDeck deck;
    UserCharaDeckModel record;
    record.position = Position::CATCHER;
    // Valid slots run from 1 to 9, and these values lie just outside that range and far from it.
    // The position in the same record is still taken, which leaves the player in the deck with
    // slot 0.
    for (const int slot : {0, 10, -1, 1000}) {
        record.lineup = slot;
        deck.RegisterUserChara(At(0), record, false);
    }
    deck.Reset();
    EXPECT_EQ(deck.GetLineup(1), 0);

    Korvex::OrderedMap<uint64_t, CardPtr> map;
    map.emplace(1, m_Cards[0]);
    auto place = std::make_shared<UserCharaDeckModel>(record);
    place->lineup = 12;
    // The automatic order passes the same check, so slot 12 is dropped too. Entry 99 has no card
    // in the map; the total of 10 shows that player 1 alone counts.
    deck.RegisterAutoOrder(map, {{.userCharaId = 1, .d = place}, {.userCharaId = 99, .d = place}});
    EXPECT_EQ(deck.GetLineup(1), 0);
    EXPECT_EQ(deck.Soul(), 10) << "a player the map lacks is skipped";
}

TEST_F(DugoutDeckTest, APowerUpChangesEachSideBySoulAtThePlaceHeldThere) {
    // Copying the card copies a shared pointer, so the parameters need a copy of their own.
    // Otherwise the old card would gain the soul as well and there would be no difference left to
    // apply.
    const auto stronger = [](const UserCharaDataModel& player, int by) {
        UserCharaDataModel evolved = player;
        evolved.p = std::make_shared<Korvex::UserCharaParamModel>(*player.p);
        evolved.p->soul += by;
        return evolved;
    };
    // The catcher goes to the farm on the current side and still catches on the saved side.
    ASSERT_TRUE(m_Deck.Exchange(*m_Farm, At(0)));
    EXPECT_EQ(m_Deck.Soul(), 270);

    const UserCharaDataModel catcher = stronger(At(0), 7);
    // The change is the new soul minus the old one, applied to a side that holds the player. The
    // catcher is in the origin alone, 210 + 7 = 217; player 2 is in both, so 5 goes to each.
    m_Deck.ApplySoulChange(At(0), catcher);
    EXPECT_EQ(m_Deck.Soul(), 270) << "the current side holds him nowhere";
    EXPECT_EQ(m_Deck.SoulOrigin(), 217);
    m_Deck.ApplySoulChange(At(1), stronger(At(1), 5));
    EXPECT_EQ(m_Deck.Soul(), 275);
    EXPECT_EQ(m_Deck.SoulOrigin(), 222);

    // Re-registering the evolved player changes no total.
    UserCharaDeckModel record;
    record.position = Position::CATCHER;
    // The origin already counts the catcher with 17, so putting the evolved card in the same place
    // must not add the 7 again.
    m_Deck.RegisterUserChara(catcher, record, true);
    EXPECT_EQ(m_Deck.SoulOrigin(), 222);
}

// The deck finds a profile through the manager's cards. Profile 107 is a farm player and has no
// place.
TEST_F(DugoutDeckTest, TheProfileLookupSkipsPlayersTheManagerLacks) {
    EXPECT_EQ(m_Deck.GetPositionByProfileId(102), Position::SHORT);
    EXPECT_EQ(m_Deck.GetPositionByProfileId(107), Position::NONE);
    // The manager now knows player 4 alone. Player 2 still holds short in the deck, but his
    // profile can no longer be looked up and gives NONE.
    m_Manager->SetUserCharas({m_Cards[3]});
    EXPECT_EQ(m_Deck.GetPositionByProfileId(102), Position::NONE);
    EXPECT_EQ(m_Deck.GetPositionByProfileId(104), Position::CENTER);
}

}  // namespace
}  // namespace Testing
