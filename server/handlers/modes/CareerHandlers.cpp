#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/Combos.h"
#include "server/handlers/modes/CareerDigest.h"
#include "server/handlers/modes/CareerRules.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Items.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/quest/CareerMessages.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// Each user's one career slot, and how many careers he has finished on each difficulty. The player's record is
/// kept as its counts; the day's games are replayed from the slot's seed.
const Migrations::Step kCareerTables{970, "career slots and play counts", R"(
    CREATE TABLE user_careers (
        user_id INTEGER PRIMARY KEY,
        card_id INTEGER NOT NULL,
        mode INTEGER NOT NULL,
        condition INTEGER NOT NULL,
        schedule_id INTEGER NOT NULL,
        is_end INTEGER NOT NULL,
        team_id INTEGER NOT NULL,
        position INTEGER NOT NULL,
        seed INTEGER NOT NULL,
        at_bats INTEGER NOT NULL,
        hits INTEGER NOT NULL,
        home_runs INTEGER NOT NULL,
        rbi INTEGER NOT NULL,
        walks INTEGER NOT NULL,
        total_bases INTEGER NOT NULL,
        team_results TEXT NOT NULL
    );
    CREATE TABLE user_career_play_counts (
        user_id INTEGER NOT NULL,
        mode INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (user_id, mode)
    );
)"};

/// A career's player stands in the first career deck while the career runs, so that he is in use: neither sold nor
/// spent on a power-up. A career that an older build started is given that place here.
const Migrations::Step kCareerDeck{971, "career players in their career deck", R"(
    INSERT OR IGNORE INTO deck_places (user_id, deck, position, card_id, next_pitcher)
        SELECT careers.user_id, 101, careers.position, careers.card_id, 0
        FROM user_careers careers JOIN cards ON cards.id = careers.card_id AND cards.user_id = careers.user_id;
)"};

/// The career deck of the one career slot.
constexpr Baseball::Deck kCareerDeckOfSlot = Baseball::Deck::Career1;

/// The ticket that starts a career of each difficulty: Easy, Normal, Hard.
constexpr int kFirstTicket = 101;
/// The training stages that a training day draws from.
constexpr std::array kTrainingStages{2006001, 2003002, 2003003, 2007021, 2011002, 2011003};
/// Levels that a finished career adds to its card: a base and one for every two hits and every home run, times the
/// difficulty; never past the card's own top level nor the difficulty's level limit.
constexpr int kBaseGrowth = 2;
/// User experience that a finished career gives, for each step of its difficulty: 100 on Easy, 300 on Hard.
constexpr int kExperiencePerDifficulty = 100;

/// The level limit of a difficulty in the master data; none when it has no row.
std::optional<int> LevelCapOf(const CallContext& call, Career::Difficulty mode) {
    const LevelCapId id = mode == Career::Difficulty::Hard     ? LevelCapId::Career_Hard
                          : mode == Career::Difficulty::Normal ? LevelCapId::Career_Normal
                                                               : LevelCapId::Career_Easy;
    const auto& caps = call.master.Tables().levelCaps;
    const auto cap = std::ranges::find(caps, id, &LevelCapModel::levelCapId);
    return cap != caps.end() ? std::optional(cap->level) : std::nullopt;
}

struct Slot {
    uint64_t cardId = 0;
    Career::Difficulty mode{};
    Career::Condition condition{};
    int scheduleId = 0;
    bool isEnd = false;
    Baseball::Team teamId{};
    Baseball::Position position{};
    uint64_t seed = 0;
    CareerRules::Tally tally;
    /// One digit a game: the BattleResult of each of the club's games.
    std::string teamResults;
};

