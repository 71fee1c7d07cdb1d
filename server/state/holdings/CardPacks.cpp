/*
 * Stores a user's unopened packs, the openers that work on them and the won packs without a slot,
 * straight in SQL and with no copy kept in memory. An opener names its pack in user_card_pack_id,
 * and that link alone decides whether a pack is being worked on. Prepare must have made the opener
 * rows before Update or AttachFreeOpeners can have an effect, as those only change existing rows.
 * Several methods read lists first and write afterwards, so they count on the caller's transaction
 * to keep the two in step.
 */
#include "server/state/holdings/CardPacks.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// AUTOINCREMENT keeps the id of a removed pack from being given to a later one. The unique pair of
// user and order_number is what the conflict clause in Prepare relies on. The link from opener to
// pack is a plain number without a foreign key, so Remove has to clear it itself.
const Migrations::Step kPackTables{600, "card packs and scout men", R"(
    CREATE TABLE card_packs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        pack_id INTEGER NOT NULL,
        display_order INTEGER NOT NULL,
        rest_point INTEGER NOT NULL,
        limited_at INTEGER,
        created_at INTEGER NOT NULL);
    CREATE INDEX card_packs_by_user ON card_packs (user_id);
    CREATE TABLE pack_openers (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        order_number INTEGER NOT NULL,
        limit_count INTEGER NOT NULL,
        user_card_pack_id INTEGER NOT NULL DEFAULT 0,
        limit_at INTEGER NOT NULL DEFAULT 0,
        UNIQUE (user_id, order_number));
)"};

// The pack maximum of the first version was a count of packs, not of the 3 to 5 display slots that it now is.
const Migrations::Step kPackSlots{601, "pack slots from 3 to 5", R"(
    UPDATE accounts SET pack_max_num = 3 WHERE pack_max_num < 3 OR pack_max_num > 5;
)"};

const Migrations::Step kWonPacks{602, "won packs without a slot", R"(
    CREATE TABLE won_packs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        pack_id INTEGER NOT NULL,
        get_type INTEGER NOT NULL,
        created_at INTEGER NOT NULL);
    CREATE INDEX won_packs_by_user ON won_packs (user_id);
)"};

// SQLite integers are signed 64-bit. A larger id would turn negative in the cast, so it is refused
// with an exception instead.
int64_t Stored(uint64_t id) {
    if (id > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        throw std::out_of_range("a pack id past the stored range");
    }
    return static_cast<int64_t>(id);
}

// Reads by column number, so the order must match kPackColumns; a column added in the middle there
// shifts the numbers here.
OwnedPack ReadPack(SQLite::Statement& row) {
    OwnedPack pack{.id = static_cast<uint64_t>(row.getColumn(0).getInt64()),
                   .packId = row.getColumn(1).getInt(),
                   .displayOrder = row.getColumn(2).getInt(),
                   .restPoint = row.getColumn(3).getInt(),
                   .createdAt = row.getColumn(5).getInt64()};
    if (!row.getColumn(4).isNull()) pack.limitedAt = row.getColumn(4).getInt64();
    return pack;
}

PackOpener ReadOpener(SQLite::Statement& row) {
    return {.id = static_cast<uint64_t>(row.getColumn(0).getInt64()),
            .orderNumber = row.getColumn(1).getInt(),
            .limitCount = row.getColumn(2).getInt(),
            .userCardPackId = static_cast<uint64_t>(row.getColumn(3).getInt64()),
            .limitAt = row.getColumn(4).getInt64()};
}

constexpr const char* kPackColumns =
    "SELECT id, pack_id, display_order, rest_point, limited_at, created_at FROM card_packs ";
constexpr const char* kOpenerColumns =
    "SELECT id, order_number, limit_count, user_card_pack_id, limit_at FROM pack_openers ";

}  // namespace

