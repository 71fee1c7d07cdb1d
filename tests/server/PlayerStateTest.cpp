/*
 * Tests the classes that keep a player's state directly on a SQLite database, with no server
 * running. Each test gets a fresh database with two accounts, and the second one is there to show
 * that nothing leaks from one user to another. The holdings objects are thin views of a database
 * and a user id, so a new one built for the same user sees what an earlier one stored. Times are
 * plain numbers passed in by the test, which makes expiry and order exact. The master tables are
 * read once and shared, as no test changes them.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <set>

#include "server/Accounts.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/state/AppliedIds.h"
#include "server/state/ComputerUsers.h"
#include "server/state/Secrets.h"
#include "server/state/StateDatabase.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Grants.h"
#include "server/state/holdings/Items.h"
#include "server/state/holdings/Presents.h"
#include "server/state/holdings/StartingState.h"
#include "server/state/progress/TutorialSteps.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Server {
namespace {

using Baseball::Deck;
using Baseball::Position;
// The largest value a SQLite integer can hold, used to reach the edge where one more would
// overflow.
constexpr int64_t kTop = std::numeric_limits<int64_t>::max();

/// A state database of two accounts, each test's own.
class PlayerStateTest : public Testing::EngineTest {
protected:
    // The folder has to exist before the database is opened, because SQLite creates a missing file
    // but not a missing directory. The accounts are then made in it, and their ids are kept for
    // the tests.
    PlayerStateTest() : m_State(Folder(TempDirectory())) {
        Accounts accounts(Sql());
        m_First = accounts.Create({.name = "一番", .teamName = "一番軍", .teamId = 1, .regionId = 1}).id;
        m_Second = accounts.Create({.name = "二番", .teamName = "二番軍", .teamId = 2, .regionId = 1}).id;
    }

    // Loading the tables is left until a test first asks for them and is done once for the
    // process; a function-local static is also initialised safely under threads.
    static const MasterData& Master() {
        static const MasterData master = [] {
            // The process id keeps test processes that run at the same time from writing to or
            // removing one another's folder.
            const auto folder =
                std::filesystem::temp_directory_path() / ("korvex-state-test-" + std::to_string(getpid()));
            Testing::WriteMasterFile(folder);
            MasterData tables(folder);
            // The tables are used long after this folder is gone, so MasterData has to read all it
            // needs in its constructor.
            std::filesystem::remove_all(folder);
            return tables;
        }();
        return master;
    }

    SQLite::Database& Sql() { return m_State.Sql(); }
    StateDatabase& State() { return m_State; }
    uint32_t First() const { return m_First; }
    uint32_t Second() const { return m_Second; }

private:
    // Static because it runs in the initialiser list, before m_State or any other member exists.
    static std::filesystem::path Folder(const std::filesystem::path& temp) {
        std::filesystem::create_directories(temp / "state");
        return temp / "state";
    }

    StateDatabase m_State;
    uint32_t m_First = 0;
    uint32_t m_Second = 0;
};

TEST_F(PlayerStateTest, BalancesAreSixtyFourBitSumsThatNeverGoBelowZero) {
    Balances balances(Sql(), First());
    // 2^40 does not fit in 32 bits, so a balance cut short anywhere on its way to the table or
    // back would show here.
    balances.Add(Currency::Money, int64_t{1} << 40);
    EXPECT_EQ(balances.Get(Currency::Money), int64_t{1} << 40);
    // One more than the balance is refused and takes nothing. The next line then spends half,
    // 2^39, and exactly 2^39 is left.
    EXPECT_FALSE(balances.Spend(Currency::Money, (int64_t{1} << 40) + 1));
    EXPECT_TRUE(balances.Spend(Currency::Money, int64_t{1} << 39));
    EXPECT_EQ(balances.Get(Currency::Money), int64_t{1} << 39);
    EXPECT_EQ(Balances(Sql(), Second()).Get(Currency::Money), 0) << "each user has his own";

    // A negative amount throws, so Add cannot be used to take money away, nor Spend to give it.
    EXPECT_THROW(balances.Add(Currency::Coin, -1), std::invalid_argument);
    EXPECT_THROW((void)balances.Spend(Currency::Coin, -1), std::invalid_argument);
    balances.Add(Currency::Coin, kTop);
    // The addition is refused before it is stored: the balance still stands at the maximum
    // afterwards and has not wrapped round or lost precision.
    EXPECT_THROW(balances.Add(Currency::Coin, 1), std::overflow_error);
    EXPECT_EQ(balances.Get(Currency::Coin), kTop);
}

TEST_F(PlayerStateTest, GoldIsSpentGivenFirstThenPaidAllOrNothing) {
    struct Case {
        int64_t given, paid, spent;
        bool done;
        int64_t givenAfter, paidAfter;
    };
    // With 30 given and 50 paid, spending 40 takes the 30 given and 10 of the paid, which leaves 0
    // and 40. Spending 80 empties both, and 81 is refused with both untouched. Spending nothing
    // succeeds even with no gold at all.
    for (const Case& test :
         {Case{30, 50, 20, true, 10, 50}, Case{30, 50, 40, true, 0, 40}, Case{30, 50, 80, true, 0, 0},
          Case{30, 50, 81, false, 30, 50}, Case{0, 5, 5, true, 0, 0}, Case{0, 0, 0, true, 0, 0}}) {
        // The cases share one database, so the rows of the case before are removed; otherwise the
        // amounts would add up.
        Sql().exec("DELETE FROM balances");
        Balances balances(Sql(), First());
        balances.Add(Currency::Gold, test.given);
        balances.Add(Currency::PaidGold, test.paid);
        EXPECT_EQ(balances.Gold(), test.given + test.paid);
        EXPECT_EQ(balances.SpendGold(test.spent), test.done) << test.spent;
        EXPECT_EQ(balances.Get(Currency::Gold), test.givenAfter) << test.spent;
        EXPECT_EQ(balances.Get(Currency::PaidGold), test.paidAfter) << test.spent;
    }
}

TEST_F(PlayerStateTest, ItemsAreCountedAndListedAsTheWireCanCarryThem) {
    Items items(Sql(), First());
    items.Add(102, 3);
    items.Add(101, kTop);
    items.Add(1, 1);
    // Spending the last one brings the count to 0, and such an item has to be missing from the
    // list further down.
    EXPECT_TRUE(items.Spend(1, 1));
    EXPECT_FALSE(items.Spend(102, 4));
    EXPECT_EQ(items.Count(102), 3);
    EXPECT_THROW(items.Add(101, 1), std::overflow_error);
    const std::vector<UserItemModel> listed = items.Records();
    ASSERT_EQ(listed.size(), 2U) << "an item used up is not listed";
    // The list is ordered by item id: 101 comes before 102 although it was added later.
    EXPECT_EQ(listed[0].id, 101);
    // The wire carries an int, so the stored 64-bit count is capped at 2147483647 in the record.
    // The table keeps the full number, as the overflow above shows.
    EXPECT_EQ(listed[0].value, std::numeric_limits<int>::max());
    EXPECT_EQ(listed[1].id, 102);
    EXPECT_EQ(listed[1].value, 3);
    EXPECT_TRUE(Items(Sql(), Second()).Records().empty());
}

TEST_F(PlayerStateTest, AnIdIsAppliedOnceUnlessItsCallFails) {
    // FirstTime both asks and records: true means that the id was new and is now taken. User, kind
    // and id together make the key, as the lines below show by changing one at a time.
    EXPECT_TRUE(FirstTime(Sql(), First(), "purchase", "order-1"));
    EXPECT_FALSE(FirstTime(Sql(), First(), "purchase", "order-1"));
    EXPECT_TRUE(FirstTime(Sql(), First(), "draw", "order-1")) << "kinds do not clash";
    EXPECT_TRUE(FirstTime(Sql(), Second(), "purchase", "order-1")) << "nor users";
    EXPECT_TRUE(FirstTime(Sql(), First(), "reward", 7));
    // A number and its decimal text are the same id, so 7 taken above is found again as "7".
    EXPECT_FALSE(FirstTime(Sql(), First(), "reward", "7"));

    // A call that fails after taking the id gives it back with the rest of its work.
    EXPECT_THROW(State().Transact([this](SQLite::Database& sql) {
        // If this assertion failed, the lambda would return without throwing, and the EXPECT_THROW
        // around it would fail as well.
        ASSERT_TRUE(FirstTime(sql, First(), "present", 12));
        Balances(sql, First()).Add(Currency::Gold, 100);
        throw std::runtime_error("the answer could not be made");
    }),
                 std::runtime_error);
    EXPECT_EQ(Balances(Sql(), First()).Gold(), 0);
    // The id is free again because its row was rolled back together with the gold. A retry of the
    // failed call can therefore do its work.
    EXPECT_TRUE(FirstTime(Sql(), First(), "present", 12));
}

TEST_F(PlayerStateTest, PresentsArePagedNewestFirstAndTakenOnce) {
    Presents presents(Sql(), First());
    std::vector<uint64_t> ids;
    for (int i = 0; i < 12; ++i) {
        // All are created at time 100, so the creation time alone cannot order them and the later
        // one added has to count as newer. The counts run from 1 to 12, so ids[i] has the count i
        // + 1.
        ids.push_back(presents.Add({.type = PresentType::GOLD, .count = i + 1, .name = "金", .createdAt = 100}));
    }
    const uint64_t expiring =
        presents.Add({.type = PresentType::ITEM, .objectId = 101, .count = 1, .createdAt = 100, .expiresAt = 200});
    EXPECT_EQ(presents.WaitingCount(150), 13);
    // The expiry is the first moment at which the present is gone: with expiresAt 200 it still
    // waits at 150 and no longer at 200.
    EXPECT_EQ(presents.WaitingCount(200), 12) << "gone at its expiry";

    const std::vector<Present> first = presents.Page(0, 10, 150);
    ASSERT_EQ(first.size(), 10U);
    EXPECT_EQ(first.front().id, expiring);
    // The expiring present was added last and leads the page. Nine more follow, from ids[11] down
    // to ids[3], and the second page holds the remaining three.
    EXPECT_EQ(first.back().id, ids[3]);
    EXPECT_EQ(first.front().expiresAt, 200);
    // A present made without an expiry has none when it is read back, rather than a time of 0 that
    // would count as past.
    EXPECT_FALSE(first.back().expiresAt);
    ASSERT_EQ(presents.Page(1, 10, 150).size(), 3U);

    const std::optional<Present> taken = presents.Take(ids[4], 150);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->count, 5);
    EXPECT_EQ(taken->type, PresentType::GOLD);
    EXPECT_FALSE(presents.Take(ids[4], 150)) << "taken twice";
    EXPECT_FALSE(presents.Take(expiring, 200)) << "taken after its expiry";
    EXPECT_FALSE(Presents(Sql(), Second()).Take(ids[5], 150)) << "taken by another user";
    // Of 13 presents one was taken. The three refused attempts removed nothing, neither for this
    // user nor for the other.
    EXPECT_EQ(presents.WaitingCount(150), 12);
}

TEST_F(PlayerStateTest, CardIdsAreSixtyFourBitAndNeverGivenTwice) {
    Cards cards(Sql(), First());
    const uint64_t first = cards.Add(1001, 10);
    const uint64_t second = Cards(Sql(), Second()).Add(1002, 10);
    // Ids start above the 32-bit range, so code that narrows one to 32 bits shows up at once. The
    // next check shows that both users draw from one rising sequence.
    EXPECT_GT(first, uint64_t{std::numeric_limits<uint32_t>::max()});
    EXPECT_GT(second, first);
    ASSERT_TRUE(cards.Remove(first));
    // Both cards are gone now, so an id derived from the highest remaining row would be given out
    // again. The next id has to come from something that outlives the rows.
    ASSERT_TRUE(Cards(Sql(), Second()).Remove(second));
    EXPECT_GT(cards.Add(1001, 10), second) << "the id of the card that went last is not given again";
}

TEST_F(PlayerStateTest, ACardIsItsOwnersAlone) {
    Cards mine(Sql(), First());
    Cards theirs(Sql(), Second());
    const uint64_t id = mine.Add(1001, 10);
    OwnedCard card = mine.Find(id).value();
    EXPECT_EQ(card.level, 1);
    EXPECT_TRUE(card.fresh);
    card.level = 12;
    card.experience = int64_t{1} << 33;
    card.locked = true;
    card.fresh = false;
    // Another user's calls with a card id that exists answer false, as for a card that does not,
    // and change nothing. Placing the card in a deck is refused in the same way.
    EXPECT_FALSE(theirs.Update(card));
    EXPECT_FALSE(theirs.Find(id));
    EXPECT_FALSE(theirs.SetLeader(id));
    EXPECT_FALSE(Decks(Sql(), Second()).Place({.deck = Deck::Default1, .position = Position::CATCHER, .cardId = id}));
    EXPECT_FALSE(theirs.Remove(id));
    ASSERT_TRUE(mine.Update(card));
    // The card is read again from the database, as the local copy would show the new values even
    // if nothing had been stored. The experience of 2^33 checks that it is kept in 64 bits.
    const OwnedCard stored = mine.Find(id).value();
    EXPECT_EQ(stored.level, 12);
    EXPECT_EQ(stored.experience, int64_t{1} << 33);
    EXPECT_TRUE(stored.locked);
    EXPECT_FALSE(stored.fresh);
}

TEST_F(PlayerStateTest, AUserHasOneLeaderAndADeckPlaceHoldsOneCard) {
    Cards cards(Sql(), First());
    Decks decks(Sql(), First());
    const uint64_t catcher = cards.Add(1001, 10);
    const uint64_t other = cards.Add(1002, 10);
    ASSERT_TRUE(cards.SetLeader(catcher));
    // Naming a new leader takes the mark from the old one in the same call, so a user cannot end
    // up with two.
    ASSERT_TRUE(cards.SetLeader(other));
    EXPECT_FALSE(cards.Find(catcher)->leader);
    EXPECT_TRUE(cards.Find(other)->leader);

    ASSERT_TRUE(decks.Place({.deck = Deck::Default1, .position = Position::CATCHER, .cardId = catcher, .lineup = 2}));
    ASSERT_TRUE(decks.Place({.deck = Deck::Default2, .position = Position::FIRST, .cardId = catcher}));
    // The other card takes the catcher's place, and the catcher goes to the farm of that deck only.
    ASSERT_TRUE(decks.Place({.deck = Deck::Default1, .position = Position::CATCHER, .cardId = other, .lineup = 5}));
    ASSERT_EQ(decks.Places(Deck::Default1).size(), 1U);
    EXPECT_EQ(decks.Places(Deck::Default1).front().cardId, other);
    // The lineup belongs to the placing and not to the position: the new card has its own 5, not
    // the 2 of the card it replaced.
    EXPECT_EQ(decks.Places(Deck::Default1).front().lineup, 5);
    // A card moved within a deck leaves its old place.
    ASSERT_TRUE(decks.Place({.deck = Deck::Default1, .position = Position::DH, .cardId = other}));
    ASSERT_EQ(decks.Places(Deck::Default1).size(), 1U);
    EXPECT_EQ(decks.Places(Deck::Default1).front().position, Position::DH);
    // The move named no lineup, so the 5 from the old place is gone and not carried along.
    EXPECT_FALSE(decks.Places(Deck::Default1).front().lineup);

    // A card that goes takes its places with it.
    ASSERT_TRUE(cards.Remove(catcher));
    EXPECT_TRUE(decks.Places(Deck::Default2).empty());

    // No deck has been stored yet, so the first one is the default.
    EXPECT_EQ(decks.InPlay(), Deck::Default1);
    decks.Put({.deck = Deck::Default3, .pvpFlg = true, .name = "三軍"});
    decks.Put({.deck = Deck::Default2, .pvpFlg = true, .name = "二軍"});
    // Putting the second deck with the flag takes it from the third, although the third was stored
    // first and flagged too.
    EXPECT_EQ(decks.InPlay(), Deck::Default2);
    ASSERT_EQ(decks.List().size(), 2U);
    // The list follows the order of the decks and not of the calls, so entry 1 is the third deck,
    // which has lost its flag.
    EXPECT_FALSE(decks.List()[1].pvpFlg) << "one deck plays league matches";
}

TEST_F(PlayerStateTest, ANewUserStartsWithHisClubsDeckOnce) {
    Account account = Accounts(Sql()).Find(First()).value();
    StartingState::Give(Sql(), Master(), account, 10);
    // The second call has to give nothing. The money is checked against kMoney, not twice that,
    // and the card count below would catch a second deck.
    StartingState::Give(Sql(), Master(), account, 20);
    EXPECT_TRUE(Accounts(Sql()).Find(First())->started);
    EXPECT_EQ(Balances(Sql(), First()).Get(Currency::Money), StartingState::kMoney);

    const CardList built = Master().BuildDeck(static_cast<Baseball::Team>(account.teamId), 0);
    const CardList stored = Cards(Sql(), First()).DeckRecords(Master(), Decks::kFirstDeck);
    ASSERT_EQ(stored.size(), built.size());
    // The deck and one starting pitcher in the farm, whom the order tutorial swaps in for the non-leader at STARTER_1.
    ASSERT_EQ(Cards(Sql(), First()).Count(), static_cast<int64_t>(built.size()) + 1);
    const CardList all = Cards(Sql(), First()).Records(Master());
    // A card without any deck place is in the farm. The starting state puts exactly one there, so
    // the first one found is the pitcher.
    const auto farm = std::ranges::find_if(all, [](const CardPtr& card) { return card->d.empty(); });
    ASSERT_NE(farm, all.end());
    EXPECT_EQ((*farm)->c->mainPosition, Baseball::Position::STARTER);
    const auto first = std::ranges::find_if(all, [](const CardPtr& card) {
        return !card->d.empty() && card->d.front().position == Baseball::Position::STARTER_1;
    });
    ASSERT_NE(first, all.end());
    EXPECT_FALSE((*first)->leader);
    // A multiset ignores the order of the cards but keeps duplicates, so two cards with the same
    // description have to turn up twice on both sides.
    std::multiset<std::string> builtPlaces;
    std::multiset<std::string> storedPlaces;
    const auto describe = [](const CardPtr& card) {
        const UserCharaDeckModel& place = card->d.at(0);
        // A place without a lineup is written as -1, which keeps it apart from a real 0.
        return std::to_string(card->c->id) + " " + Engine::EnumName(place.position) + " " +
               std::to_string(place.lineup.value_or(-1)) + (card->leader ? " leader" : "") +
               (card->starter ? " starter" : "");
    };
    // The sizes were asserted equal above, so one index is in range for both lists.
    for (size_t i = 0; i < built.size(); ++i) {
        builtPlaces.insert(describe(built[i]));
        storedPlaces.insert(describe(stored[i]));
        EXPECT_EQ(stored[i]->d.front().deck, Decks::kFirstDeck);
    }
    EXPECT_EQ(storedPlaces, builtPlaces);
}

TEST_F(PlayerStateTest, TutorialStepsAreClearedOnce) {
    TutorialSteps steps(Sql(), First());
    steps.Clear(3);
    steps.Clear(1);
    steps.Clear(3);
    // The steps come back in rising order and without repeats, although they were cleared as 3, 1,
    // 3.
    EXPECT_EQ(steps.Cleared(), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(steps.IsCleared(1));
    EXPECT_FALSE(steps.IsCleared(2));
    EXPECT_TRUE(TutorialSteps(Sql(), Second()).Cleared().empty());
}

TEST_F(PlayerStateTest, ComputerRunUsersAreSeededOnceFromTheMasterRows) {
    // This state already has two accounts, so the staff's account cannot take the first id.
    ServerRandom random(7);
    const int made = ComputerUsers::Seed(Sql(), Master(), random, 10);
    // Each master row stands for count users, so two rows with counts of 3 and 5 would call for 8
    // users.
    int expected = 0;
    for (const MasterCatalog::ComputerUserRow& row : Master().Tables().computerUsers) {
        expected += row.count;
    }
    ASSERT_GT(expected, 0);
    EXPECT_EQ(made, expected);
    // The second call reports 0 made, and the ids read afterwards still number no more than the
    // first call made.
    EXPECT_EQ(ComputerUsers::Seed(Sql(), Master(), random, 20), 0) << "seeded once";
    const std::vector<uint32_t> ids = ComputerUsers::Ids(Sql());
    ASSERT_EQ(ids.size(), static_cast<size_t>(expected));

    std::set<RegionId> route;
    // The regions that the group flow passes through; a computer-run user anywhere else would
    // stand outside the league's route.
    for (const LeagueGroupFlowModel& step : Master().Tables().groupFlow) {
        route.insert(step.regionId);
    }
    std::set<int> levels;
    std::set<std::string> names;
    for (const uint32_t id : ids) {
        const Account account = Accounts(Sql()).Find(id).value();
        // insert returns false in second when the name is already in the set, which catches a
        // shared name at the user that repeats it.
        EXPECT_TRUE(names.insert(account.name).second) << "two users share the name " << account.name;
        EXPECT_TRUE(account.computer && account.started);
        EXPECT_TRUE(route.contains(static_cast<RegionId>(account.regionId))) << account.regionId;
        levels.insert(account.level);
        const CardList deck = Cards(Sql(), id).DeckRecords(Master(), Decks::kFirstDeck);
        ASSERT_EQ(deck.size(), 25U) << account.name;
        EXPECT_EQ(deck.front()->c->teamId, static_cast<Baseball::Team>(account.teamId));
        EXPECT_EQ(std::ranges::count_if(deck, [](const CardPtr& card) { return card->leader; }), 1);
        // Every tutorial in the master tables counts as cleared for a computer-run user, so none
        // of them is left halfway through the steps.
        EXPECT_EQ(TutorialSteps(Sql(), id).Cleared().size(), Master().Tables().tutorials.size());
    }
    EXPECT_GT(levels.size(), 5U) << "levels are drawn";
}

TEST_F(PlayerStateTest, ANewStateGivesTheStaffTheFirstIdAndTheSameSeedTheSameUsers) {
    // Builds a whole new state in its own folder and describes its computer-run users as text, one
    // line each with name, level and region. Two states can then be compared as strings, and a
    // failure prints both.
    const auto seeded = [](const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        StateDatabase state(folder);
        ServerRandom random(42);
        ComputerUsers::Seed(state.Sql(), Master(), random, 10);
        std::string described;
        for (const uint32_t id : ComputerUsers::Ids(state.Sql())) {
            const Account account = Accounts(state.Sql()).Find(id).value();
            described +=
                account.name + " " + std::to_string(account.level) + " " + std::to_string(account.regionId) + "\n";
        }
        // In an empty state the first account made is the staff's, with id 1; it is not
        // computer-run and has no cards. The computer-run users follow from id 2.
        const Account staff = Accounts(state.Sql()).Find(1).value();
        EXPECT_FALSE(staff.computer);
        EXPECT_EQ(Cards(state.Sql(), 1).Count(), 0);
        EXPECT_EQ(ComputerUsers::Ids(state.Sql()).front(), 2U);
        return described;
    };
    EXPECT_EQ(seeded(TempDirectory() / "one"), seeded(TempDirectory() / "two"));
}

TEST_F(PlayerStateTest, TheServersRandomRangesHoldBothEndsAndNothingBeyond) {
    ServerRandom random(3);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both ends are included, so -2 to 4 has seven possible values. Over 2000 draws each of
        // them turns up, which the size of the set confirms further down.
        const int64_t value = random.Range(-2, 4);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 4);
        seen.insert(value);
        const double unit = random.Unit();
        ASSERT_GE(unit, 0.0);
        // 1.0 itself is left out, so a unit value multiplied by n and rounded down stays below n.
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(seen.size(), 7U);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A range whose ends are reversed gives its first argument and does not fail.
    EXPECT_EQ(random.Range(5, 1), 5);
    // The number of values in this range is 2^64, which wraps to 0 in 64 bits and cannot serve as
    // a divisor.
    random.Range(std::numeric_limits<int64_t>::min(), kTop);  // the whole range, with no division by zero
    ServerRandom again(3);
    EXPECT_EQ(ServerRandom(3).Next(), again.Next()) << "a seed gives its sequence";
}

TEST_F(PlayerStateTest, GrantsGiveEachKindToItsTable) {
    // The card table also has rows that are not players, so the first player is searched for
    // rather than taking the first row. The same id serves further down as a card that is no
    // evolve material.
    const auto player = std::ranges::find_if(Master().Tables().cards, [](const MasterCatalog::CardRow& row) {
        return row.chara.category == CharaModel::CharaCategory::PLAYER;
    });
    ASSERT_NE(player, Master().Tables().cards.end());
    const uint64_t playerId = player->chara.id;
    // One object collects the results of several calls, so the ids from each grant are added to
    // those already there.
    Granted granted;
    for (const Grant& grant : {Grant{PresentType::MONEY, 0, 500}, Grant{PresentType::GOLD, 0, 30},
                               Grant{PresentType::ITEM, 1, 2}, Grant{PresentType::CHARA, playerId, 2}}) {
        Grants::Give(Sql(), Master(), First(), grant, 10, granted);
    }
    EXPECT_EQ(Balances(Sql(), First()).Get(Currency::Money), 500);
    EXPECT_EQ(Balances(Sql(), First()).Get(Currency::Gold), 30);
    EXPECT_EQ(Balances(Sql(), First()).Get(Currency::PaidGold), 0) << "given gold is not paid gold";
    EXPECT_EQ(Items(Sql(), First()).Count(1), 2);
    // A count of 2 for a player makes two cards with ids of their own, not one card with a number
    // on it.
    ASSERT_EQ(granted.cardIds.size(), 2U);
    for (const uint64_t id : granted.cardIds) {
        EXPECT_EQ(Cards(Sql(), First()).Find(id).value().charaId, playerId);
    }

    // What cannot be given throws, so that the call that tried gives nothing.
    struct Refused {
        Grant grant;
        const char* why;
    };
    // These kinds are known but the object or the count is not valid, which is reported as
    // invalid_argument. An unknown kind is told apart below by runtime_error.
    for (const Refused& refused : {Refused{{PresentType::CHARA, 1, 1}, "no such card"},
                                   Refused{{PresentType::EVOLVE_MATERIAL, playerId, 1}, "a player as a material"},
                                   Refused{{PresentType::ITEM, 99999, 1}, "no such item"},
                                   Refused{{PresentType::MONEY, 0, -1}, "a negative count"}}) {
        EXPECT_THROW(Grants::Give(Sql(), Master(), First(), refused.grant, 10, granted), std::invalid_argument)
            << refused.why;
    }
    EXPECT_THROW(Grants::Give(Sql(), Master(), First(), {static_cast<PresentType>(999), 0, 1}, 10, granted),
                 std::runtime_error)
        << "a kind that nothing gives";
    // The refused grants left no ids behind: the two are still those of the players given above.
    EXPECT_EQ(granted.cardIds.size(), 2U);
}

TEST_F(PlayerStateTest, SecretsAreKeptAsSaltedSlowHashes) {
    const std::string first = Secrets::Hash("pass1234");
    const std::string second = Secrets::Hash("pass1234");
    EXPECT_NE(first, second) << "each has a salt of its own";
    EXPECT_EQ(first.find("pass1234"), std::string::npos);
    // The stored text names its method and its 600000 rounds ahead of the rest, so a hash carries
    // what is needed to check it.
    EXPECT_TRUE(first.starts_with("pbkdf2-sha256$600000$")) << first;
    EXPECT_TRUE(Secrets::Matches("pass1234", first));
    EXPECT_TRUE(Secrets::Matches("pass1234", second));
    EXPECT_FALSE(Secrets::Matches("pass1235", first));
    EXPECT_FALSE(Secrets::Matches("", first));
    // The damaged forms are an empty text, the bare secret, a hash cut by two characters, another
    // method name and a round count that is not a number. The text after the last '$' is kept from
    // a real hash in the last two. Each has to answer false and not throw.
    for (const std::string& damaged : {std::string(), std::string("pass1234"), first.substr(0, first.size() - 2),
                                       "sha256$1$00$" + first.substr(first.rfind('$') + 1),
                                       "pbkdf2-sha256$x$00$" + first.substr(first.rfind('$') + 1)}) {
        EXPECT_FALSE(Secrets::Matches("pass1234", damaged)) << damaged;
    }

    // The lookup form is the same for the same secret, in this state, and another for another secret.
    const std::string player = Secrets::HashForLookup(Sql(), "player-0f3a");
    EXPECT_EQ(Secrets::HashForLookup(Sql(), "player-0f3a"), player);
    EXPECT_NE(Secrets::HashForLookup(Sql(), "player-0f3b"), player);
    EXPECT_EQ(player.find("player-0f3a"), std::string::npos);
    // The lookup form can be checked with the same Matches as the other form.
    EXPECT_TRUE(Secrets::Matches("player-0f3a", player));
}

}  // namespace
}  // namespace Korvex::Server
