/*
 * Checks the tables that the server reads from its master file, and the decks, opponents, users
 * and downloads that it builds from them. No server runs here: the cases share one MasterData,
 * which is read from a temporary folder on first use and not changed afterwards. ExpectLegalDeck
 * gathers the rules of a playable deck, and the other cases look at the rows themselves. The last
 * case writes damaged files of its own to see them refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/assets/PackedContent.h"
#include "engine/reflect/Encoding.h"
#include "server/MasterData.h"
#include "server/handlers/matches/PvpRules.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Server {
namespace {

using Baseball::Position;
using Baseball::Team;

class MasterDataTest : public Testing::EngineTest {
protected:
    /// Read once: the tables do not change while the tests run.
    static const MasterData& Master() {
        // A local static is built on the first call and kept until the process ends, so the cases
        // that follow pay nothing for it. It is const because they all share it.
        static const MasterData master = ReadTheBuildsTables();
        return master;
    }

private:
    /// The server reads its tables once, at start, so the folder can go at once.
    static MasterData ReadTheBuildsTables() {
        // The process id keeps the folders of test processes that run side by side apart.
        const auto folder = std::filesystem::temp_directory_path() / ("korvex-master-test-" + std::to_string(getpid()));
        Testing::WriteMasterFile(folder);
        MasterData master(folder);
        std::filesystem::remove_all(folder);
        return master;
    }
};

/// Every rule that a club's deck must keep for a match to start from it.
void ExpectLegalDeck(const CardList& deck, Team team) {
    // The totals at the end assume a full deck, so a deck of another size is not looked at
    // further. The ASSERT leaves this function only, and the caller continues.
    ASSERT_EQ(deck.size(), 25U);
    std::set<Position> positions;
    std::set<int> lineup;
    int designatedHitters = 0, starters = 0, relievers = 0, closers = 0, leaders = 0;
    for (const CardPtr& card : deck) {
        ASSERT_TRUE(card->c && card->p && !card->d.empty()) << card->id;
        // The card's place in the deck. The checks below read the first entry and no other.
        const UserCharaDeckModel& entry = card->d.front();
        SCOPED_TRACE(card->c->name + " at " + Engine::EnumName(entry.position));
        EXPECT_EQ(entry.deck, Baseball::Deck::Default1);
        EXPECT_EQ(card->c->teamId, team);
        EXPECT_TRUE(positions.insert(entry.position).second) << "two cards at one position";
        EXPECT_NE(card->c->bundle, 0);
        EXPECT_GT(card->p->stamina, 0);
        for (const UserCharaSkillModel& skill : card->s) {
            EXPECT_FALSE(skill.enhanceValues.empty()) << skill.name;
            // Values and types are parallel lists, the value at one index belonging to the type at
            // the same index, so their lengths must agree.
            EXPECT_EQ(skill.enhanceValues.size(), skill.enhanceTypes.size()) << skill.name;
        }
        // Only the cards in the batting order have a lineup number. They stand at a fielder's
        // position or bat as the designated hitter, and either way need fielding parameters.
        if (entry.lineup) {
            EXPECT_TRUE(lineup.insert(*entry.lineup).second) << "two cards at one place in the order";
            EXPECT_TRUE(InGameExtension::IsFielder(entry.position) || entry.position == Position::DH);
            EXPECT_FALSE(card->p->fielders.empty());
        }
        // A comparison adds 1 when it is true and 0 otherwise, which is how this loop keeps its
        // counts.
        designatedHitters += entry.position == Position::DH;
        leaders += card->leader;
        if (InGameExtension::IsStarter(entry.position)) {
            EXPECT_FALSE(entry.lineup);
            // Counts the cards marked to start this match, not the cards at starter positions. A
            // rotation fills several such positions, but only one of its pitchers may be marked.
            starters += card->starter;
            EXPECT_EQ(card->starter, entry.nextPitcher);
        } else {
            EXPECT_FALSE(card->starter);
        }
        if (InGameExtension::IsStarter(entry.position) || InGameExtension::IsReliever(entry.position) ||
            InGameExtension::IsCloser(entry.position)) {
            // The rank is worked out for the position that the card holds, from its own
            // parameters. DISABLE means that it cannot play there.
            EXPECT_NE(Baseball::Logic::Param::CalcRank(entry.position, card->p->fielders, card->p->pitchers),
                      Baseball::Rank::DISABLE)
                << "a pitcher in a role he cannot pitch";
            EXPECT_FALSE(card->p->breakings.empty());
            for (const auto& pitch : card->p->breakings) {
                // NUM is the end of the enum and not a pitch, so the kinds run from 1 to NUM - 1.
                EXPECT_TRUE(pitch.breaking >= 1 && pitch.breaking < static_cast<uint8_t>(PitchType::NUM))
                    << "pitch kind " << int{pitch.breaking};
                EXPECT_TRUE(pitch.level >= 1 && pitch.level <= 7) << "breaking level " << pitch.level;
            }
        } else if (entry.position != Position::DH && !InGameExtension::IsBench(entry.position)) {
            // The designated hitter and the bench are left out, since neither takes a position in
            // the field.
            EXPECT_NE(Baseball::Logic::Param::CalcRank(entry.position, card->p->fielders, card->p->pitchers),
                      Baseball::Rank::DISABLE)
                << "a fielder at a position he cannot play";
        }
        relievers += InGameExtension::IsReliever(entry.position);
        closers += InGameExtension::IsCloser(entry.position);
    }
    // Equality with the whole set asks for all nine places. Together with the check for repeats
    // above, each place has exactly one batter.
    EXPECT_EQ(lineup, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(designatedHitters, 1);
    EXPECT_EQ(starters, 1);
    EXPECT_LE(relievers, 5);
    EXPECT_LE(closers, 1);
    EXPECT_EQ(leaders, 1);
}

TEST_F(MasterDataTest, EveryClubHasALegalDeckWithCardsOfItsOwner) {
    for (int id = 1; id <= Baseball::MAX_TEAM; ++id) {
        const auto team = static_cast<Team>(id);
        SCOPED_TRACE(Engine::EnumName(team));
        const CardList mine = Master().BuildDeck(team, 7);
        ExpectLegalDeck(mine, team);

        // The next club, with the last one wrapping round to the first: with 12 clubs, 3 meets 4,
        // and 12 % 12 + 1 makes 12 meet 1. A club therefore never meets itself here.
        const auto opponent = Master().MakeOpponent(static_cast<Team>(id % Baseball::MAX_TEAM + 1));
        // 7 is the owner given to the first deck. An opponent with the same id could not be told
        // from the user.
        ASSERT_NE(opponent->id, 7U);
        const CardList theirs = Master().BuildDeck(opponent->teamId, opponent->id, 3);
        ExpectLegalDeck(theirs, opponent->teamId);
        // Spans both decks, as the cards of a match have to be distinct across the two sides.
        std::set<uint64_t> ids;
        for (const CardList* deck : {&mine, &theirs}) {
            for (const CardPtr& card : *deck) {
                EXPECT_TRUE(ids.insert(card->id).second) << "card id " << card->id << " is in both decks";
            }
        }
    }
}

TEST_F(MasterDataTest, TheRotationPicksTheStarter) {
    // Seven rounds go past the five starters, so the wrap is covered too: rotation 4 gives the
    // fifth starter, 5 % 5 = 0 gives the first again and rotation 6 the second.
    for (int rotation = 0; rotation < 7; ++rotation) {
        const CardList deck = Master().BuildDeck(Team::OWLS, 1, rotation);
        const auto starter = std::ranges::find_if(deck, [](const CardPtr& card) { return card->starter; });
        ASSERT_NE(starter, deck.end());
        EXPECT_EQ((*starter)->d.front().position,
                  static_cast<Position>(static_cast<int>(Position::STARTER_1) + rotation % 5));
    }
}

TEST_F(MasterDataTest, ANewUserStartsInTheGroupLeagueWithHisLeaderFromHisDeck) {
    const auto user = Master().MakeUser(42, "テスト", Team::HERONS);
    EXPECT_EQ(user->id, 42U);
    EXPECT_EQ(user->teamId, Team::HERONS);
    ASSERT_TRUE(user->pvp && user->badge && user->teamRecord && user->battleRecord);
    EXPECT_EQ(user->pvp->leagueMode, LeagueMode::GROUP);
    // Counts by the id of each region, so the user's region must be in the table, and once only.
    EXPECT_EQ(std::ranges::count(Master().Tables().regions, user->pvp->regionId, &RegionMasterModel::id), 1);
    EXPECT_EQ(user->lastGotPackId, "");
    ASSERT_TRUE(user->leader);
    // Built apart from the user but with the same owner id. The leader is found in it only because
    // the same club and owner give the same card ids each time.
    const CardList deck = Master().BuildDeck(Team::HERONS, 42);
    EXPECT_EQ(std::ranges::count(deck, user->leader->id, &UserCharaDataModel::id), 1);
    EXPECT_FALSE(user->IsTrialLeague());
}

TEST_F(MasterDataTest, TheUserDownloadCarriesTheTablesAndTheStaff) {
    UserResponse download;
    Master().FillUserDownload(download);
    // The pitch catalogue is indexed by id, so the kinds must come in order without gaps.
    ASSERT_EQ(download.b.size(), 28U);
    for (size_t i = 0; i < download.b.size(); ++i) {
        EXPECT_EQ(download.b[i].id, static_cast<int>(i + 1));
        EXPECT_EQ(download.bp[i].breakingBallId, static_cast<int>(i + 1));
        EXPECT_FALSE(download.b[i].name.empty());
        EXPECT_GT(download.b[i].speedCoefficientMax, 0.0F);
    }
    std::set<int> configIds;
    for (const ConfigModel& row : download.c) {
        EXPECT_FALSE(row.p.empty()) << row.i;
        configIds.insert(row.i);
    }
    // These rows must be there; others may be as well.
    for (const int id : {141, 179, 180, 181, 182, 183, 184, 185, 186, 187, 302, 321, 378}) {
        EXPECT_TRUE(configIds.contains(id)) << id;
    }
    EXPECT_EQ(download.tm.size(), 12U);
    EXPECT_EQ(download.s.size(), 22U);
    EXPECT_EQ(download.r.size(), 50U);
    EXPECT_EQ(download.g.size(), 10U);
    EXPECT_GE(download.coachers.size(), 2U);
    // Managers are gathered by club, so the check is that all 12 clubs have one, however many rows
    // the list has.
    std::set<Team> managed;
    for (const CardPtr& manager : download.managerList) {
        EXPECT_EQ(manager->c->category, CharaModel::CharaCategory::MANAGER);
        managed.insert(manager->c->teamId);
    }
    EXPECT_EQ(managed.size(), 12U);
    ASSERT_TRUE(download.aiData && download.cParams);
}

TEST_F(MasterDataTest, AStartersRestFitsTheLongestRestThatTheGameCountsDown) {
    // The game clamps the rest left to the longest rest, so a shorter longest rest shows a resting starter with no
    // time left until his rest ends. The rosters' pitchers have the main position PITCHER, whose longest rest is r.
    UserResponse download;
    Master().FillUserDownload(download);
    ASSERT_TRUE(download.cParams && download.cParams->maxGameIntervals);
    // The rule is kept in hours and the download in seconds: a rest of 2 hours would be 7200.
    const int rest = PvpRuleOf(Master()).restHours * 3600;
    EXPECT_GT(rest, 0);
    EXPECT_EQ(download.cParams->maxGameIntervals->s, rest);
    EXPECT_EQ(download.cParams->maxGameIntervals->r, rest);
}

/// The computer players find their rows by composed ids, and a missing row silently weighs nothing.
TEST_F(MasterDataTest, TheComputersTablesHaveARowForEverySituation) {
    const MasterCatalog& tables = Master().Tables();
    // Proves that the ids are exactly 1 to count. If 36 rows have 36 different ids, the smallest
    // being 1 and the largest 36, there is no room for a gap.
    const auto expectIds = [](const auto& rows, uint16_t count, const char* table) {
        std::set<uint16_t> ids;
        for (const auto& row : rows) {
            ids.insert(row.id);
        }
        EXPECT_EQ(ids.size(), rows.size()) << table << " has two rows of one id";
        EXPECT_EQ(ids.size(), count) << table;
        EXPECT_EQ(*ids.begin(), 1) << table;
        EXPECT_EQ(*ids.rbegin(), count) << table;
    };
    expectIds(tables.categoryData, 80, "categoryData");
    expectIds(tables.courseData, 96, "courseData");
    expectIds(tables.swingData, 72, "swingData");
    expectIds(tables.whiffData, 72, "whiffData");
    expectIds(tables.battingData, 36, "battingData");
    // The nine courses are shares of 100, so a weight changed in one column has to be made up for
    // in another.
    for (const CourseDataModel& row : tables.courseData) {
        EXPECT_EQ(row.rightHigh + row.right + row.rightLow + row.high + row.center + row.low + row.leftHigh + row.left +
                      row.leftLow,
                  100)
            << row.id;
    }
    // Shares of 100 here too: three directions, each with grounders, liners and flies.
    for (const BattingDataModel& row : tables.battingData) {
        EXPECT_EQ(row.leftGrounder + row.leftLiner + row.leftFly + row.centerGrounder + row.centerLiner +
                      row.centerFly + row.rightGrounder + row.rightLiner + row.rightFly,
                  100)
            << row.id;
    }
    for (const SwingDataModel& row : tables.swingData) {
        EXPECT_EQ(row.courses.size(), 52U) << row.id;
    }
    for (const WhiffDataModel& row : tables.whiffData) {
        EXPECT_EQ(row.courses.size(), 52U) << row.id;
    }
}

TEST_F(MasterDataTest, TheRostersSpreadHandsAbilitiesAndPitches) {
    const Engine::Value tables = Testing::ReadMasterTables();
    std::set<CharaModel::CharaCategory> categories;
    int players = 0, leftPitchers = 0, switchHitters = 0;
    std::set<int> pitchKinds;
    std::set<std::string> names;
    MasterCatalog catalog;
    // Read straight into the catalogue, so that the rows are seen as they stand in the file,
    // without the step through MasterData.
    ASSERT_TRUE(Engine::FromValue(tables, catalog));
    for (const MasterCatalog::CardRow& row : catalog.cards) {
        // Comes before the category is looked at, so a name may not be shared between a player and
        // a manager or a material either.
        EXPECT_TRUE(names.insert(row.chara.name).second) << "two cards named " << row.chara.name;
        if (row.chara.category != CharaModel::CharaCategory::PLAYER) {
            continue;
        }
        ++players;
        // The throwing hand counts only for cards that have pitching parameters; a left-handed
        // fielder is passed over.
        leftPitchers += !row.params.pitchers.empty() && row.chara.pitchingHand == Baseball::Hand::LEFT;
        switchHitters += row.chara.battingHand == Baseball::Hand::BOTH;
        for (const auto& pitch : row.params.breakings) {
            pitchKinds.insert(pitch.breaking);
        }
    }
    // An average of at least 28 players for each of 12 clubs, 336 in all. A deck needs 25.
    EXPECT_GE(players, 12 * 28);
    EXPECT_GT(leftPitchers, 24);
    EXPECT_GT(switchHitters, 12);
    EXPECT_GT(pitchKinds.size(), 15U);
    EXPECT_EQ(std::ranges::count(catalog.cards, CharaModel::CharaCategory::EVOLVE_MATERIAL,
                                 [](const auto& row) { return row.chara.category; }),
              8);
}

TEST_F(MasterDataTest, AMissingOrDamagedMasterFileIsRefusedWithItsName) {
    const auto folder = TempDirectory() / "content";
    // The folder does not exist yet, which makes this the case of the missing file.
    EXPECT_THROW(MasterData{folder}, std::runtime_error);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Engine::PackedContent::kMasterFile) << "\xc1 not a table";
    // EXPECT_THROW would not show the message, and the message is the point here: it has to name
    // the file, so that whoever starts the server knows what to replace. FAIL is reached only if
    // the constructor returns.
    try {
        MasterData master(folder);
        FAIL() << "a damaged file was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("master.msgpack"), std::string::npos) << error.what();
    }
    // The first row has a club name that the enum does not know. The second has a valid id beside
    // a misspelt key, so a key that no field claims must be refused and not skipped.
    for (const Engine::Value& team :
         {Engine::Value::Map({{"id", "NO_SUCH_CLUB"}}), Engine::Value::Map({{"id", 1}, {"nmae", "綴り違い"}})}) {
        SCOPED_TRACE(Engine::EncodeJson(team));
        // Read afresh in each round, so that the second one starts from good tables.
        Engine::Value tables = Testing::ReadMasterTables();
        Engine::Value teams = tables["teams"];
        teams.Items().front() = team;  // the other clubs stay, so only the damaged row can refuse the file
        tables.Set("teams", teams);
        Testing::WriteMasterFile(folder, tables);
        EXPECT_THROW(MasterData{folder}, std::runtime_error);
    }
}

}  // namespace
}  // namespace Korvex::Server