CardPacks::CardPacks(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

void CardPacks::Prepare(int64_t now) {
    // The conflict clause makes this repeatable: only missing slots are inserted, and existing
    // ones keep their uses, pack and time. Slot 0 starts as unlimited, the others start empty.
    for (int slot = 0; slot < kOpenerSlots; ++slot) {
        Sql::Execute(m_Database,
                     "INSERT INTO pack_openers (user_id, order_number, limit_count) VALUES (?, ?, ?) "
                     "ON CONFLICT (user_id, order_number) DO NOTHING",
                     m_UserId, slot, slot == 0 ? kUnlimited : 0);
    }
    // Slot 0 is left out by its number. An opener that still holds a pack is spared even when its
    // time is over, and is emptied by a later call once the pack is gone. The end is inclusive:
    // with limit_at 1000 it goes at now = 1000.
    Sql::Execute(m_Database,
                 "UPDATE pack_openers SET limit_count = 0, limit_at = 0 WHERE user_id = ? AND order_number > 0 AND "
                 "user_card_pack_id = 0 AND limit_count > 0 AND limit_at <= ?",
                 m_UserId, now);
}

std::vector<PackOpener> CardPacks::Openers() const {
    std::vector<PackOpener> openers;
    SQLite::Statement rows = Sql::Query(
        m_Database, (std::string(kOpenerColumns) + "WHERE user_id = ? ORDER BY order_number").c_str(), m_UserId);
    while (rows.executeStep()) openers.push_back(ReadOpener(rows));
    return openers;
}

std::vector<OwnedPack> CardPacks::Packs() const {
    std::vector<OwnedPack> packs;
    SQLite::Statement rows =
        Sql::Query(m_Database, (std::string(kPackColumns) + "WHERE user_id = ? ORDER BY id").c_str(), m_UserId);
    while (rows.executeStep()) packs.push_back(ReadPack(rows));
    return packs;
}

std::optional<OwnedPack> CardPacks::FindPack(uint64_t id) const {
    SQLite::Statement row = Sql::Query(m_Database, (std::string(kPackColumns) + "WHERE id = ? AND user_id = ?").c_str(),
                                       Stored(id), m_UserId);
    if (!row.executeStep()) return std::nullopt;
    return ReadPack(row);
}

std::optional<PackOpener> CardPacks::FindOpener(int orderNumber) const {
    SQLite::Statement row =
        Sql::Query(m_Database, (std::string(kOpenerColumns) + "WHERE user_id = ? AND order_number = ?").c_str(),
                   m_UserId, orderNumber);
    if (!row.executeStep()) return std::nullopt;
    return ReadOpener(row);
}

// Display slots are not stored on their own but found from the packs held. With slots 0 and 2
// taken and three allowed, the new pack gets 1; with 0, 1 and 2 taken it gets -1. A `slots` above
// kMaxSlots is cut to it.
uint64_t CardPacks::Add(int packId, int restPoint, int slots, int64_t now) {
    const std::vector<OwnedPack> held = Packs();
    int displayOrder = -1;
    for (int slot = 0; slot < std::min(slots, kMaxSlots); ++slot) {
        if (std::ranges::find(held, slot, &OwnedPack::displayOrder) == held.end()) {
            displayOrder = slot;
            break;
        }
    }
    Sql::Execute(m_Database,
                 "INSERT INTO card_packs (user_id, pack_id, display_order, rest_point, created_at) "
                 "VALUES (?, ?, ?, ?, ?)",
                 m_UserId, packId, displayOrder, restPoint, now);
    // The last row id belongs to the connection, so it must be read before another insert runs on
    // it.
    return static_cast<uint64_t>(m_Database.getLastInsertRowid());
}

void CardPacks::Remove(uint64_t id) {
    Sql::Execute(m_Database, "DELETE FROM card_packs WHERE id = ? AND user_id = ?", Stored(id), m_UserId);
    // Clears the link only; the opener's remaining uses and its time stay as they were. A link
    // left behind would keep the opener busy with a pack that no longer exists.
    Sql::Execute(m_Database,
                 "UPDATE pack_openers SET user_card_pack_id = 0 WHERE user_id = ? AND user_card_pack_id = ?", m_UserId,
                 Stored(id));
}

// The row is found by user and slot, not by `opener.id`. If Prepare has not made that slot,
// nothing is written.
void CardPacks::Update(const PackOpener& opener) {
    Sql::Execute(m_Database,
                 "UPDATE pack_openers SET limit_count = ?, user_card_pack_id = ?, limit_at = ? "
                 "WHERE user_id = ? AND order_number = ?",
                 opener.limitCount, Stored(opener.userCardPackId), opener.limitAt, m_UserId, opener.orderNumber);
}

std::vector<uint64_t> CardPacks::GainPoints(int points) {
    std::vector<uint64_t> changed;
    if (points <= 0) return changed;
    const std::vector<PackOpener> openers = Openers();
    for (const OwnedPack& pack : Packs()) {
        // Packs already at 0 are skipped, so the returned ids name only packs whose points really
        // went down.
        if (pack.restPoint <= 0 || std::ranges::find(openers, pack.id, &PackOpener::userCardPackId) == openers.end()) {
            continue;
        }
        // With 3 points missing and 5 gained, 0 is stored; the 2 left over are not passed on to
        // another pack.
        Sql::Execute(m_Database, "UPDATE card_packs SET rest_point = ? WHERE id = ? AND user_id = ?",
                     std::max(0, pack.restPoint - points), Stored(pack.id), m_UserId);
        changed.push_back(pack.id);
    }
    return changed;
}

void CardPacks::AttachFreeOpeners() {
    std::vector<OwnedPack> waiting = Packs();
    const std::vector<PackOpener> openers = Openers();
    // What remains are packs that have a display slot and no opener. A pack at -1 is not attached,
    // even when an opener is free.
    std::erase_if(waiting, [&](const OwnedPack& pack) {
        return pack.displayOrder < 0 ||
               std::ranges::find(openers, pack.id, &PackOpener::userCardPackId) != openers.end();
    });
    // Packs() comes in id order and the sort is stable, so for equal display slots the older pack
    // goes first.
    std::ranges::stable_sort(waiting, {}, &OwnedPack::displayOrder);
    auto next = waiting.begin();
    for (PackOpener opener : openers) {
        if (next == waiting.end()) break;
        // Tests for exactly 0, so that the unlimited opener with its count of -1 is used too.
        // Attaching does not lower the count.
        if (opener.userCardPackId != 0 || opener.limitCount == 0) continue;
        opener.userCardPackId = next->id;
        Update(opener);
        ++next;
    }
}

std::vector<WonPack> CardPacks::WonPacks() const {
    std::vector<WonPack> packs;
    SQLite::Statement rows =
        Sql::Query(m_Database, "SELECT id, pack_id, get_type FROM won_packs WHERE user_id = ? ORDER BY id", m_UserId);
    while (rows.executeStep()) {
        packs.push_back({.id = static_cast<uint64_t>(rows.getColumn(0).getInt64()),
                         .packId = rows.getColumn(1).getInt(),
                         .getType = rows.getColumn(2).getInt()});
    }
    return packs;
}

void CardPacks::AddWonPack(int packId, int getType, int64_t now) {
    Sql::Execute(m_Database, "INSERT INTO won_packs (user_id, pack_id, get_type, created_at) VALUES (?, ?, ?, ?)",
                 m_UserId, packId, getType, now);
}

// Deletes by a single id, so with two won packs of the same kind the second stays for a later
// call. When none matches, the inner select yields NULL, no row is deleted and the result is
// false.
bool CardPacks::TakeWonPack(int packId) {
    return Sql::Execute(m_Database,
                        "DELETE FROM won_packs WHERE id = (SELECT id FROM won_packs WHERE user_id = ? AND pack_id = ? "
                        "ORDER BY id LIMIT 1)",
                        m_UserId, packId) == 1;
}

// Packs 7 and 9 got in ways 1 and 2 give "7:1,9:2"; without won packs the text is empty.
std::string CardPacks::LastGotPackId() const {
    std::string text;
    for (const WonPack& pack : WonPacks()) {
        if (!text.empty()) text += ',';
        text += std::to_string(pack.packId) + ':' + std::to_string(pack.getType);
    }
    return text;
}

}  // namespace Korvex::Server
