/*
 * Stores a user's cards and the decks they are placed in, and builds from both the card records
 * shown to the user. The two classes lean on each other: Decks asks Cards whether a card is the
 * user's, and Cards asks Decks for the places and the deck in play. A record starts from the
 * card's master data, has its abilities raised for level and evolve level, and then receives its
 * rest, its places and its recent matches. Rests and recent matches are read at first need and
 * kept in the Cards object, so the records built through it share them.
 */
#include "server/state/holdings/Cards.h"

#include <algorithm>
#include <array>

#include "engine/math/MathFunctions.h"
#include "server/MasterData.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/progress/CardLines.h"
#include "server/state/progress/PvpRooms.h"

namespace Korvex::Server {
namespace {

// Card ids begin above the 32-bit range, so that every reader of them is a 64-bit one from the first card on. The
// sequence is never wound back, so the id of a card sold or used up is not given again.
const Migrations::Step kCardTable{5, "cards", R"(
    CREATE TABLE cards (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        chara_id INTEGER NOT NULL,
        level INTEGER NOT NULL DEFAULT 1,
        experience INTEGER NOT NULL DEFAULT 0,
        evolve_level INTEGER NOT NULL DEFAULT 0,
        evolve_experience INTEGER NOT NULL DEFAULT 0,
        locked INTEGER NOT NULL DEFAULT 0,
        leader INTEGER NOT NULL DEFAULT 0,
        rest_until INTEGER NOT NULL DEFAULT 0,
        fresh INTEGER NOT NULL DEFAULT 1,
        obtained_at INTEGER NOT NULL);
    CREATE INDEX cards_by_user ON cards (user_id, id);
    INSERT INTO sqlite_sequence (name, seq) VALUES ('cards', 4294967296);
)"};

// A card has at most one place in a deck and a place at most one card.
const Migrations::Step kDeckTables{6, "decks and their places", R"(
    CREATE TABLE decks (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        deck INTEGER NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        pvp INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, deck)) WITHOUT ROWID;
    CREATE TABLE deck_places (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        deck INTEGER NOT NULL,
        position INTEGER NOT NULL,
        card_id INTEGER NOT NULL REFERENCES cards (id) ON DELETE CASCADE,
        lineup INTEGER,
        next_pitcher INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, deck, position),
        UNIQUE (deck, card_id)) WITHOUT ROWID;
)"};

// ReadCard takes these columns by number, so both must change together. The trailing space lets
// callers append their WHERE clause.
constexpr const char* kCardColumns =
    "SELECT id, chara_id, level, experience, evolve_level, evolve_experience, locked, leader, rest_until, fresh, "
    "obtained_at FROM cards ";

/// The league matches that a card's recent record covers, by the master data's configuration; none without it.
int RecentMatchCount(const MasterData& master) {
    const auto& config = master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::LeagueTeamRecordCount, &MasterCatalog::ConfigRow::id);
    // A missing row and a row without values both give 0; the test for empty must come before
    // front(), which needs at least one element.
    return row != config.end() && !row->values.empty() ? Engine::Math::ToInt(row->values.front()) : 0;
}

OwnedCard ReadCard(SQLite::Statement& row) {
    return {.id = static_cast<uint64_t>(row.getColumn(0).getInt64()),
            .charaId = static_cast<uint64_t>(row.getColumn(1).getInt64()),
            .level = row.getColumn(2).getInt(),
            .experience = row.getColumn(3).getInt64(),
            .evolveLevel = row.getColumn(4).getInt(),
            .evolveExperience = row.getColumn(5).getInt(),
            .locked = row.getColumn(6).getInt() != 0,
            .leader = row.getColumn(7).getInt() != 0,
            .restUntil = row.getColumn(8).getInt64(),
            .fresh = row.getColumn(9).getInt() != 0,
            .obtainedAt = row.getColumn(10).getInt64()};
}

constexpr const char* kPlaceColumns = "SELECT deck, position, card_id, lineup, next_pitcher FROM deck_places ";

DeckPlace ReadPlace(SQLite::Statement& row) {
    DeckPlace place{.deck = static_cast<Baseball::Deck>(row.getColumn(0).getInt()),
                    .position = static_cast<Baseball::Position>(row.getColumn(1).getInt()),
                    .cardId = static_cast<uint64_t>(row.getColumn(2).getInt64()),
                    .nextPitcher = row.getColumn(4).getInt() != 0};
    // NULL stays an empty lineup, which is not the same as a stored lineup of 0. PlaceNew writes
    // it the same way round.
    if (!row.getColumn(3).isNull()) {
        place.lineup = row.getColumn(3).getInt();
    }
    return place;
}