std::optional<Slot> ReadSlot(const CallContext& call) {
    SQLite::Statement query = Sql::Query(call.db,
                                         "SELECT card_id, mode, condition, schedule_id, is_end, team_id, position, "
                                         "seed, at_bats, hits, home_runs, rbi, walks, total_bases, team_results "
                                         "FROM user_careers WHERE user_id = ?",
                                         static_cast<int64_t>(call.account->id));
    if (!query.executeStep()) return std::nullopt;
    Slot slot;
    slot.cardId = static_cast<uint64_t>(query.getColumn(0).getInt64());
    slot.mode = static_cast<Career::Difficulty>(query.getColumn(1).getInt());
    slot.condition = static_cast<Career::Condition>(query.getColumn(2).getInt());
    slot.scheduleId = query.getColumn(3).getInt();
    slot.isEnd = query.getColumn(4).getInt() != 0;
    slot.teamId = static_cast<Baseball::Team>(query.getColumn(5).getInt());
    slot.position = static_cast<Baseball::Position>(query.getColumn(6).getInt());
    slot.seed = static_cast<uint64_t>(query.getColumn(7).getInt64());
    slot.tally = {.atBats = query.getColumn(8).getInt(),
                  .hits = query.getColumn(9).getInt(),
                  .homeRuns = query.getColumn(10).getInt(),
                  .rbi = query.getColumn(11).getInt(),
                  .walks = query.getColumn(12).getInt(),
                  .totalBases = query.getColumn(13).getInt()};
    slot.teamResults = query.getColumn(14).getString();
    return slot;
}

void WriteSlot(const CallContext& call, const Slot& slot) {
    Sql::Execute(
        call.db,
        "INSERT OR REPLACE INTO user_careers (user_id, card_id, mode, condition, schedule_id, is_end, team_id, "
        "position, seed, at_bats, hits, home_runs, rbi, walks, total_bases, team_results) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        static_cast<int64_t>(call.account->id), static_cast<int64_t>(slot.cardId), static_cast<int>(slot.mode),
        static_cast<int>(slot.condition), slot.scheduleId, slot.isEnd ? 1 : 0, static_cast<int>(slot.teamId),
        static_cast<int>(slot.position), static_cast<int64_t>(slot.seed), slot.tally.atBats, slot.tally.hits,
        slot.tally.homeRuns, slot.tally.rbi, slot.tally.walks, slot.tally.totalBases, slot.teamResults);
}

/// Empties the slot, and frees its player from the career deck.
void DeleteSlot(const CallContext& call) {
    Sql::Execute(call.db, "DELETE FROM user_careers WHERE user_id = ?", static_cast<int64_t>(call.account->id));
    Decks(call.db, call.account->id).ClearCareerDecks();
}

/// Takes the condition of the last training that the quest calls have recorded since the last career call.
void ApplyTrainings(const CallContext& call, Slot& slot) {
    const auto user = static_cast<int64_t>(call.account->id);
    SQLite::Statement query = Sql::Query(
        call.db, "SELECT condition FROM career_trainings WHERE user_id = ? ORDER BY ended_at DESC, rowid DESC LIMIT 1",
        user);
    if (!query.executeStep()) return;
    slot.condition = static_cast<Career::Condition>(std::clamp(query.getColumn(0).getInt(),
                                                               static_cast<int>(Career::Condition::Worst),
                                                               static_cast<int>(Career::Condition::Best)));
    query.reset();
    Sql::Execute(call.db, "DELETE FROM career_trainings WHERE user_id = ?", user);
    WriteSlot(call, slot);
}

/// The caller's slot, with his latest training taken in. A career whose player the user no longer owns (an older
/// build let him be sold or spent) cannot go on: it is over, and its slot is empty again.
std::optional<Slot> CurrentSlot(const CallContext& call) {
    std::optional<Slot> slot = ReadSlot(call);
    if (slot && !Cards(call.db, call.account->id).Find(slot->cardId)) {
        DeleteSlot(call);
        return std::nullopt;
    }
    if (slot) ApplyTrainings(call, *slot);
    return slot;
}

Slot SlotOrRefuse(const CallContext& call) {
    std::optional<Slot> slot = CurrentSlot(call);
    if (!slot) throw Refusal{ErrorCode::CAREER_NO_DATA};
    return *slot;
}

std::vector<int> PlayCounts(const CallContext& call, uint32_t userId) {
    std::vector<int> counts(3, 0);
    SQLite::Statement query =
        Sql::Query(call.db, "SELECT mode, count FROM user_career_play_counts WHERE user_id = ?", int64_t{userId});
    while (query.executeStep()) {
        const int mode = query.getColumn(0).getInt();
        if (mode >= 1 && mode <= 3) counts[static_cast<size_t>(mode - 1)] = query.getColumn(1).getInt();
    }
    return counts;
}

