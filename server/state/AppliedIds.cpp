/*
 * Lets the primary key of one table decide whether a grant is new: a colliding insert is ignored
 * and changes no row, so the count of changed rows is the answer and the record is made in the
 * same statement. Numeric ids are stored as decimal text, so 42 and "42" of one kind are the same
 * id.
 */
#include "server/state/AppliedIds.h"

#include <ctime>
#include <string>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

const Migrations::Step kAppliedIdTable{9, "ids applied once", R"(
    CREATE TABLE applied_ids (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        kind TEXT NOT NULL,
        id TEXT NOT NULL,
        applied_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, kind, id)) WITHOUT ROWID;
)"};

}  // namespace

bool FirstTime(SQLite::Database& database, uint32_t userId, std::string_view kind, std::string_view id) {
    // OR IGNORE covers the duplicate key, not the foreign key: with foreign keys on, a user id
    // without an account still throws.
    return Sql::Execute(database,
                        "INSERT OR IGNORE INTO applied_ids (user_id, kind, id, applied_at) VALUES (?, ?, ?, ?)", userId,
                        std::string(kind), std::string(id), static_cast<int64_t>(std::time(nullptr))) == 1;
}

bool FirstTime(SQLite::Database& database, uint32_t userId, std::string_view kind, int64_t id) {
    return FirstTime(database, userId, kind, std::to_string(id));
}

std::string CompactId(std::string_view id) {
    const Engine::Bytes digest = Engine::Crypto::Sha256(Engine::AsBytes(id));
    // SHA-256 yields 32 bytes; the first 16 give the 32 digits.
    return Engine::Text::ToHex(std::span<const uint8_t>(digest.data(), 16));
}

bool Applied(SQLite::Database& database, uint32_t userId, std::string_view kind, int64_t id) {
    SQLite::Statement row = Sql::Query(database, "SELECT 1 FROM applied_ids WHERE user_id = ? AND kind = ? AND id = ?",
                                       userId, std::string(kind), std::to_string(id));
    return row.executeStep();
}

}  // namespace Korvex::Server