std::vector<DeckPlace> ReadPlaces(SQLite::Statement& rows) {
    std::vector<DeckPlace> places;
    while (rows.executeStep()) {
        places.push_back(ReadPlace(rows));
    }
    return places;
}

// Each evolve level raises a player's abilities by these steps, up to the top of the scale; pitch speed is in km/h.
constexpr int kEvolveSoulStep = 10;
constexpr int kEvolveAbilityStep = 2;
constexpr int kEvolveSpeedStep = 1;
constexpr int kMaxAbility = 100;

// Changes the values in place. At evolve level 3 an ability of 60 becomes 66 and one of 97 stops
// at 100, soul gains 30 and a speed of 140 becomes 143. Abilities and speed that are 0 stay 0
// rather than being raised from nothing; soul has no such test and no upper limit.
void RaiseForEvolve(UserCharaParamModel& params, int evolveLevel) {
    if (evolveLevel <= 0) {
        return;
    }
    const auto raise = [evolveLevel](int& value) {
        if (value > 0) {
            value = std::min(kMaxAbility, value + kEvolveAbilityStep * evolveLevel);
        }
    };
    params.soul += kEvolveSoulStep * evolveLevel;
    for (int* value : {&params.meet, &params.power, &params.running, &params.defense, &params.throwing, &params.control,
                       &params.stamina}) {
        raise(*value);
    }
    if (params.speed > 0) {
        params.speed += kEvolveSpeedStep * evolveLevel;
    }
}

// Each level above the first, which a card gains in a career, raises its abilities by these steps, up to the top of
// the scale; pitch speed rises by one km/h every second level.
constexpr int kLevelSoulStep = 3;
constexpr int kLevelAbilityStep = 1;
constexpr int kLevelsPerSpeedStep = 2;

// Level 1 is the base and changes nothing. At level 6 five levels are gained: an ability of 60
// becomes 65, soul gains 15 and speed gains 2.
void RaiseForLevel(UserCharaParamModel& params, int level) {
    const int gained = level - 1;
    if (gained <= 0) {
        return;
    }
    const auto raise = [gained](int& value) {
        if (value > 0) {
            // The inner min stops the rise at 100, so 97 with five levels gained becomes 100. The
            // outer max keeps a value that is already above 100 from being lowered by this step.
            value = std::max(value, std::min(kMaxAbility, value + kLevelAbilityStep * gained));
        }
    };
    params.soul += kLevelSoulStep * gained;
    for (int* value : {&params.meet, &params.power, &params.running, &params.defense, &params.throwing, &params.control,
                       &params.stamina}) {
        raise(*value);
    }
    if (params.speed > 0) {
        // Integer division drops the half step: level 2 adds nothing, levels 3 and 4 add 1, level
        // 5 adds 2.
        params.speed += gained / kLevelsPerSpeedStep;
    }
}

// SQLite integers are signed, so ids are cast on the way in, and the row readers cast them back.
int64_t Stored(uint64_t id) {
    return static_cast<int64_t>(id);
}

}  // namespace