std::shared_ptr<CharaResultModel> ResultOf(const Slot& slot) {
    auto result = std::make_shared<CharaResultModel>();
    result->atBats = slot.tally.atBats;
    result->hits = slot.tally.hits;
    result->homeRuns = slot.tally.homeRuns;
    result->rbi = slot.tally.rbi;
    result->ops = CareerRules::Ops(slot.tally);
    for (const char digit : slot.teamResults) result->teamResult.push_back(static_cast<BattleResult>(digit - '0'));
    // No pitching is simulated: a career pitcher's innings stay empty.
    result->inningText = "0";
    result->era = -1.0f;
    return result;
}

CardPtr CardOf(const CallContext& call, uint64_t cardId) {
    const Cards cards(call.db, call.account->id);
    const std::optional<OwnedCard> card = cards.Find(cardId);
    if (!card) return nullptr;
    return cards.Record(call.master, *card, Decks(call.db, call.account->id).AllPlaces());
}

/// The opponent of a day: the computer-run users of the other clubs in turn.
std::shared_ptr<TargetUserModel> OpponentOf(const CallContext& call, const Slot& slot, int day) {
    const auto opponents = OpponentsOf(call);
    if (opponents.empty()) return nullptr;
    return opponents[(slot.seed + static_cast<uint64_t>(day)) % opponents.size()];
}

CareerRules::Club ClubOf(const CardList& deck, uint64_t playerId) {
    CareerRules::Club club;
    club.lineup.assign(9, 0);
    double levels = 0;
    int counted = 0;
    // The starter whose turn it is; without one, the first of the rotation, as the client's team takes him.
    std::optional<Baseball::Position> first;
    uint64_t firstStarter = 0;
    for (const CardPtr& card : deck) {
        if (!card) continue;
        levels += card->level;
        ++counted;
        const UserCharaDeckModel* place = card->CurrentDeck();
        if (place && place->lineup && *place->lineup >= 1 && *place->lineup <= 9) {
            club.lineup[static_cast<size_t>(*place->lineup - 1)] = card->id;
        }
        if (place && InGameExtension::IsStarter(place->position) && (!first || place->position < *first)) {
            first = place->position;
            firstStarter = card->id;
        }
        if (card->starter) club.pitcherId = card->id;
    }
    if (club.pitcherId == 0) club.pitcherId = firstStarter;
    if (counted > 0) club.ability = levels / counted;
    // The career player always bats: fourth, when his deck place gives him no turn.
    // The other club names no career player, and keeps its order as it is.
    if (playerId != 0 && std::ranges::find(club.lineup, playerId) == club.lineup.end()) club.lineup[3] = playerId;
    return club;
}

/// The deck with the career player, whom it does not hold, in his career place rather than a place of another deck.
/// A card of the deck that holds that place and bats in no slot, as a starter who took a career pitcher's place does,
/// would come under the same number in the client's order, which then leaves the career's player out: that card sits
/// out of the career's team.
CardList InCareerPlace(CardList deck, const UserCharaDataModel& career) {
    auto player = std::make_shared<UserCharaDataModel>(career);
    std::ranges::stable_partition(player->d,
                                  [](const UserCharaDeckModel& place) { return place.deck == kCareerDeckOfSlot; });
    if (const UserCharaDeckModel* own = player->CurrentDeck(); own && !own->lineup) {
        std::erase_if(deck, [own](const CardPtr& card) {
            const UserCharaDeckModel* held = card ? card->CurrentDeck() : nullptr;
            return held && !held->lineup && held->position == own->position;
        });
    }
    deck.push_back(std::move(player));
    return deck;
}

/// The team that a digest game sends the client, with the career player where the simulated game has him: when he
/// has no turn in the order he bats fourth, in the place and position of the deck's fourth batter, who sits out.
CardList WithCareerBatter(const CallContext& call, CardList deck, uint64_t playerId) {
    const auto lineupOf = [](const CardPtr& card) -> std::optional<int> {
        const UserCharaDeckModel* place = card ? card->CurrentDeck() : nullptr;
        return place ? place->lineup : std::nullopt;
    };
    const auto own =
        std::ranges::find_if(deck, [playerId](const CardPtr& card) { return card && card->id == playerId; });
    if (own != deck.end()) {
        const std::optional<int> lineup = lineupOf(*own);
        if (lineup && *lineup >= 1 && *lineup <= 9) return deck;
    }
    const CardPtr found = own != deck.end() ? *own : CardOf(call, playerId);
    if (!found) return deck;
    auto player = std::make_shared<UserCharaDataModel>(*found);
    if (own != deck.end()) deck.erase(own);
    const auto fourth = std::ranges::find_if(deck, [&](const CardPtr& card) { return lineupOf(card) == 4; });
    UserCharaDeckModel place{
        .deck = Decks(call.db, call.account->id).InPlay(), .position = Baseball::Position::DH, .lineup = 4};
    if (fourth != deck.end()) place = *(*fourth)->CurrentDeck();
    place.leader = player->leader;
    place.nextPitcher = false;
    player->d.insert(player->d.begin(), place);
    if (fourth != deck.end()) {
        *fourth = std::move(player);
    } else {
        deck.push_back(std::move(player));
    }
    return deck;
}

