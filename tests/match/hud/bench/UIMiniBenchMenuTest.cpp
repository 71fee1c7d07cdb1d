/*
 * Checks whom the bench menu offers as a substitute, when a designated hitter may be replaced, and
 * how a chat phrase is chosen and split. BenchRulesTest builds both teams and a score book; its
 * tests first record substitutions in the book or mark players as used, then compare the ids that
 * Offered collects from the menu. BenchBatterRuleTest adds the nine batters and a menu object for
 * the plate-appearance rule. The chat tests need no fixture, since they call static functions with
 * plain values.
 */
#include <algorithm>
#include <vector>

#include "src/data/records/ScoreRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

// The away deck: batters 1 to 9, bench fielders 10 to 15, starters 16 to 20, relievers 21 to 25, the closer 26.
constexpr uint64_t kFirstBench = 10;
constexpr uint64_t kFirstReliever = 21;
constexpr uint64_t kCloser = 26;

/// Both teams and a score book, the local side away.
class BenchRulesTest : public TeamTest {
protected:
    BenchRulesTest() {
        SetupMatch(MakeDeck(1), MakeDeck(100));
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<InGameManager>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        m_Team = m_Data->GetTeamInfo(HomeAway::AWAY);
    }

    // Keeps the order in which the menu lists its candidates, so the expected lists check the
    // order as well as the members. Null entries are skipped and leave no trace in the result.
    std::vector<uint64_t> Offered(bool pitcherChange) const {
        std::vector<uint64_t> ids;
        for (const auto& player :
             UIMiniBenchMenu::CollectCandidates(*m_Team, pitcherChange, m_Book.Get(), HomeAway::AWAY)) {
            if (player) ids.push_back(player->Id());
        }
        return ids;
    }

    // Sets the used flag on the player's statistics, creating them if he has none yet. A failed
    // assertion in here leaves this helper only; the calling test goes on.
    void MarkUsed(uint64_t id) const {
        const std::shared_ptr<PlayerInfo> player = m_Data->GetPlayerData(id);
        ASSERT_TRUE(player);
        auto stats = player->Stats() ? player->Stats() : std::make_shared<PlayerStats>();
        stats->SetIsUsed(true);
        player->SetStats(stats);
    }

    Ref<InGameScoreManager> m_Book;
    std::shared_ptr<TeamInfo> m_Team;
};

// One row of the rule table. The changes and the used marks are applied before the candidates are
// collected.
struct RuleCase {
    const char* name;
    // True asks for pitchers and false for batters. The same flag also picks the kind of change
    // recorded and the half of the inning, so the three cannot disagree.
    bool pitcherChange;
    /// Substitutions already made by the local side: in, out.
    std::vector<std::pair<uint64_t, uint64_t>> changes;
    std::vector<uint64_t> used;
    // The ids in the order the menu must offer them.
    std::vector<uint64_t> expected;
};

class BenchRuleTableTest : public BenchRulesTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(BenchRuleTableTest, OnlyPlayersWhoHaveNotPlayedMayComeIn) {
    const RuleCase& rule = GetParam();
    const OrderChangeType type = rule.pitcherChange ? OrderChangeType::Pitcher : OrderChangeType::PinchHitter;
    // The away side bats in the top half and changes its pitcher in the bottom half.
    m_Book->SetInningParamters(0, !rule.pitcherChange);
    // Only the score book learns of these changes. The team's order is not swapped, so the
    // newcomer still stands on the bench list and must be left out because of the record.
    for (const auto& [in, out] : rule.changes) {
        m_Book->AggregateOrderChangeRecord(type, in, out, std::nullopt, std::nullopt, BaseType::Home);
    }
    for (const uint64_t id : rule.used) MarkUsed(id);
    EXPECT_EQ(Offered(rule.pitcherChange), rule.expected);
}

