/*
 * Checks the career rules as plain functions, then the career calls of a running server, from
 * starting with a ticket to the end report. The rules tests feed fixed clubs and records to
 * CareerRules and compare exact results. The server tests prepare an account, send requests
 * through a fixture and read the state back with fresh calls, so they see what the server kept
 * rather than what one answer claimed. Tests that need a state no request can produce stop the
 * server, edit its database with Alter and start it again; the edit must fall between those two
 * steps.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/assets/PackedContent.h"
#include "server/handlers/modes/CareerRules.h"
#include "server/state/StateDatabase.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/menu/UICareerMenuPlayerSelect.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Career::ScheduleType;
using Network::ErrorCode;

/// The step of the schema that puts each running career's player into its career deck.
constexpr int kCareerDeckMigration = 971;

// Whole calendars are compared, so moving a day fails as surely as adding one. CareerHandlersTest
// reads the same Schedule to know what kind of day each play must give.
TEST(CareerRulesTest, TheCalendarHasSixDaysWithTrainingFirstAndADigestLastAndASecondDigestAboveEasy) {
    using enum ScheduleType;
    EXPECT_EQ(CareerRules::Schedule(Career::Difficulty::Easy),
              (std::vector{Training, PennantGame, PennantGame, PennantGame, PennantGame, DigestGame}));
    for (const Career::Difficulty mode : {Career::Difficulty::Normal, Career::Difficulty::Hard}) {
        const auto days = CareerRules::Schedule(mode);
        EXPECT_EQ(days, (std::vector{Training, PennantGame, PennantGame, DigestGame, PennantGame, DigestGame}));
        // ManualGameNum must agree with the digests in the calendar, here two for both modes. A
        // change to one without the other fails at this line.
        EXPECT_EQ(std::ranges::count(days, DigestGame), CareerRules::ManualGameNum(mode));
    }
}

TEST(CareerRulesTest, ASimulatedGameRepeatsFromItsSeedAndItsRecordsAgreeWithTheLineScore) {
    // Card 14 stands fourth in the lineup, which is why his records must carry Lineup 4 below:
    // batting slots count from 1. The other club has no lineup and pitcher 0, so the simulation
    // must also cope with a side that has no cards named.
    CareerRules::Club own{.ability = 20, .lineup = {11, 12, 13, 14, 15, 16, 17, 18, 19}, .pitcherId = 10};
    CareerRules::Club other{.ability = 10, .lineup = {}, .pitcherId = 0};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Odd seeds put the club on the road and even seeds at home, so the 40 seeds give 20 games
        // of each.
        const bool home = seed % 2 == 0;
        const auto game = CareerRules::Simulate(seed, 3, home, own, other, 14);
        const auto again = CareerRules::Simulate(seed, 3, home, own, other, 14);
        // The second call has the same arguments, so any hidden random source or state kept
        // between calls would show up as a different line score.
        EXPECT_EQ(game.overview.scoreList, again.overview.scoreList);
        ASSERT_EQ(game.overview.scoreList.size(), 2U);
        EXPECT_EQ(game.overview.scoreList[0].size(), 9U);
        // Index 0 is the visiting side and always has nine innings; index 1 is the home side,
        // which has eight when it does not bat in the ninth.
        const size_t homeInnings = game.overview.scoreList[1].size();
        EXPECT_TRUE(homeInnings == 9 || homeInnings == 8);
        // A missing last half means the home side had already won.
        if (homeInnings == 8) EXPECT_EQ(game.overview.WinSide(), HomeAway::HOME);

        for (int side = 0; side < 2; ++side) {
            // The at-bat lists use the same side order as scoreList: 0 for the visitors, 1 for the
            // home side.
            const auto& atBats = side == 0 ? game.visitorAtBats : game.homeAtBats;
            int runs = 0;
            // The runs are added up from single at-bats and must equal the sum of the innings, so
            // no run may appear in the line score without a record behind it.
            for (const BattingData& record : atBats) runs += record.AddedScore();
            EXPECT_EQ(runs,
                      std::accumulate(game.overview.scoreList[side].begin(), game.overview.scoreList[side].end(), 0));
        }
        // The overview keeps only the at-bats of the card passed as the last argument, not those
        // of the whole club.
        const auto& mine = game.overview.battingDataList;
        // Three is the least a fourth batter can have. Even eight innings need 24 outs and so at
        // least 24 batters, and the fourth slot comes up as batters 4, 13 and 22.
        EXPECT_GE(mine.size(), 3U);
        for (size_t i = 0; i < mine.size(); ++i) {
            EXPECT_EQ(mine[i].BatterId, 14U);
            EXPECT_EQ(mine[i].Lineup, 4);
            // Innings in the records count from 0, so the ninth is 8.
            EXPECT_GE(mine[i].Inning, 0);
            EXPECT_LE(mine[i].Inning, 8);
            EXPECT_GE(mine[i].HitRate, 9.0f);
            EXPECT_LE(mine[i].HitRate, 51.0f);
            // The numbers must rise but need not be consecutive, since his team-mates bat between
            // his turns.
            if (i > 0) EXPECT_GT(mine[i].BattingId, mine[i - 1].BattingId);
        }
    }
    // Each day of a career has its own game.
    int differing = 0;
    // Compares days 2 and 3, 3 and 4, 4 and 5, 5 and 6 under one seed.
    for (int day = 2; day <= 5; ++day) {
        differing += CareerRules::Simulate(7, day, true, own, other, 14).overview.scoreList !=
                     CareerRules::Simulate(7, day + 1, true, own, other, 14).overview.scoreList;
    }
    // One differing pair is enough, because two separate games can end with the same line score by
    // chance.
    EXPECT_GT(differing, 0);
}

TEST(CareerRulesTest, TheTallyCountsHitsWalksAndSacrificesAsTheScorerDoes) {
    // Builds a record of batter 5 that brings home the given number of runners. Only the count of
    // runner ids matters to the tally, so they all share the id 9.
    auto at = [](BattingResultType type, int home) {
        BattingData record;
        record.BatterId = 5;
        record.BattingResultType = type;
        record.HomeinRunnerIds.assign(static_cast<size_t>(home), 9);
        return record;
    };
    // Seven records, of which the walk and the sacrifice fly are no at-bats, leaving 5. The hits
    // are the single, the home run and the double, worth 1 + 4 + 2 = 7 bases. Runs batted in are 1
    // + 2 + 1 + 1 = 5: the run that scores on the error is not credited.
    std::vector<BattingData> records{at(BattingResultType::LeftHit, 1),    at(BattingResultType::CenterHomeRun, 2),
                                     at(BattingResultType::FourBall, 1),   at(BattingResultType::CenterSacrificeFly, 1),
                                     at(BattingResultType::ShortError, 1), at(BattingResultType::StruckOutSwinging, 0),
                                     at(BattingResultType::RightDouble, 0)};
    records.push_back(records.front());
    // The copied single belongs to batter 6 and must be passed over. Were it counted, the tally
    // would show 6 at-bats, 4 hits and 6 runs batted in.
    records.back().BatterId = 6;  // someone else's
    CareerRules::Tally tally;
    CareerRules::Count(records, 5, tally);
    EXPECT_EQ(tally.atBats, 5);
    EXPECT_EQ(tally.hits, 3);
    EXPECT_EQ(tally.homeRuns, 1);
    EXPECT_EQ(tally.rbi, 5);
    EXPECT_EQ(tally.walks, 1);
    EXPECT_EQ(tally.totalBases, 7);
    // On-base part: 3 hits and 1 walk over 5 at-bats and 1 walk, 4/6; the sacrifice fly is not in
    // the divisor. Slugging part: 7 bases over 5 at-bats. Together about 2.07.
    EXPECT_FLOAT_EQ(CareerRules::Ops(tally), 4.0f / 6.0f + 7.0f / 5.0f);
    // With no at-bats both divisors are zero, and the result must be 0 rather than a NaN.
    EXPECT_EQ(CareerRules::Ops({}), 0.0f);
}

// The order of the keys is part of the check, with the role's own figures first and the total
// last. Rank 1 is the best: the strong batter, with 9 hits in 20 at-bats and five wins, gets it
// for every key, while an empty record's total is 5.
TEST(CareerRulesTest, RanksCoverTheReportsKeysForTheRoleAndATotal) {
    CharaResultModel strong;
    strong.atBats = 20;
    strong.hits = 9;
    strong.homeRuns = 3;
    strong.rbi = 9;
    strong.ops = 1.2f;
    strong.teamResult.assign(5, BattleResult::Win);
    strong.coach = 90;
    const auto ranks = CareerRules::Ranks(strong, Career::CareerPosition::Batter);
    std::vector<std::string> keys;
    for (const auto& rank : ranks) keys.push_back(rank.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"battingAverage", "homeRuns", "rbi", "hits", "ops", "teamResult", "coach",
                                              "total"}));
    for (const auto& rank : ranks) EXPECT_EQ(rank.rank, 1) << rank.key;

    const CharaResultModel empty;
    // The three pitching roles differ in their first key only as far as this checks; "era" comes
    // second for each and the list has eight entries, as a batter's does.
    for (const auto& [position, first] :
         {std::pair{Career::CareerPosition::Starter, "win"}, std::pair{Career::CareerPosition::Reliever, "hold"},
          std::pair{Career::CareerPosition::Closer, "save"}}) {
        const auto pitcher = CareerRules::Ranks(empty, position);
        ASSERT_EQ(pitcher.size(), 8U);
        EXPECT_EQ(pitcher[0].key, first);
        EXPECT_EQ(pitcher[1].key, "era");
        EXPECT_EQ(pitcher.back().key, "total");
        EXPECT_EQ(pitcher.back().rank, 5);
    }
}

// Fixture for the tests that talk to a server. Unlike the rules tests, these go through packed
// messages, a login and the state database.
class CareerHandlersTest : public Testing::ServerTest {
protected:
    CareerHandlersTest() {
        // The content is put in place in the constructor, before a test body prepares its account.
        // copy_file without options fails when the target exists, so the content directory must
        // not hold this file yet.
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    // Calls an entry point whose request has no fields. The reply type alone names the address,
    // through its EntryPoint, and an empty Api is packed as the body. A failed call or unpacking
    // marks the test as failed but still returns a reply, so callers check Error or the data they
    // need.
    template <class Reply>
    Reply Bodyless(const LocalServer::Login& login) {
        Reply reply{};
        const auto message = Call(Reply::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), login);
        EXPECT_TRUE(message.has_value());
        if (message) EXPECT_TRUE(Network::Message::Unpack(*message, reply));
        return reply;
    }
    // Asks the server for the user again on each call, so values read before and after a step can
    // be compared.
    std::shared_ptr<UserModel> User(const LocalServer::Login& login) {
        return Send(GoldShowCurrentRequest{}, login).user;
    }
    uint64_t AnyCard(const LocalServer::Login& login) {
        const auto status = Bodyless<CareerStatusResponse>(login);
        EXPECT_FALSE(status.deck.empty());
        // front() on an empty deck would be undefined, so an empty one gives 0 after the failure
        // above is recorded.
        return status.deck.empty() ? 0 : status.deck.front()->id;
    }
};

TEST_F(CareerHandlersTest, TheStatusGivesEachDifficultysLevelLimitAndRecommendedStrength) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const auto status = Bodyless<CareerStatusResponse>(login);
    ASSERT_EQ(status.Error, ErrorCode::NO_ERROR);
    // Easy, Normal and Hard, each asking more than the one before.
    for (const std::vector<int>* list : {&status.levelCap, &status.criterionSoulList}) {
        ASSERT_EQ(list->size(), 3U);
        EXPECT_GT(list->front(), 0);
        // With less_equal as the order, is_sorted also rejects equal neighbours: for 5, 5 the
        // second compares as before the first. The default less would let them pass.
        EXPECT_TRUE(std::ranges::is_sorted(*list, std::less_equal<>())) << "strictly rising";
    }
    // A limit is a card level: the user's cards start far below it.
    EXPECT_GT(status.levelCap.front(), status.deck.front()->level);
    // The career menu counts each difficulty's tickets among the items by the id that the server spends.
    ASSERT_EQ(status.careerTicketList.size(), 3U);
    for (const CareerTicketModel& ticket : status.careerTicketList) {
        // The client works out a ticket's item id from its difficulty, while the server sends the
        // id itself. If they drifted apart, the menu would count the wrong item.
        EXPECT_EQ(CareerHelper::DifficurtyToItemId(ticket.ticketType), ticket.id) << EnumName(ticket.ticketType);
    }
}

TEST_F(CareerHandlersTest, ACareerSpendsATicketPlaysSixDaysInOrderAndGrowsItsCardAtTheEnd) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const uint64_t card = AnyCard(login);
    EXPECT_FALSE(Bodyless<CareerStatusResponse>(login).data) << "no slot yet";
    // One count of finished careers per difficulty, in the order Easy, Normal, Hard.
    EXPECT_EQ(User(login)->careerPlayCountList, (std::vector<int>{0, 0, 0}));

    const auto normal = Send(CareerStartRequest{.id = card, .mode = Career::Difficulty::Normal}, login);
    EXPECT_EQ(normal.Error, ErrorCode::CAREER_DISABLE) << "Normal opens after an Easy career";
    const auto start = Send(CareerStartRequest{.id = card, .mode = Career::Difficulty::Easy}, login);
    ASSERT_EQ(start.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(start.data && start.userItem);
    // Item 101 is the Easy ticket. The prepared account holds three, so two are left after this
    // start.
    EXPECT_EQ(start.userItem->id, 101);
    EXPECT_EQ(start.userItem->value, 2);
    EXPECT_EQ(start.data->scheduleId, 0);
    EXPECT_EQ(start.data->scheduleList.size(), 6U);
    // The same card and mode while the career has not moved on count as a repeat: the running
    // career is returned and the ticket count stays at 2.
    const auto again = Send(CareerStartRequest{.id = card, .mode = Career::Difficulty::Easy}, login);
    ASSERT_EQ(again.Error, ErrorCode::NO_ERROR) << "the same start again, after a lost answer, is the first";
    EXPECT_EQ(again.userItem->value, 2) << "one ticket spent";
    const CareerStatusResponse status = Bodyless<CareerStatusResponse>(login);
    const auto other = std::ranges::find_if(status.deck, [&](const CardPtr& owned) { return owned->id != card; });
    ASSERT_NE(other, status.deck.end());
    // Another card is a new career rather than a repeat, and the one slot is taken.
    EXPECT_EQ(Send(CareerStartRequest{.id = (*other)->id, .mode = Career::Difficulty::Easy}, login).Error,
              ErrorCode::CAREER_NO_MORE_SAVE_SLOT);
    // A running career that is not finished answers CAREER_NO_PLAYING here; an empty slot answers
    // CAREER_NO_DATA, as the last line of this test shows for a play.
    EXPECT_EQ(Bodyless<CareerEndCareerResponse>(login).Error, ErrorCode::CAREER_NO_PLAYING) << "not over yet";

    int games = 0;
    for (int day = 1; day <= 6; ++day) {
        // The call names no day: the server moves on by one each time, so the loop's own count
        // must match scheduleId.
        const auto play = Bodyless<CareerPlayResponse>(login);
        ASSERT_EQ(play.Error, ErrorCode::NO_ERROR);
        EXPECT_EQ(play.scheduleId, day);
        EXPECT_FALSE(play.isCareerEnd);
        ASSERT_TRUE(play.result);
        // scheduleId counts from 1 and the calendar's vector from 0, so day 1 is entry 0.
        EXPECT_EQ(play.type, CareerRules::Schedule(Career::Difficulty::Easy)[static_cast<size_t>(day - 1)]);
        if (play.type == ScheduleType::Training) {
            EXPECT_NE(play.trainingStageId, 0);
            // The condition reported here is read back after the restart on day 3, which shows
            // that it was stored with the slot.
            EXPECT_EQ(Send(CareerEndTrainingRequest{.condition = Career::Condition::Great, .score = 10}, login).Error,
                      ErrorCode::NO_ERROR);
        } else {
            ++games;
            ASSERT_TRUE(play.careerOverview);
            EXPECT_EQ(play.careerOverview->scheduleId, day);
        }
        if (play.type == ScheduleType::DigestGame) {
            EXPECT_TRUE(play.battleResult);
            EXPECT_FALSE(play.myDeck.empty());
            // The computer's club earns its combos; each of them is earned by its own players.
            EXPECT_FALSE(play.targetCharaComboList.empty());
            for (const ApplyCharaComboModel& combo : play.targetCharaComboList) {
                for (const uint64_t id : combo.applyUserCharaIdList) {
                    EXPECT_TRUE(
                        std::ranges::any_of(play.targetDeck, [id](const CardPtr& card) { return card->id == id; }));
                }
            }
        }
        // A digest day's record is the one before its game, which the user has yet to play.
        const int counted = play.type == ScheduleType::DigestGame ? games - 1 : games;
        EXPECT_EQ(play.result->teamResult.size(), static_cast<size_t>(counted));
        if (day == 3) {
            // The slot survives a restart: the next call plays the next day.
            StopServer();
            StartServer();
            const auto status = Bodyless<CareerStatusResponse>(login);
            ASSERT_TRUE(status.data);
            EXPECT_EQ(status.data->scheduleId, 3);
            EXPECT_EQ(status.data->condition, Career::Condition::Great);
        }
    }
    // The seventh call has no day left to play. It closes the career, leaves scheduleId at 6 and
    // settles the open digest, so the record now holds all five games.
    const auto after = Bodyless<CareerPlayResponse>(login);
    EXPECT_TRUE(after.isCareerEnd);
    EXPECT_EQ(after.scheduleId, 6);
    ASSERT_TRUE(after.result);
    EXPECT_EQ(after.result->teamResult.size(), static_cast<size_t>(games)) << "a digest game left unplayed counts";
    EXPECT_TRUE(Bodyless<CareerStatusResponse>(login).data->isCareerEnd);

    // The card and the experience must be read before the career is ended, because ending it
    // empties the slot and changes both.
    const CardPtr before = Bodyless<CareerStatusResponse>(login).data->userChara;
    const int experienceBefore = User(login)->experience;
    const auto end = Bodyless<CareerEndCareerResponse>(login);
    ASSERT_EQ(end.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(end.charaAfter && end.user && end.result);
    const int gained = end.charaAfter->level - before->level;
    EXPECT_GT(gained, 0);
    // Each level gained raises the card's abilities, as the end report's growth page shows them, and its strength.
    const UserCharaParamModel& was = *before->p;
    const UserCharaParamModel& now = *end.charaAfter->p;
    EXPECT_GT(now.soul, was.soul);
    // Pointers to members let one check run over the five abilities.
    for (const auto ability : {&UserCharaParamModel::meet, &UserCharaParamModel::power, &UserCharaParamModel::running,
                               &UserCharaParamModel::defense, &UserCharaParamModel::throwing}) {
        // An ability grows by one per level gained and stops at 100: with 3 levels, 60 becomes 63
        // and 98 becomes 100. One that starts at 0 is left unchecked.
        if (was.*ability > 0) EXPECT_EQ(now.*ability, std::min(100, was.*ability + gained));
    }
    // The career gives the user experience, which the report's last screen counts up.
    EXPECT_EQ(end.user->experience, experienceBefore + 100);
    EXPECT_EQ(end.user->careerPlayCountList, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(end.resultRank.size(), 8U);
    EXPECT_EQ(end.resultRank.back().key, "total");
    EXPECT_FALSE(Bodyless<CareerStatusResponse>(login).data) << "the slot is empty again";
    EXPECT_EQ(Bodyless<CareerPlayResponse>(login).Error, ErrorCode::CAREER_NO_DATA);
}

TEST_F(CareerHandlersTest, RetiringEmptiesTheSlotWithoutCountingAndACareerNeedsATicketAndAnOwnedCard) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const uint64_t card = AnyCard(login);
    // The refusal must come before a ticket is taken, since all three tickets are still needed by
    // the loop below.
    EXPECT_EQ(Send(CareerStartRequest{.id = 999999999999, .mode = Career::Difficulty::Easy}, login).Error,
              ErrorCode::CAREER_NO_USERCHARA);
    EXPECT_EQ(Bodyless<CareerRetireResponse>(login).Error, ErrorCode::CAREER_NO_DATA);
    // Each round spends one ticket and gives none back on retiring, and each new career starts
    // again at day 1.
    for (int ticket = 0; ticket < 3; ++ticket) {
        ASSERT_EQ(Send(CareerStartRequest{.id = card, .mode = Career::Difficulty::Easy}, login).Error,
                  ErrorCode::NO_ERROR);
        EXPECT_EQ(Bodyless<CareerPlayResponse>(login).scheduleId, 1);
        EXPECT_EQ(Bodyless<CareerRetireResponse>(login).Error, ErrorCode::NO_ERROR);
        EXPECT_FALSE(Bodyless<CareerStatusResponse>(login).data);
    }
    // The fourth start fails for want of a ticket, not of a slot, which the last retirement
    // emptied.
    EXPECT_EQ(Send(CareerStartRequest{.id = card, .mode = Career::Difficulty::Easy}, login).Error,
              ErrorCode::CAREER_TICKET_NOT_EXISTS);
    EXPECT_EQ(User(login)->careerPlayCountList, (std::vector<int>{0, 0, 0}));
}

TEST_F(CareerHandlersTest, ACareersPlayerSentToTheFarmKeepsHisCareerPlaceInTheCareersTeam) {
    // The client orders a team's cards by batting slot, or else by place: two cards under one number leave one out.
    const auto orderNumber = [](const CardPtr& card) {
        const UserCharaDeckModel& place = *card->CurrentDeck();
        // A place without a batting slot is numbered by its position plus 10, which keeps it clear
        // of slots 1 to 9: BENCH_FIELDER_1, position 21, becomes 31.
        return place.lineup.value_or(static_cast<int>(place.position) + 10);
    };
    // This account comes with a career already running, its player in the first starter's place.
    const LocalServer::Login login = Server().PrepareAccount("pitcher-career");
    const auto before = Bodyless<CareerStatusResponse>(login);
    ASSERT_TRUE(before.data && before.data->userChara);
    const uint64_t player = before.data->userChara->id;
    ASSERT_EQ(before.data->position, Baseball::Position::STARTER_1);
    const DeckListResponse decks = Bodyless<DeckListResponse>(login);
    const auto farmStarter = std::ranges::find_if(
        decks.list, [](const CardPtr& card) { return card->c->id == 10029 && !card->HasNomalCharaDeck(); });
    ASSERT_NE(farmStarter, decks.list.end());
    const auto place = std::make_shared<UserCharaDeckModel>(
        UserCharaDeckModel{.deck = Baseball::Deck::Default1, .position = Baseball::Position::STARTER_1});
    // Gives the first starter's place in the normal deck to the other pitcher, which pushes the
    // career's player out of that deck while his career goes on.
    ASSERT_EQ(
        Send(DeckModifyRequest{.d = Baseball::Deck::Default1, .ucm = {{.userCharaId = (*farmStarter)->id, .d = place}}},
             login)
            .Error,
        ErrorCode::NO_ERROR);

    const auto status = Bodyless<CareerStatusResponse>(login);
    ASSERT_TRUE(status.data);
    std::map<int, uint64_t> numbers;
    for (const CardPtr& card : status.data->deck) {
        // orderNumber dereferences the card's place, so a card without one must stop the test
        // here.
        ASSERT_TRUE(card->CurrentDeck()) << card->id;
        // emplace leaves the map unchanged when the number is taken, so the message can still name
        // the card that holds it.
        EXPECT_TRUE(numbers.emplace(orderNumber(card), card->id).second)
            << card->id << " and " << numbers[orderNumber(card)] << " under " << orderNumber(card);
    }
    const auto own = std::ranges::find(status.data->deck, player, &UserCharaDataModel::id);
    ASSERT_NE(own, status.data->deck.end());
    EXPECT_EQ((*own)->CurrentPosition(), Baseball::Position::STARTER_1) << "in his career place";
    EXPECT_EQ(std::ranges::find(status.data->deck, (*farmStarter)->id, &UserCharaDataModel::id),
              status.data->deck.end())
        << "who took his place in the deck sits out of the career's team";
    // The returning player replaces the newcomer instead of joining him, so the team keeps its 25
    // cards.
    EXPECT_EQ(status.data->deck.size(), 25U);

    // His digest game: he takes the mound for his club, from his career place.
    CareerPlayResponse play;
    // Plays on until the first digest. The limit of six days, a whole calendar, keeps a missing
    // digest from looping without end.
    for (int day = 0; day < 6 && play.type != ScheduleType::DigestGame; ++day) {
        play = Bodyless<CareerPlayResponse>(login);
        ASSERT_EQ(play.Error, ErrorCode::NO_ERROR);
    }
    ASSERT_EQ(play.type, ScheduleType::DigestGame);
    // The map still holds the numbers of the status deck, and without clearing it every card would
    // look like a duplicate.
    numbers.clear();
    for (const CardPtr& card : play.myDeck) {
        EXPECT_TRUE(numbers.emplace(orderNumber(card), card->id).second) << card->id;
        // Holds in both directions: the career's player is marked as the starter and no other card
        // is.
        EXPECT_EQ(card->starter, card->id == player) << card->id;
    }
    EXPECT_NE(std::ranges::find(play.myDeck, player, &UserCharaDataModel::id), play.myDeck.end());
}

/// A state that an older build left, written straight into the stopped server's database.
void Alter(const std::filesystem::path& stateDirectory, const std::string& sql) {
    // OPEN_READWRITE without the create flag makes a wrong path throw instead of opening a new,
    // empty database. The connection closes when the function returns, before the server is
    // started again.
    SQLite::Database database((stateDirectory / StateDatabase::kFileName).string(), SQLite::OPEN_READWRITE);
    // exec runs every statement in the string, so callers may join several with semicolons.
    database.exec(sql);
}

TEST_F(CareerHandlersTest, ARunningCareerOfAnOlderStateHasItsPlayerPutInTheCareerDeck) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const uint64_t card = AnyCard(login);
    ASSERT_EQ(Send(CareerStartRequest{.id = card, .mode = Career::Difficulty::Easy}, login).Error, ErrorCode::NO_ERROR);
    // As the state stood before careers had their deck: the player in no career place.
    StopServer();
    // Both deletions are needed. The first takes the player out of the career decks, numbered from
    // 101; the second removes the mark that the migration has run, so that the next start applies
    // it to this state.
    Alter(StateDirectory(), "DELETE FROM deck_places WHERE deck >= 101; DELETE FROM schema_migrations WHERE number = " +
                                std::to_string(kCareerDeckMigration));
    StartServer();
    const DeckListResponse decks = Bodyless<DeckListResponse>(login);
    // The career began before the rows were deleted, so the card can be listed here only if the
    // start put it back. The refused sale shows that the lock on a career's player returned with
    // it.
    EXPECT_EQ(decks.useCharaIdList, std::vector<uint64_t>{card});
    EXPECT_EQ(Send(DeckSellCheckRequest{.ucIds = {card}}, login).Error, ErrorCode::ORDER_SELL_IN_CAREER);
}

TEST_F(CareerHandlersTest, ACareerTakesThePlaceThatItsPlayerHoldsInTheDeckInPlay) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const auto status = Bodyless<CareerStatusResponse>(login);
    const auto starter = std::ranges::find_if(
        status.deck, [](const CardPtr& card) { return card->CurrentPosition() == Baseball::Position::STARTER_1; });
    ASSERT_NE(starter, status.deck.end());
    // The deck in play is a second one, where the first deck's starter sits on the bench.
    StopServer();
    const std::string id = std::to_string((*starter)->id);
    // Three statements: add deck 2 with pvp set, clear pvp on deck 1 so that only one deck is in
    // play, and seat the card at position 21 of deck 2. The card keeps its starter's place in deck
    // 1, so the two decks now disagree about him.
    Alter(StateDirectory(),
          "INSERT INTO decks (user_id, deck, name, pvp) SELECT user_id, 2, 'デッキB', 1 FROM cards "
          "WHERE id = " +
              id +
              "; UPDATE decks SET pvp = 0 WHERE deck = 1 AND user_id = (SELECT user_id FROM cards WHERE id = " + id +
              "); INSERT INTO deck_places (user_id, deck, "
              "position, card_id) SELECT user_id, 2, 21, id FROM cards WHERE id = " +
              id);
    StartServer();
    ASSERT_EQ(Send(CareerStartRequest{.id = (*starter)->id, .mode = Career::Difficulty::Easy}, login).Error,
              ErrorCode::NO_ERROR);
    const auto started = Bodyless<CareerStatusResponse>(login);
    ASSERT_TRUE(started.data);
    // Position 21, from the deck in play. STARTER_1 here would mean that the career had read the
    // first deck.
    EXPECT_EQ(started.data->position, Baseball::Position::BENCH_FIELDER_1);
}

TEST_F(CareerHandlersTest, ACareerWhosePlayerIsGoneIsOverAndLeavesTheSlotToANewOne) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const auto status = Bodyless<CareerStatusResponse>(login);
    ASSERT_GE(status.deck.size(), 2U);
    const uint64_t gone = status.deck[0]->id;
    const uint64_t next = status.deck[1]->id;
    ASSERT_EQ(Send(CareerStartRequest{.id = gone, .mode = Career::Difficulty::Easy}, login).Error, ErrorCode::NO_ERROR);
    // Seven plays: six for the days and a seventh that closes the career. It is then over but its
    // end report has not been fetched, so the slot is still in use.
    for (int day = 0; day <= 6; ++day) ASSERT_EQ(Bodyless<CareerPlayResponse>(login).Error, ErrorCode::NO_ERROR);
    // Sold while an older build let a career's player go.
    StopServer();
    Alter(StateDirectory(), "DELETE FROM cards WHERE id = " + std::to_string(gone));
    StartServer();

    EXPECT_FALSE(Bodyless<CareerStatusResponse>(login).data) << "the slot is empty";
    // A finished career would normally give its report here. Without its player it counts as no
    // career at all, hence CAREER_NO_DATA.
    EXPECT_EQ(Bodyless<CareerEndCareerResponse>(login).Error, ErrorCode::CAREER_NO_DATA);
    EXPECT_EQ(Bodyless<CareerPlayResponse>(login).Error, ErrorCode::CAREER_NO_DATA);
    // A different card can start at once, so the lost career no longer blocks the slot with
    // CAREER_NO_MORE_SAVE_SLOT.
    const auto start = Send(CareerStartRequest{.id = next, .mode = Career::Difficulty::Easy}, login);
    ASSERT_EQ(start.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(start.data && start.data->userChara);
    EXPECT_EQ(start.data->userChara->id, next);
    // The exact list also shows that nothing of the deleted card is left among the cards in use.
    EXPECT_EQ(Bodyless<DeckListResponse>(login).useCharaIdList, std::vector<uint64_t>{next});
}

}  // namespace
}  // namespace Korvex::Server