/// The opponents are computer-run clubs, whose decks come from the master data as in a league match.
CardList OpponentDeck(const CallContext& call, const TargetUserModel* opponent) {
    if (!opponent) return {};
    return call.master.BuildDeck(opponent->teamId, opponent->id);
}

bool IsHomeDay(int day) {
    return day % 2 == 0;
}

std::shared_ptr<UserCareerModel> CareerOf(const CallContext& call, const Slot& slot) {
    auto career = std::make_shared<UserCareerModel>();
    career->userChara = CardOf(call, slot.cardId);
    career->deck = DeckOf(call);
    // The career's team is the deck in play with the career player in it: a player taken from the farm stands in no
    // deck of the team, and the client finds the career's player among the team's cards.
    const bool inDeck =
        std::ranges::any_of(career->deck, [&slot](const CardPtr& card) { return card && card->id == slot.cardId; });
    if (career->userChara && !inDeck) {
        career->deck = InCareerPlace(std::move(career->deck), *career->userChara);
        career->userChara = career->deck.back();
    }
    career->mode = slot.mode;
    career->condition = slot.condition;
    career->scheduleId = slot.scheduleId;
    career->result = ResultOf(slot);
    career->teamId = slot.teamId;
    career->position = slot.position;
    career->isCareerEnd = slot.isEnd;
    const std::vector<Career::ScheduleType> types = CareerRules::Schedule(slot.mode);
    for (int day = 1; day <= CareerRules::kDays; ++day) {
        CareerScheduleModel schedule{.id = day, .match = {}, .type = types[static_cast<size_t>(day - 1)]};
        if (schedule.type != Career::ScheduleType::Training) {
            const auto opponent = OpponentOf(call, slot, day);
            const Baseball::Team other = opponent ? opponent->teamId : Baseball::Team::NONE;
            const bool home = IsHomeDay(day);
            schedule.match.push_back({.stadium = static_cast<FieldType>(1 + (slot.seed + day) % 12),
                                      .time = 18,
                                      .home = home ? slot.teamId : other,
                                      .visitor = home ? other : slot.teamId});
        }
        career->scheduleList.push_back(std::move(schedule));
    }
    return career;
}

std::vector<CareerTicketModel> TicketsOf(const CallContext& call) {
    const Items items(call.db, call.account->id);
    std::vector<CareerTicketModel> tickets;
    for (int mode = 1; mode <= 3; ++mode) {
        const int64_t held = items.Count(kFirstTicket + mode - 1);
        tickets.push_back({.id = kFirstTicket + mode - 1,
                           .ticketType = static_cast<Career::Difficulty>(mode),
                           .possesionCnt = static_cast<int>(std::min<int64_t>(held, std::numeric_limits<int>::max())),
                           .drewNum = 0});
    }
    return tickets;
}

CareerStatusResponse Status(CallContext& call, const Network::Api&) {
    CareerStatusResponse reply;
    if (const std::optional<Slot> slot = CurrentSlot(call)) reply.data = CareerOf(call, *slot);
    // Any card but an evolution material can start a career.
    for (CardPtr& card : Cards(call.db, call.account->id).Records(call.master)) {
        if (card && !card->IsMaterial()) reply.deck.push_back(std::move(card));
    }
    // The level limit of each difficulty, Easy first, as the master data has it.
    for (const LevelCapId id : {LevelCapId::Career_Easy, LevelCapId::Career_Normal, LevelCapId::Career_Hard}) {
        const auto& caps = call.master.Tables().levelCaps;
        const auto cap = std::ranges::find(caps, id, &LevelCapModel::levelCapId);
        reply.levelCap.push_back(cap != caps.end() ? cap->level : 0);
    }
    reply.careerTicketList = TicketsOf(call);
    reply.criterionSoulList = call.master.Tables().careerCriterionSouls;
    return reply;
}