// In RelieverWhoHasPitchedCannotComeBack the change {21, 16} rules out 21 and the used mark rules
// out 22, which leaves 23 to 26. In ReplacedPitcherIsNoCandidate both ends of the change drop out,
// 21 as the one who came in and 26 as the one who went out. The names become part of the test
// names, so they must be unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, BenchRuleTableTest,
    ::testing::Values(RuleCase{"FreshBench", false, {}, {}, {10, 11, 12, 13, 14, 15}},
                      RuleCase{"RelieversThenCloser", true, {}, {}, {21, 22, 23, 24, 25, 26}},
                      RuleCase{"PinchHitterWhoCameInIsNotOfferedAgain", false, {{11, 4}}, {}, {10, 12, 13, 14, 15}},
                      RuleCase{"PlayerWhoHasPlayed", false, {}, {13}, {10, 11, 12, 14, 15}},
                      RuleCase{"RelieverWhoHasPitchedCannotComeBack", true, {{21, 16}}, {22}, {23, 24, 25, 26}},
                      RuleCase{
                          "ReplacedPitcherIsNoCandidate", true, {{kFirstReliever, kCloser}}, {}, {22, 23, 24, 25}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(BenchRulesTest, AStarterWhoWentOutNeverReturnsEvenFromTheBenchList) {
    // The starter in batting slot 4 was replaced and now stands on the bench list in the newcomer's place.
    const TeamInfo::OrderPtr main = m_Team->GetOrderFromPlayerId(4);
    const TeamInfo::OrderPtr bench = m_Team->GetOrderFromPlayerId(kFirstBench);
    ASSERT_TRUE(main && bench);
    // After the swap the bench list holds 4 in the place of 10, so a filter that looked at the
    // list alone would offer the replaced starter again. The record made next is what tells the
    // two apart.
    m_Team->SwapMainAndBench(main, bench);
    m_Book->AggregateOrderChangeRecord(OrderChangeType::PinchHitter, kFirstBench, 4, std::nullopt, 4, BaseType::Home);
    const std::vector<uint64_t> offered = Offered(false);
    EXPECT_EQ(std::ranges::count(offered, 4), 0);
    EXPECT_EQ(std::ranges::count(offered, kFirstBench), 0);
    // Of 4 and 11 to 15 on the bench list, dropping 4 leaves five. The size check catches a filter
    // that removes too many.
    EXPECT_EQ(offered.size(), 5U);
}

/// The away side's nine batters on the character manager, any of them at the plate, and a bare menu.
class BenchBatterRuleTest : public BenchRulesTest {
protected:
    BenchBatterRuleTest() {
        m_Characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Characters->CreateBuilder(true);
        AddNineBatters(*m_Characters, m_Team);
        m_Menu = SceneObject::Create("Bench")->AddComponent<UIMiniBenchMenu>();
    }

    Ref<InGameCharacterManager> m_Characters;
    Ref<UIMiniBenchMenu> m_Menu;
};

TEST_F(BenchBatterRuleTest, ADesignatedHitterMayBeReplacedOnlyAfterHisFirstPlateAppearance) {
    // Nobody at the plate: nothing forbids the change.
    EXPECT_TRUE(m_Menu->IsChangeEnableBatting());
    // The fourth batter is the designated hitter (id 4); the first one is not.
    m_Characters->SpawnBatter(0, BatterControllerType::Basic, true);
    EXPECT_TRUE(m_Menu->IsChangeEnableBatting());
    // Batting slots count from 0, so slot 3 is the batter with id 4.
    m_Characters->SpawnBatter(3, BatterControllerType::Basic, true);
    EXPECT_FALSE(m_Menu->IsChangeEnableBatting());
    // The id is the one field filled in. Adding this record to the away side is enough to count as
    // his plate appearance and lift the ban.
    BattingRecord record;
    record.PlayerId = 4;
    m_Book->AddBattingRecord(HomeAway::AWAY, record);
    EXPECT_TRUE(m_Menu->IsChangeEnableBatting());
}

TEST(BenchChatTest, ThePhraseGroupFollowsTheStateTheSideAndTheScore) {
    struct Case {
        const char* state;
        bool fielding;
        // Signed: the rows use positive, negative and zero leads.
        int lead;
        int type;
    };
    // The three GameSet rows give 7 for a lead of 1, 8 for -2 and 9 for a draw. In the BattingFly
    // rows the lead stays 0 and the side decides: 2 when batting, 3 when fielding.
    const Case cases[] = {
        {"GameSet", false, 1, 7}, {"GameSet", true, -2, 8},     {"GameSet", false, 0, 9},   {"Change", true, 0, 6},
        {"Change", false, 3, 4},  {"BattingFly", false, 0, 2},  {"BattingFly", true, 0, 3}, {"PitchingFly", true, 5, 3},
        {"Pitching", true, 0, 1}, {"BatterNext", false, -1, 0},
    };
    for (const Case& c : cases) {
        // The loop carries on after a mismatch, so the trace names the state of the row that
        // failed.
        SCOPED_TRACE(c.state);
        EXPECT_EQ(UIMiniBenchMenu::ChatTypeFor(c.state, c.fielding, c.lead), c.type);
    }
}

TEST(BenchChatTest, APhraseMayNameItsBalloonAfterAComma) {
    // The comma and the name after it are cut off, so they never show in the balloon.
    EXPECT_EQ(UIMiniBenchMenu::PhraseOfText("入れー！,Explosion"), "入れー！");
    EXPECT_EQ(UIMiniBenchMenu::BalloonTypeOfText("入れー！,Explosion"), BalloonType::Explosion);
    EXPECT_EQ(UIMiniBenchMenu::BalloonTypeOfText("うーん…,Cloud"), BalloonType::Cloud);
    // Both a text without a comma and a name that is no known balloon fall back to Normal, here
    // and in the next check.
    EXPECT_EQ(UIMiniBenchMenu::BalloonTypeOfText("よろしく！"), BalloonType::Normal);
    EXPECT_EQ(UIMiniBenchMenu::BalloonTypeOfText("よろしく！,Sparkle"), BalloonType::Normal);
    // A text without a comma comes back whole.
    EXPECT_EQ(UIMiniBenchMenu::PhraseOfText("INGAME_CHAT_BATTER_9"), "INGAME_CHAT_BATTER_9");
}

}  // namespace
}  // namespace Korvex::Testing
