/*
 * Builds teams from decks and checks how cards are sorted into batting order, starter, bench,
 * relievers and closer, and what happens when a deck has too many cards or lacks a role. Later
 * tests swap a starter with a bench player, directly and by replaying stored substitutions.
 * SetupMatch does the building, so a deck must be changed before that call. Batting slots count
 * from 0 in the team but from 1 on the cards, which explains several of the expected numbers.
 */
#include <algorithm>

#include "src/data/records/BattleRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/teams/PlayerDataList.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using Baseball::Position;
using TeamInfoTest = TeamTest;

// A missing player becomes 0 and keeps its place, so a gap shows up in the comparison.
std::vector<uint64_t> Ids(const std::vector<std::shared_ptr<PlayerInfo>>& players) {
    std::vector<uint64_t> ids;
    for (const auto& player : players) ids.push_back(player ? player->Id() : 0);
    return ids;
}

TEST_F(TeamInfoTest, ALegalDeckGivesNineInOrderWithTheDesignatedHitterStarterAndStaff) {
    SetupMatch(MakeDeck(100), MakeDeck(200));
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    ASSERT_TRUE(away);
    EXPECT_EQ(away->HomeOrAway(), HomeAway::AWAY);
    EXPECT_EQ(m_Data->GetHomeTeamInfo()->HomeOrAway(), HomeAway::HOME);
    for (int i = 0; i < TeamInfo::OrderNum; ++i) EXPECT_EQ(away->GetBatter(i)->Id(), 100U + i) << i;
    EXPECT_EQ(away->GetDH()->Id(), 103U);
    // Counted from 0: the same player has order number 4 further down.
    EXPECT_EQ(away->DHBattingOrder, 3);
    // The flagged STARTER_2 starts; the other starters wait among the bench pitchers, before the relievers.
    EXPECT_EQ(away->GetStarterPitcher()->Id(), 116U);
    EXPECT_EQ(away->GetStartingMember(RoleType::Pitcher)->Id(), 116U);
    EXPECT_EQ(away->GetStartingMember(RoleType::DH)->Id(), 103U);
    // Nine batters and the starting pitcher, who does not bat here because a designated hitter
    // does.
    EXPECT_EQ(away->StartingMember().size(), 10U);
    EXPECT_EQ(Ids(away->BenchMember()), (std::vector<uint64_t>{109, 110, 111, 112, 113, 114}));
    EXPECT_EQ(Ids(away->BenchPitcher()), (std::vector<uint64_t>{115, 117, 118, 119, 120, 121, 122, 123, 124, 125}));
    // Copied into a vector because Ids takes nothing else.
    EXPECT_EQ(Ids({away->Relievers().begin(), away->Relievers().end()}),
              (std::vector<uint64_t>{120, 121, 122, 123, 124}));
    EXPECT_EQ(away->Closers()[0]->Id(), 125U);
    // Order numbers: the lineup, else the position plus 10.
    EXPECT_EQ(away->GetOrder(4)->PlayerId, 103U);
    // STARTER_2 has the position value 102, which gives 112; the closer's 121 gives 131.
    EXPECT_EQ(away->GetOrder(112)->PlayerId, 116U);
    EXPECT_EQ(away->GetOrder(131)->PlayerId, 125U);
    EXPECT_EQ(away->GetOrderFromPlayerId(116)->Order, 112);
    EXPECT_TRUE(away->IsMember(125));
    EXPECT_FALSE(away->IsMember(225));
    EXPECT_EQ(away->GetMember(10)->Id(), 109U);  // the bench follows the starting members
    // Indexes 0 to 9 are the starting members and 10 to 15 the six bench fielders, so 16 is the
    // first past the end.
    EXPECT_EQ(away->GetMember(16), nullptr);
    const auto player = m_Data->GetPlayerData(116);
    // The player's link back must lead to this very team object, not to an equal one.
    EXPECT_EQ(player->Team().operator->(), away.get());
    EXPECT_EQ(player->Order()->PlayerId, 116U);
    EXPECT_TRUE(player->IsPitcher());
}

