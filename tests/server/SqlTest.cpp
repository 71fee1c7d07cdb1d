/*
 * Checks on two in-memory databases that statements kept for one of them run again with new
 * values, leave the other database alone and are gone once the keeping scope closes. The checks
 * rely on sqlite3_next_stmt, which walks the statements of a connection that are not yet
 * finalised, so a null answer means that none is left.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// The ORDER BY makes the result independent of the order of insertion, so that callers can compare
// it with a literal list.
std::vector<std::pair<int, std::string>> Rows(SQLite::Database& database) {
    std::vector<std::pair<int, std::string>> rows;
    SQLite::Statement query = Sql::Query(database, "SELECT a, b FROM t ORDER BY a");
    while (query.executeStep()) rows.emplace_back(query.getColumn(0).getInt(), query.getColumn(1).getString());
    return rows;
}

TEST(SqlTest, KeptStatementsRunAgainWithTheirNewValuesAndAreFinalisedWithTheirScope) {
    SQLite::Database database(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT NOT NULL)");
    SQLite::Database other(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    other.exec("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT NOT NULL)");
    {
        // The inner block ends this object's life before the database's, so that the check after
        // it can still ask the open connection for leftover statements.
        const Sql::KeptStatements kept(database);
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(Sql::Execute(database, "INSERT INTO t (a, b) VALUES (?, ?)", a, "row " + std::to_string(a)), 1);
        }
        EXPECT_EQ(Sql::Execute(database, "DELETE FROM t WHERE a = ?", 1), 1);
        EXPECT_EQ(Sql::Execute(database, "DELETE FROM t WHERE a = ?", 1), 0) << "run again, it finds nothing left";
        // A statement that fails leaves the kept one fit for the next values.
        EXPECT_THROW(Sql::Execute(database, "INSERT INTO t (a, b) VALUES (?, ?)", 0, "again"), SQLite::Exception);
        // Key 0 was still in the table, so inserting it again broke the primary key; key 5 is free
        // and must go in through the same SQL text.
        EXPECT_EQ(Sql::Execute(database, "INSERT INTO t (a, b) VALUES (?, ?)", 5, "row 5"), 1);
        // Another database prepares its own statements as ever.
        EXPECT_EQ(Sql::Execute(other, "INSERT INTO t (a, b) VALUES (?, ?)", 7, "other"), 1);
        // Only `database` has its statements kept, so the insert into `other` must have finalised
        // its own by now.
        EXPECT_EQ(sqlite3_next_stmt(other.getHandle(), nullptr), nullptr);
        EXPECT_NE(sqlite3_next_stmt(database.getHandle(), nullptr), nullptr);
    }
    EXPECT_EQ(sqlite3_next_stmt(database.getHandle(), nullptr), nullptr) << "no statement outlives its scope";
    // Keys 0, 1 and 2 went in, 1 was deleted, the second 0 was refused and 5 was added, which
    // leaves 0, 2 and 5.
    EXPECT_EQ(Rows(database), (std::vector<std::pair<int, std::string>>{{0, "row 0"}, {2, "row 2"}, {5, "row 5"}}));
    EXPECT_EQ(Rows(other), (std::vector<std::pair<int, std::string>>{{7, "other"}}));
}

}  // namespace
}  // namespace Korvex::Server
