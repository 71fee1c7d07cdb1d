/*
 * Stores the presents sent to a user and hands each out once. `Add` inserts a row with no
 * acceptance time; the count, the pages and `Take` all select through the same waiting condition,
 * and `Take` then sets the time, which hides the row from all three. Expired presents are not
 * deleted, they merely stop matching.
 */
#include "server/state/holdings/Presents.h"

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// An accepted present keeps its row, with the time, so that its id is never applied twice.
const Migrations::Step kPresentTable{7, "presents", R"(
    CREATE TABLE presents (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        type INTEGER NOT NULL,
        object_id INTEGER NOT NULL,
        count INTEGER NOT NULL,
        name TEXT NOT NULL,
        comment TEXT NOT NULL,
        bulk_accept INTEGER NOT NULL,
        created_at INTEGER NOT NULL,
        expires_at INTEGER,
        accepted_at INTEGER);
    CREATE INDEX presents_waiting ON presents (user_id, accepted_at, id);
)"};

// `Read` picks these columns by position, so a change in their order must be made there too.
constexpr const char* kColumns =
    "SELECT id, type, object_id, count, name, comment, bulk_accept, created_at, expires_at FROM presents ";
// Binds the user id, then the time. The expiry is exclusive: a present that expires at 100 still
// waits at 99 and is gone at 100. The null test is needed because comparing NULL with a time is
// never true in SQL.
constexpr const char* kWaiting = "user_id = ? AND accepted_at IS NULL AND (expires_at IS NULL OR expires_at > ?)";

Present Read(SQLite::Statement& row) {
    Present present{.id = static_cast<uint64_t>(row.getColumn(0).getInt64()),
                    .type = static_cast<PresentType>(row.getColumn(1).getInt()),
                    .objectId = static_cast<uint64_t>(row.getColumn(2).getInt64()),
                    .count = row.getColumn(3).getInt64(),
                    .name = row.getColumn(4).getString(),
                    .comment = row.getColumn(5).getString(),
                    .bulkAccept = row.getColumn(6).getInt() != 0,
                    .createdAt = row.getColumn(7).getInt64()};
    // Read as a number, a NULL would come out as 0, an expiry in 1970, instead of no expiry.
    if (!row.getColumn(8).isNull()) {
        present.expiresAt = row.getColumn(8).getInt64();
    }
    return present;
}

}  // namespace

Presents::Presents(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

uint64_t Presents::Add(const Present& present) {
    SQLite::Statement insert(m_Database,
                             "INSERT INTO presents (user_id, type, object_id, count, name, comment, bulk_accept, "
                             "created_at, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::bind(insert, m_UserId, static_cast<int>(present.type), static_cast<int64_t>(present.objectId),
                 present.count, present.name, present.comment, present.bulkAccept ? 1 : 0, present.createdAt);
    // Without an expiry the ninth parameter stays unbound, which SQLite stores as NULL.
    if (present.expiresAt) {
        insert.bind(9, *present.expiresAt);
    }
    insert.exec();
    // `id` is an INTEGER PRIMARY KEY and so the rowid itself. It has to be read before anything
    // else is inserted on this connection.
    return static_cast<uint64_t>(m_Database.getLastInsertRowid());
}

int64_t Presents::WaitingCount(int64_t now) const {
    SQLite::Statement row =
        Sql::Query(m_Database, (std::string("SELECT count(*) FROM presents WHERE ") + kWaiting).c_str(), m_UserId, now);
    // A bare `count(*)` yields one row even when nothing matches, so the result of the step needs
    // no test.
    row.executeStep();
    return row.getColumn(0).getInt64();
}

std::vector<Present> Presents::Page(int page, int perPage, int64_t now) const {
    // Pages count from 0: page 2 of 20 skips 40 rows. Taking a present moves the older ones up, so
    // the same page number may then hold others.
    SQLite::Statement rows = Sql::Query(
        m_Database, (std::string(kColumns) + "WHERE " + kWaiting + " ORDER BY id DESC LIMIT ? OFFSET ?").c_str(),
        m_UserId, now, perPage, static_cast<int64_t>(page) * perPage);
    std::vector<Present> presents;
    while (rows.executeStep()) {
        presents.push_back(Read(rows));
    }
    return presents;
}

std::optional<Present> Presents::Take(uint64_t id, int64_t now) {
    // This select is what enforces a single acceptance and the ownership; the update below goes by
    // id alone and relies on it having found a row.
    SQLite::Statement row = Sql::Query(m_Database, (std::string(kColumns) + "WHERE id = ? AND " + kWaiting).c_str(),
                                       static_cast<int64_t>(id), m_UserId, now);
    if (!row.executeStep()) {
        return std::nullopt;
    }
    Present present = Read(row);
    Sql::Execute(m_Database, "UPDATE presents SET accepted_at = ? WHERE id = ?", now, static_cast<int64_t>(id));
    return present;
}

}  // namespace Korvex::Server