CareerStartResponse Start(CallContext& call, const CareerStartRequest& request) {
    if (CurrentSlot(call)) throw Refusal{ErrorCode::CAREER_NO_MORE_SAVE_SLOT};
    const int mode = static_cast<int>(request.mode);
    if (mode < 1 || mode > 3) throw Refusal{ErrorCode::CAREER_DISABLE};
    // A difficulty opens once a career has been finished on the one below it.
    if (mode > 1 && PlayCounts(call, call.account->id)[static_cast<size_t>(mode - 2)] == 0) {
        throw Refusal{ErrorCode::CAREER_DISABLE};
    }
    const CardPtr card = CardOf(call, request.id);
    if (!card || card->IsMaterial()) throw Refusal{ErrorCode::CAREER_NO_USERCHARA};
    Items items(call.db, call.account->id);
    const int ticket = kFirstTicket + mode - 1;
    if (!items.Spend(ticket, 1)) throw Refusal{ErrorCode::CAREER_TICKET_NOT_EXISTS};

    Slot slot;
    slot.cardId = card->id;
    slot.mode = request.mode;
    slot.condition = Career::Condition::Normal;
    slot.teamId = static_cast<Baseball::Team>(call.account->teamId);
    // The role is the one the player was chosen for, at his place in the deck in play; out of it he bats as a DH.
    const auto place = std::ranges::find(card->d, Decks(call.db, call.account->id).InPlay(), &UserCharaDeckModel::deck);
    slot.position = place != card->d.end() ? place->position : Baseball::Position::DH;
    slot.seed = call.random.Next() >> 1;  // kept in a signed column
    WriteSlot(call, slot);
    Decks(call.db, call.account->id).Place({.deck = kCareerDeckOfSlot, .position = slot.position, .cardId = card->id});
    // A training of an earlier career does not carry over.
    Sql::Execute(call.db, "DELETE FROM career_trainings WHERE user_id = ?", static_cast<int64_t>(call.account->id));

    CareerStartResponse reply;
    reply.data = CareerOf(call, slot);
    reply.userItem = std::make_shared<UserItemModel>(
        UserItemModel{.id = ticket, .value = static_cast<int>(std::min<int64_t>(items.Count(ticket), INT32_MAX))});
    return reply;
}

