/*
 * Holds at most one answer for each pair of user and endpoint. Find needs the key to match as
 * well, whereas Keep clears by user and path alone, so an answer under a new key drives out the
 * old one and a copy of the older call then finds nothing.
 */
#include "server/state/KeptAnswers.h"

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server::KeptAnswers {
namespace {

// `seq` orders the answers as they were kept; `kept_at` tells when, for reading the table.
const Migrations::Step kKeptAnswerTable{12, "answers kept for calls sent again", R"(
    CREATE TABLE kept_answers (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        path TEXT NOT NULL,
        key TEXT NOT NULL,
        answer BLOB NOT NULL,
        kept_at INTEGER NOT NULL,
        UNIQUE (user_id, path, key));
)"};

// Step 14 drops this index again, yet this step has to stay: the DROP INDEX there needs it, and
// Migrations::Apply refuses a database that has had a step it does not know.
const Migrations::Step kKeptAnswerAges{13, "kept answers by their age", R"(
    CREATE INDEX kept_answers_by_age ON kept_answers (user_id, kept_at);
)"};

// A user keeps one answer an endpoint: the last (see `Keep`). Kept answers of older builds go but for the last.
const Migrations::Step kOneAnswerAnEndpoint{14, "one kept answer a user and endpoint", R"(
    DELETE FROM kept_answers WHERE seq NOT IN (SELECT MAX(seq) FROM kept_answers GROUP BY user_id, path);
    DROP INDEX kept_answers_by_age;
    CREATE UNIQUE INDEX kept_answers_by_endpoint ON kept_answers (user_id, path);
)"};

}  // namespace

// The total runs from the opening of the connection, so only the difference of two readings tells
// anything. Take the second before Keep, whose own rows count too.
int ChangeCount(SQLite::Database& database) {
    return database.getTotalChanges();
}

std::optional<std::string> Find(SQLite::Database& database, uint32_t userId, std::string_view path,
                                std::string_view key) {
    SQLite::Statement row =
        Sql::Query(database, "SELECT answer FROM kept_answers WHERE user_id = ? AND path = ? AND key = ?", userId,
                   std::string(path), std::string(key));
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

void Keep(SQLite::Database& database, uint32_t userId, std::string_view path, std::string_view key,
          const std::string& answer, int64_t now) {
    const std::string endpoint(path);
    // Goes before the insert, because the unique index on user and path rejects a second row even
    // under another key.
    Sql::Execute(database, "DELETE FROM kept_answers WHERE user_id = ? AND path = ?", userId, endpoint);
    SQLite::Statement insert(database,
                             "INSERT INTO kept_answers (user_id, path, key, answer, kept_at) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, static_cast<int64_t>(userId));
    insert.bind(2, endpoint);
    insert.bind(3, std::string(key));
    // Pointer and length store a blob; a bound std::string would be stored as text.
    insert.bind(4, answer.data(), static_cast<int>(answer.size()));
    insert.bind(5, now);
    insert.exec();
}

}  // namespace Korvex::Server::KeptAnswers
