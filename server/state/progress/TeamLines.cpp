/*
 * Stores one line of a user's batting and pitching totals per room, and sums his newest lines on
 * request.
 */
#include "server/state/progress/TeamLines.h"

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// `seq` rises with each stored line and so gives their age; the unique pair holds a user to one
// line per room.
const Migrations::Step kTeamLineTable{1005, "team lines of league matches", R"(
    CREATE TABLE pvp_team_lines (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        room_id INTEGER NOT NULL,
        at_bats INTEGER NOT NULL,
        hits INTEGER NOT NULL,
        outs INTEGER NOT NULL,
        earned_runs INTEGER NOT NULL,
        UNIQUE (user_id, room_id));
)"};

}  // namespace

void TeamLines::Add(int64_t roomId, const Sum& line) {
    // A repeated call for the same user and room is ignored by the unique pair, so the first line
    // stands and nothing is counted twice.
    Sql::Execute(m_Database,
                 "INSERT OR IGNORE INTO pvp_team_lines (user_id, room_id, at_bats, hits, outs, earned_runs) VALUES "
                 "(?, ?, ?, ?, ?, ?)",
                 m_UserId, roomId, line.atBats, line.hits, line.outs, line.earnedRuns);
}

TeamLines::Sum TeamLines::Latest(int count) const {
    // Newest means last stored, not highest room id; SQLite takes a negative limit as no limit.
    SQLite::Statement rows = Sql::Query(m_Database,
                                        "SELECT at_bats, hits, outs, earned_runs FROM pvp_team_lines WHERE user_id = ? "
                                        "ORDER BY seq DESC LIMIT ?",
                                        m_UserId, count);
    Sum sum;
    while (rows.executeStep()) {
        sum.atBats += rows.getColumn(0).getInt64();
        sum.hits += rows.getColumn(1).getInt64();
        sum.outs += rows.getColumn(2).getInt64();
        sum.earnedRuns += rows.getColumn(3).getInt64();
        // Counts the lines found, which can be fewer than asked: with 3 stored and `count` 5, it
        // is raised 3 times.
        ++sum.matches;
    }
    return sum;
}

}  // namespace Korvex::Server