CareerPlayResponse Play(CallContext& call, const CareerPlayRequest& request) {
    Slot slot = SlotOrRefuse(call);
    // The day that the request names is the one that the last answer made current. Only the last play's answer is
    // kept for its copy: a play of an older day, sent again, is refused, and plays no day again.
    if (request.scheduleId && *request.scheduleId != slot.scheduleId) {
        call.log("refused a career play of day " + std::to_string(*request.scheduleId) + " where the career is at " +
                 std::to_string(slot.scheduleId));
        throw Refusal{ErrorCode::INVALID_FORMAT};
    }
    CareerPlayResponse reply;
    if (slot.isEnd || slot.scheduleId >= CareerRules::kDays) {
        slot.isEnd = true;
        WriteSlot(call, slot);
        reply.scheduleId = slot.scheduleId;
        reply.isCareerEnd = true;
        reply.result = ResultOf(slot);
        return reply;
    }
    const int day = slot.scheduleId + 1;
    const Career::ScheduleType type = CareerRules::Schedule(slot.mode)[static_cast<size_t>(day - 1)];
    // A digest game is counted as the server drew it, so that a career left in the middle of one still has the day;
    // but the user has yet to play it, and his client adds what he does in it to the record it is given.
    const std::shared_ptr<CharaResultModel> beforeTheGame = ResultOf(slot);
    reply.scheduleId = day;
    reply.type = type;
    if (type == Career::ScheduleType::Training) {
        reply.trainingStageId = kTrainingStages[(slot.seed + static_cast<uint64_t>(day)) % kTrainingStages.size()];
    } else {
        const auto opponent = OpponentOf(call, slot, day);
        const CardList myDeck = DeckOf(call);
        const CardList targetDeck = OpponentDeck(call, opponent.get());
        const CareerRules::Club own = ClubOf(myDeck, slot.cardId);
        const CareerRules::Club other = ClubOf(targetDeck, 0);
        const bool home = IsHomeDay(day);
        const CareerRules::SimulatedGame game = CareerRules::Simulate(slot.seed, day, home, own, other, slot.cardId);
        CareerRules::Count(home ? game.homeAtBats : game.visitorAtBats, slot.cardId, slot.tally);
        const HomeAway winner = game.overview.WinSide();
        const BattleResult result = winner == HomeAway::Neither                          ? BattleResult::Draw
                                    : (winner == HomeAway::HOME) == game.overview.isHome ? BattleResult::Win
                                                                                         : BattleResult::Lose;
        slot.teamResults.push_back(static_cast<char>('0' + static_cast<int>(result)));
        reply.careerOverview = std::make_shared<CareerOverviewModel>(game.overview);
        if (type == Career::ScheduleType::DigestGame) {
            reply.myDeck = myDeck;
            reply.targetDeck = targetDeck;
            reply.targetUser = opponent;
            reply.myCharaComboList = CombosInForce(call.master, myDeck, slot.teamId);
            if (opponent) reply.targetCharaComboList = CombosInForce(call.master, targetDeck, opponent->teamId);
            // The user plays the career player's at-bats; the server plays the rest up to each of them.
            auto battle = std::make_shared<BattleResultModel>();
            UserCareerModel career;
            career.position = slot.position;
            const Career::CareerPosition role = career.CareerPosition();
            const bool asPitcher = role == Career::CareerPosition::Starter ||
                                   role == Career::CareerPosition::Reliever || role == Career::CareerPosition::Closer;
            reply.managerInstruction =
                CareerDigest::Begin(call, slot.seed, day, home, own, other, slot.cardId, asPitcher, *battle);
            reply.battleResult = battle;
            if (!asPitcher) {
                reply.myDeck = WithCareerBatter(call, myDeck, slot.cardId);
            } else if (std::ranges::find(myDeck, slot.cardId,
                                         [](const CardPtr& card) { return card ? card->id : 0; }) == myDeck.end()) {
                // A career pitcher whom the deck does not hold takes the mound from his career place.
                if (const CardPtr player = CardOf(call, slot.cardId)) reply.myDeck = InCareerPlace(myDeck, *player);
            }
            // The client's team starts the pitcher whom the server's game has on the mound: the career pitcher, or
            // the club's own starter.
            const uint64_t mound = asPitcher ? slot.cardId : own.pitcherId;
            for (CardPtr& card : reply.myDeck) {
                if (!card || card->starter == (card->id == mound)) continue;
                card = std::make_shared<UserCharaDataModel>(*card);
                card->starter = card->id == mound;
            }
        }
    }
    slot.scheduleId = day;
    WriteSlot(call, slot);
    reply.result = type == Career::ScheduleType::DigestGame ? beforeTheGame : ResultOf(slot);
    return reply;
}

CareerEndCareerResponse EndCareer(CallContext& call, const Network::Api&) {
    const Slot slot = SlotOrRefuse(call);
    if (slot.scheduleId < CareerRules::kDays) throw Refusal{ErrorCode::CAREER_NO_PLAYING};
    Cards cards(call.db, call.account->id);
    std::optional<OwnedCard> card = cards.Find(slot.cardId);
    if (!card) throw Refusal{ErrorCode::CAREER_NO_USERCHARA};
    const CardPtr before = CardOf(call, slot.cardId);
    const int growth = (kBaseGrowth + slot.tally.hits / 2 + slot.tally.homeRuns) * static_cast<int>(slot.mode);
    int cap = before && before->maxLevel > 0 ? before->maxLevel : card->level + growth;
    if (const std::optional<int> limit = LevelCapOf(call, slot.mode)) cap = std::min(cap, *limit);
    card->level = std::min(card->level + growth, std::max(cap, card->level));
    cards.Update(*card);
    call.account->experience += kExperiencePerDifficulty * static_cast<int>(slot.mode);
    RankUp(call, *call.account);
    call.accounts.Update(*call.account);
    Sql::Execute(call.db,
                 "INSERT INTO user_career_play_counts (user_id, mode, count) VALUES (?, ?, 1) "
                 "ON CONFLICT (user_id, mode) DO UPDATE SET count = count + 1",
                 static_cast<int64_t>(call.account->id), static_cast<int>(slot.mode));
    const std::shared_ptr<CharaResultModel> result = ResultOf(slot);
    UserCareerModel career;
    career.position = slot.position;
    DeleteSlot(call);

    CareerEndCareerResponse reply;
    reply.result = result;
    reply.resultRank = CareerRules::Ranks(*result, career.CareerPosition());
    reply.charaAfter = CardOf(call, slot.cardId);
    reply.user = UserOf(call);
    reply.userItems = Items(call.db, call.account->id).Records();
    return reply;
}