TEST_F(TeamInfoTest, ADeckThatOverfillsTheTeamKeepsItsEarlierCardsAndLogs) {
    CardList deck = MakeDeck(100);
    // A second first batter, a sixth reliever and a second closer; pitchers may stand under order number 0.
    deck.push_back(MakeCard(130, Position::LEFT, 1));
    deck.push_back(MakeCard(131, Position::RELIEVER_1, 0));
    deck.push_back(MakeCard(132, Position::CLOSER, -1));
    // One message is expected for each of the three surplus cards, announced before the build that
    // logs them.
    ExpectError("left out of team");
    ExpectError("left out of team");
    ExpectError("left out of team");
    SetupMatch(deck, MakeDeck(200));
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    EXPECT_EQ(away->GetBatter(0)->Id(), 100U);
    EXPECT_EQ(Ids({away->Relievers().begin(), away->Relievers().end()}),
              (std::vector<uint64_t>{120, 121, 122, 123, 124}));
    EXPECT_EQ(away->Closers()[0]->Id(), 125U);
    EXPECT_EQ(away->BenchPitcher().size(), 10U);
    for (const uint64_t surplus : {130U, 131U, 132U}) {
        EXPECT_FALSE(away->IsMember(surplus)) << surplus;
        // A surplus card is still registered as a player; it merely has no team.
        EXPECT_FALSE(m_Data->GetPlayerData(surplus)->Team()) << surplus;
    }
}

TEST_F(TeamInfoTest, ADeckWithoutFlaggedStarterOrDesignatedHitterStillBuilds) {
    CardList deck = MakeDeck(100);
    // With no card flagged, the team has to choose a starter by itself.
    for (const CardPtr& card : deck) card->starter = false;
    deck[3]->d.front().position = Position::PITCHER;        // the DH's slot goes to a pitcher without role
    deck.push_back(MakeCard(140, Position::STARTER_1, 0));  // a pitcher kept under order number 0
    ExpectError("GetRoleFromPosition: UndefinedPosition=PITCHER");
    SetupMatch(deck, MakeDeck(200));
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    EXPECT_EQ(away->GetDH(), nullptr);
    // 0 is also the lead-off slot, so only GetDH tells whether there is a designated hitter.
    EXPECT_EQ(away->DHBattingOrder, 0);
    // The role lookup stays empty although the next check finds a starter: the fallback does not
    // enter the pitcher among the starting members.
    EXPECT_EQ(away->GetStartingMember(RoleType::Pitcher), nullptr);
    EXPECT_EQ(away->GetStarterPitcher()->Id(), 115U);  // the first pitcher of the deck
    // PITCHER has no role of its own, but the card keeps its place in the lineup as Unassigned.
    EXPECT_EQ(away->GetStartingMember(RoleType::Unassigned)->Id(), 103U);
    EXPECT_EQ(away->GetOrder(0)->PlayerId, 140U);
    EXPECT_EQ(away->BenchPitcher().back()->Id(), 140U);
}

TEST_F(TeamInfoTest, ABenchFielderTakesAStartersPlaceAndBattingSlot) {
    CardList deck = MakeDeck(100);
    // Puts a pitcher under order number 0 for the last check of this test.
    deck.push_back(MakeCard(140, Position::STARTER_3, 0));
    SetupMatch(deck, MakeDeck(200));
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    const auto center = away->GetOrderFromPlayerId(100);
    const auto bench = away->GetOrderFromPlayerId(110);
    ASSERT_TRUE(away->SwapMainAndBench(center, bench));
    EXPECT_EQ(away->GetBatter(0)->Id(), 110U);
    EXPECT_EQ(away->GetStartingMember(RoleType::Center)->Id(), 110U);
    // Player 100 takes over the exact bench place of 110, the second, instead of going to the end.
    EXPECT_EQ(Ids(away->BenchMember()), (std::vector<uint64_t>{109, 100, 111, 112, 113, 114}));
    EXPECT_EQ(center->Order, 1);  // the entries stay until the substitution re-reads them

    // A bench entry that is not on the bench changes nothing; a main entry without a starter fails.
    EXPECT_TRUE(away->SwapMainAndBench(away->GetOrderFromPlayerId(101), away->GetOrderFromPlayerId(102)));
    EXPECT_EQ(away->GetBatter(1)->Id(), 101U);
    ExpectError("SwapMainAndBench Role Error:Unassigned:109:Player 109:Unassigned:110:Player 110");
    EXPECT_FALSE(away->SwapMainAndBench(away->GetOrderFromPlayerId(109), bench));
    // A pitcher's order number lies past the batting sequence.
    ExpectError("SwapMainAndBench BO Error:111");
    // The slot is the order number less one: 112 - 1 = 111, far beyond the nine batting slots.
    EXPECT_FALSE(away->SwapMainAndBench(away->GetOrderFromPlayerId(116), away->GetOrderFromPlayerId(111)));
    ExpectError("SwapMainAndBench BO Error:-1");  // nor has one under order number 0
    // Here 0 - 1 = -1, so the lower bound is checked as well.
    EXPECT_FALSE(away->SwapMainAndBench(away->GetOrder(0), away->GetOrderFromPlayerId(111)));
}