Cards::Cards(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

// Gives only the owner, the character and the time. The rest comes from the table's defaults:
// level 1, no experience, not locked, not leader, and fresh.
uint64_t Cards::Add(uint64_t charaId, int64_t now) {
    Sql::Execute(m_Database, "INSERT INTO cards (user_id, chara_id, obtained_at) VALUES (?, ?, ?)", m_UserId,
                 Stored(charaId), now);
    return static_cast<uint64_t>(m_Database.getLastInsertRowid());
}

std::optional<OwnedCard> Cards::Find(uint64_t id) const {
    // Asked for each card that the seeding of the computer-run users places in a deck: prepared once for all of them.
    static const std::string kSql = std::string(kCardColumns) + "WHERE id = ? AND user_id = ?";
    // The condition on the user makes another user's card look like a missing one. Place and
    // SetLeader rely on this as their test of ownership.
    return Sql::First(m_Database, kSql.c_str(), &ReadCard, Stored(id), m_UserId);
}

std::vector<OwnedCard> Cards::All() const {
    SQLite::Statement rows =
        Sql::Query(m_Database, (std::string(kCardColumns) + "WHERE user_id = ? ORDER BY id").c_str(), m_UserId);
    std::vector<OwnedCard> cards;
    while (rows.executeStep()) {
        cards.push_back(ReadCard(rows));
    }
    return cards;
}

int64_t Cards::Count() const {
    SQLite::Statement row = Sql::Query(m_Database, "SELECT count(*) FROM cards WHERE user_id = ?", m_UserId);
    row.executeStep();
    return row.getColumn(0).getInt64();
}

// Cards in the deck in play take up no room, while cards placed only in other decks do. With a
// capacity of 100 and 110 cards, 25 of them in the deck in play, 85 count and 15 more fit. A user
// over the capacity gets 0, not a negative number.
int64_t Cards::Room(int capacity) const {
    SQLite::Statement row = Sql::Query(m_Database,
                                       "SELECT count(*) FROM cards WHERE user_id = ? AND id NOT IN "
                                       "(SELECT card_id FROM deck_places WHERE user_id = ? AND deck = ?)",
                                       m_UserId, m_UserId, static_cast<int>(Decks(m_Database, m_UserId).InPlay()));
    row.executeStep();
    return std::max<int64_t>(0, capacity - row.getColumn(0).getInt64());
}

// Leaves out the leader flag, which only makes sense across all of a user's cards and is changed
// by SetLeader; a change to `card.leader` is not saved here. Gives false when the user has no card
// with that id.
bool Cards::Update(const OwnedCard& card) {
    return Sql::Execute(m_Database,
                        "UPDATE cards SET level = ?, experience = ?, evolve_level = ?, evolve_experience = ?, "
                        "locked = ?, rest_until = ?, fresh = ?, obtained_at = ? WHERE id = ? AND user_id = ?",
                        card.level, card.experience, card.evolveLevel, card.evolveExperience, card.locked ? 1 : 0,
                        card.restUntil, card.fresh ? 1 : 0, card.obtainedAt, Stored(card.id), m_UserId) == 1;
}

bool Cards::SetLeader(uint64_t id) {
    // Must come first: with an unknown id the update below would still take the flag from the
    // present leader and leave the user without one.
    if (!Find(id)) {
        return false;
    }
    // One statement moves the flag. It touches only the old leader and the new one, and `id = ?`
    // yields 1 for the new and 0 for the old. Choosing the present leader again leaves things as
    // they are.
    Sql::Execute(m_Database, "UPDATE cards SET leader = (id = ?) WHERE user_id = ? AND (leader != 0 OR id = ?)",
                 Stored(id), m_UserId, Stored(id));
    return true;
}

// The card's deck places go by the table's ON DELETE CASCADE, which SQLite follows only while
// foreign keys are switched on for the connection.
bool Cards::Remove(uint64_t id) {
    return Sql::Execute(m_Database, "DELETE FROM cards WHERE id = ? AND user_id = ?", Stored(id), m_UserId) == 1;
}

CardPtr Cards::Record(const MasterData& master, const OwnedCard& card, const std::vector<DeckPlace>& places) const {
    const MasterCatalog::CardRow* row = master.FindCard(card.charaId);
    // A card whose character the master data does not know has no record. Records and both forms
    // of DeckRecords leave such a card out, so their lists can be shorter than the stored ones.
    if (row == nullptr) {
        return nullptr;
    }
    CardPtr record = MasterData::NewCard(*row, card.id);
    record->level = card.level;
    record->evolveLevel = card.evolveLevel;
    record->evolveExp = card.evolveExperience;
    RaiseForLevel(*record->p, card.level);
    RaiseForEvolve(*record->p, card.evolveLevel);
    record->lock = card.locked;
    record->leader = card.leader;
    record->isNew = card.fresh;
    // The rest that a match booked for the card, which every list of the user's cards shows as his decks for a match
    // do: the dugout's tiles as the starter selection.
    if (!m_Rests) m_Rests = PvpRooms(m_Database).Rests(m_UserId, 0);
    int64_t restUntil = card.restUntil;
    // The later of the stored rest and the booked one counts: with 500 stored and 800 booked the
    // card rests until 800. If both are missing the result is 0 and gameInterval is not set.
    if (const auto rest = m_Rests->find(card.id); rest != m_Rests->end()) restUntil = std::max(restUntil, rest->second);
    if (restUntil != 0) {
        record->gameInterval = Engine::DateTime::FromUnixSeconds(restUntil);
    }
    // The places may belong to many cards, so those of others are passed over. The order of the
    // list is kept in `d`, which is why callers bring the deck that matters to the front
    // beforehand.
    for (const DeckPlace& place : places) {
        if (place.cardId != card.id) {
            continue;
        }
        record->d.push_back({.deck = place.deck,
                             .position = place.position,
                             .lineup = place.lineup,
                             .leader = card.leader,
                             .nextPitcher = place.nextPitcher});
    }
    // Has to follow the loop above, since the current deck is looked up in the record that the
    // loop fills. Without one, `starter` keeps the value it was made with.
    if (const UserCharaDeckModel* current = record->CurrentDeck()) {
        record->starter = current->nextPitcher;
    }
    // Read for the user as a whole and kept, like the rests, so that a long list of cards does not
    // repeat the work for each card.
    if (!m_Recent) m_Recent = CardLines(m_Database, m_UserId).Recent(RecentMatchCount(master));
    if (const auto recent = m_Recent->find(card.id); recent != m_Recent->end()) {
        record->rr = std::make_shared<UserCharaRecentRecordModel>(recent->second);
    }
    return record;
}

CardList Cards::Records(const MasterData& master) const {
    const Baseball::Deck inPlay = Decks(m_Database, m_UserId).InPlay();
    std::vector<DeckPlace> places = Decks(m_Database, m_UserId).AllPlaces();
    // Moves the places of the deck in play to the front and keeps the order within both groups.
    // With deck 2 in play, a card placed in decks 1 and 2 gets its place in 2 first, then the one
    // in 1.
    std::ranges::stable_partition(places, [inPlay](const DeckPlace& place) { return place.deck == inPlay; });
    CardList records;
    for (const OwnedCard& card : All()) {
        if (CardPtr record = Record(master, card, places)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

// One record for each place of the deck, in order of position. The records still carry the card's
// places in other decks, but the requested deck stands first, whether or not it is the one in
// play.
CardList Cards::DeckRecords(const MasterData& master, Baseball::Deck deck) const {
    std::vector<DeckPlace> places = Decks(m_Database, m_UserId).AllPlaces();
    std::ranges::stable_partition(places, [deck](const DeckPlace& place) { return place.deck == deck; });
    CardList records;
    for (const DeckPlace& place : Decks(m_Database, m_UserId).Places(deck)) {
        if (const std::optional<OwnedCard> card = Find(place.cardId)) {
            if (CardPtr record = Record(master, *card, places)) {
                records.push_back(std::move(record));
            }
        }
    }
    return records;
}

// Works from the places handed in, not from the stored ones: they set the order of the result, and
// each record shows these places only. This suits a lineup that has not been written to the
// tables.
CardList Cards::DeckRecords(const MasterData& master, const std::vector<DeckPlace>& places) const {
    CardList records;
    for (const DeckPlace& place : places) {
        if (const std::optional<OwnedCard> card = Find(place.cardId)) {
            if (CardPtr record = Record(master, *card, places)) {
                records.push_back(std::move(record));
            }
        }
    }
    return records;
}

std::string Decks::DefaultName(Baseball::Deck deck) {
    static constexpr std::array<const char*, 5> kNames{"デッキA", "デッキB", "デッキC", "デッキD", "デッキE"};
    // The names are found by distance from Default1, so that deck is "デッキA" and the next value
    // "デッキB". A deck outside these five gets an empty name.
    const int index = static_cast<int>(deck) - static_cast<int>(Baseball::Deck::Default1);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)] : std::string();
}

Decks::Decks(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

std::vector<UserDeckModel> Decks::List() const {
    SQLite::Statement rows =
        Sql::Query(m_Database, "SELECT deck, pvp, name FROM decks WHERE user_id = ? ORDER BY deck", m_UserId);
    std::vector<UserDeckModel> decks;
    while (rows.executeStep()) {
        decks.push_back({.deck = static_cast<Baseball::Deck>(rows.getColumn(0).getInt()),
                         .pvpFlg = rows.getColumn(1).getInt() != 0,
                         .name = rows.getColumn(2).getString()});
    }
    return decks;
}

void Decks::Put(const UserDeckModel& deck) {
    // The flag is taken from all of the user's decks before the new one is written, so at most one
    // carries it. Putting the marked deck without the flag leaves none marked, and InPlay then
    // answers with kFirstDeck.
    if (deck.pvpFlg) {
        Sql::Execute(m_Database, "UPDATE decks SET pvp = 0 WHERE user_id = ?", m_UserId);
    }
    Sql::Execute(m_Database,
                 "INSERT INTO decks (user_id, deck, name, pvp) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (user_id, deck) DO UPDATE SET name = excluded.name, pvp = excluded.pvp",
                 m_UserId, static_cast<int>(deck.deck), deck.name, deck.pvpFlg ? 1 : 0);
}

Baseball::Deck Decks::InPlay() const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT deck FROM decks WHERE user_id = ? AND pvp != 0 ORDER BY deck", m_UserId);
    return row.executeStep() ? static_cast<Baseball::Deck>(row.getColumn(0).getInt()) : kFirstDeck;
}

std::vector<DeckPlace> Decks::Places(Baseball::Deck deck) const {
    SQLite::Statement rows = Sql::Query(
        m_Database, (std::string(kPlaceColumns) + "WHERE user_id = ? AND deck = ? ORDER BY position").c_str(), m_UserId,
        static_cast<int>(deck));
    return ReadPlaces(rows);
}

std::vector<DeckPlace> Decks::AllPlaces() const {
    SQLite::Statement rows = Sql::Query(
        m_Database, (std::string(kPlaceColumns) + "WHERE user_id = ? ORDER BY deck, position").c_str(), m_UserId);
    return ReadPlaces(rows);
}

// False means that the user does not own the card, and nothing has changed in that case.
bool Decks::Place(const DeckPlace& place) {
    if (!Cards(m_Database, m_UserId).Find(place.cardId)) {
        return false;
    }
    // Two rows may stand in the way: the card now at this position, and this card's own place
    // elsewhere in the deck. Both must go before the insert, or the table's keys would refuse it.
    // Moving a card from position 1 to an occupied 3 therefore leaves 1 empty; the two cards are
    // not swapped. Places in other decks stay.
    Sql::Execute(m_Database, "DELETE FROM deck_places WHERE user_id = ? AND deck = ? AND (position = ? OR card_id = ?)",
                 m_UserId, static_cast<int>(place.deck), static_cast<int>(place.position), Stored(place.cardId));
    PlaceNew(place);
    return true;
}

// Inserts without looking first. The caller must know that the card is the user's, that the
// position is free and that the card has no other place in this deck; Place sees to all three.
void Decks::PlaceNew(const DeckPlace& place) {
    const int deck = static_cast<int>(place.deck);
    if (place.lineup) {
        Sql::Execute(m_Database,
                     "INSERT INTO deck_places (user_id, deck, position, card_id, lineup, next_pitcher) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     m_UserId, deck, static_cast<int>(place.position), Stored(place.cardId), *place.lineup,
                     place.nextPitcher ? 1 : 0);
    } else {
        // The lineup column is left out, so it becomes NULL, which ReadPlace turns back into an
        // empty value.
        Sql::Execute(m_Database,
                     "INSERT INTO deck_places (user_id, deck, position, card_id, next_pitcher) VALUES (?, ?, ?, ?, ?)",
                     m_UserId, deck, static_cast<int>(place.position), Stored(place.cardId), place.nextPitcher ? 1 : 0);
    }
}

void Decks::Clear(Baseball::Deck deck, Baseball::Position position) {
    Sql::Execute(m_Database, "DELETE FROM deck_places WHERE user_id = ? AND deck = ? AND position = ?", m_UserId,
                 static_cast<int>(deck), static_cast<int>(position));
}

bool Decks::IsCareerDeck(Baseball::Deck deck) {
    // Compares the enum's numbers, both ends included. InUse and ClearCareerDecks use the same
    // range in SQL, so a change to the career decks has to reach all three.
    return deck >= Baseball::Deck::Career1 && deck <= Baseball::Deck::Career3;
}

// A card may stand in several career decks, since it is unique only within one; DISTINCT lists it
// once. The join drops places whose card is missing or belongs to another user.
std::vector<uint64_t> Decks::InUse() const {
    SQLite::Statement rows =
        Sql::Query(m_Database,
                   "SELECT DISTINCT p.card_id FROM deck_places p JOIN cards c ON c.id = p.card_id "
                   "AND c.user_id = p.user_id WHERE p.user_id = ? AND p.deck BETWEEN ? AND ? "
                   "ORDER BY p.card_id",
                   m_UserId, static_cast<int>(Baseball::Deck::Career1), static_cast<int>(Baseball::Deck::Career3));
    std::vector<uint64_t> ids;
    while (rows.executeStep()) ids.push_back(static_cast<uint64_t>(rows.getColumn(0).getInt64()));
    return ids;
}

// Empties the places only: the cards stay with the user, and the rows in `decks` keep their names
// and flags.
void Decks::ClearCareerDecks() {
    Sql::Execute(m_Database, "DELETE FROM deck_places WHERE user_id = ? AND deck BETWEEN ? AND ?", m_UserId,
                 static_cast<int>(Baseball::Deck::Career1), static_cast<int>(Baseball::Deck::Career3));
}

}  // namespace Korvex::Server