/// A start is known by the slot that it made, before its first day.
std::optional<std::string> StartCopyKey(const CallContext& call, const CareerStartRequest& request) {
    const std::optional<Slot> slot = ReadSlot(call);
    if (!slot || slot->cardId != request.id || slot->mode != request.mode || slot->scheduleId != 0) return std::nullopt;
    return std::to_string(slot->seed);
}

/// A play is known by the career, by its seed, and the day that the request names, which the first play of it left.
std::optional<std::string> PlayCopyKey(const CallContext& call, const CareerPlayRequest& request) {
    const std::optional<Slot> slot = ReadSlot(call);
    if (!slot || !request.scheduleId) return std::nullopt;
    return Engine::Format("{0}:{1}", slot->seed, *request.scheduleId);
}

/// The end of a career is known by the slot that it emptied; while a career runs, an end is no copy.
std::optional<std::string> EndCopyKey(const CallContext& call, const Network::Api&) {
    if (ReadSlot(call)) return std::nullopt;
    return "ended";
}

CareerRetireResponse Retire(CallContext& call, const Network::Api&) {
    SlotOrRefuse(call);
    DeleteSlot(call);
    return {};
}

}  // namespace

std::shared_ptr<CharaResultModel> CareerDigest::Recount(CallContext& call, int day, const Counted& drawn,
                                                        const Counted& played) {
    std::optional<Slot> slot = ReadSlot(call);
    if (!slot) return nullptr;
    CareerRules::Tally& tally = slot->tally;
    tally.atBats += played.tally.atBats - drawn.tally.atBats;
    tally.hits += played.tally.hits - drawn.tally.hits;
    tally.homeRuns += played.tally.homeRuns - drawn.tally.homeRuns;
    tally.rbi += played.tally.rbi - drawn.tally.rbi;
    tally.walks += played.tally.walks - drawn.tally.walks;
    tally.totalBases += played.tally.totalBases - drawn.tally.totalBases;
    // The day's place among the club's games.
    const std::vector<Career::ScheduleType> days = CareerRules::Schedule(slot->mode);
    size_t game = 0;
    for (int before = 1; before < day && before <= static_cast<int>(days.size()); ++before) {
        if (days[static_cast<size_t>(before - 1)] != Career::ScheduleType::Training) ++game;
    }
    if (game < slot->teamResults.size()) {
        slot->teamResults[game] = static_cast<char>('0' + static_cast<int>(played.result));
    }
    WriteSlot(call, *slot);
    return ResultOf(*slot);
}

void FillCareerPlayCounts(const CallContext& call, uint32_t userId, UserModel& user) {
    user.careerPlayCountList = PlayCounts(call, userId);
}

void PrepareCareer(CallContext& call, int daysPlayed, std::optional<uint64_t> charaId) {
    uint64_t player = 0;
    if (charaId) {
        for (const OwnedCard& card : Cards(call.db, call.account->id).All()) {
            if (card.charaId == *charaId) {
                player = card.id;
                break;
            }
        }
    } else {
        const CardList deck = DeckOf(call);
        const auto fielder = std::ranges::find_if(deck, [](const CardPtr& card) {
            const std::optional<Baseball::Position> position = card ? card->CurrentPosition() : std::nullopt;
            return position && *position >= Baseball::Position::CATCHER && *position <= Baseball::Position::DH;
        });
        if (fielder != deck.end()) player = (*fielder)->id;
    }
    if (player == 0) throw std::logic_error("no card to start a career with");
    Start(call, CareerStartRequest{.id = player, .mode = Career::Difficulty::Easy});
    for (int day = 0; day < daysPlayed; ++day) Play(call, CareerPlayRequest{});
    // The call after the last day is the one that ends the career, as the boot scene's would.
    if (daysPlayed >= CareerRules::kDays) Play(call, CareerPlayRequest{});
}

void AddCareerHandlers(Router& router) {
    router.Add(Status);
    router.Add(Start, StartCopyKey);
    router.Add(Play, PlayCopyKey);
    router.Add(EndCareer, EndCopyKey);
    router.Add(Retire);
}

}  // namespace Korvex::Server