TEST_F(TeamInfoTest, AStoredChainOfSubstitutionsIsReplayedAtItsEnds) {
    SetupMatch(MakeDeck(100), MakeDeck(200));
    // 109 batted for the lead-off man 100, and 110 for 109 in his next turn.
    BattleResultModel result;
    // The visitors are the away team. Each entry names who came in and who went out, in the order
    // it happened.
    result.visitorChangeDataList = {{.InPlayerId = 109, .OutPlayerId = 100}, {.InPlayerId = 110, .OutPlayerId = 109}};
    m_Data->SetupChangeData(result);
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    EXPECT_EQ(away->GetBatter(0)->Id(), 110U);
    EXPECT_EQ(away->GetStartingMember(RoleType::Center)->Id(), 110U);
    // Only the ends of the chain are swapped, 100 with 110, so 109 keeps the first bench place.
    // Replaying both steps one by one would have left 100 first and 109 second.
    EXPECT_EQ(Ids(away->BenchMember()), (std::vector<uint64_t>{109, 100, 111, 112, 113, 114}));
    // The man in the middle of the chain counts as used too, although the swap did not move him.
    for (const uint64_t used : {100, 109}) {
        ASSERT_TRUE(m_Data->GetPlayerData(used)->Stats());
        EXPECT_TRUE(m_Data->GetPlayerData(used)->Stats()->IsUsed()) << used;
    }
}

TEST_F(TeamInfoTest, RolesOfPositionsAndSwapsOfEntries) {
    struct Case {
        std::optional<Position> position;
        RoleType role;
    };
    const Case cases[] = {{Position::CATCHER, RoleType::Catcher},
                          {Position::RIGHT, RoleType::Right},
                          {Position::DH, RoleType::DH},
                          {Position::BENCH_FIELDER_2, RoleType::PH},
                          {Position::BENCH_FIELDER_3, RoleType::PR},
                          {Position::BENCH_FIELDER_4, RoleType::Unassigned},
                          {Position::CLOSER, RoleType::Pitcher}};
    for (const Case& test : cases) EXPECT_EQ(TeamInfo::GetRoleFromPosition(test.position), test.role);
    ExpectError("UndefinedPosition=STARTER");
    // The general STARTER is no concrete place in a team, so it is reported and gets no role.
    EXPECT_EQ(TeamInfo::GetRoleFromPosition(Position::STARTER), RoleType::Unassigned);
    EXPECT_EQ(RoleOfPosition(Position::BENCH_FIELDER_1), RoleType::Unassigned);

    auto dh = std::make_shared<OrderInfo>(MakeCard(1, Position::DH, 4));
    auto pitcher = std::make_shared<OrderInfo>(MakeCard(2, Position::STARTER_1));
    // STARTER_1 has the position value 101, and a card without a lineup number gets that plus 10.
    EXPECT_EQ(pitcher->Order, 111);
    EXPECT_TRUE(pitcher->IsPitcher());
    // Order number and position change hands together, so the later question about the role
    // follows the new position and not the card.
    dh->SwapForReplay(pitcher);
    EXPECT_EQ(dh->Order, 111);
    EXPECT_EQ(pitcher->Position, Position::DH);
    EXPECT_TRUE(pitcher->IsDH());
}

TEST_F(TeamInfoTest, TheRegistryKeepsTheFirstCardOfAnId) {
    const CardPtr first = MakeCard(5, Position::LEFT, 1);
    const CardPtr second = MakeCard(5, Position::RIGHT, 2);
    // The two lists share one set of ids: the card of the first list wins, and the second with the
    // same id is ignored.
    const PlayerDataList list({first}, {second});
    EXPECT_EQ(list.GetPlayerData(5)->Data(), first);
    EXPECT_EQ(list.GetPlayerData(6), nullptr);
}

}  // namespace
}  // namespace Korvex::Testing
