/*
 * Keeps one row per user and room in league_history and reads one user's newest rows back. The
 * table numbers its rows itself, so the order of the Add calls is the order that Latest reverses;
 * a match carries no time of its own.
 */
#include "server/state/progress/LeagueHistory.h"

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// The unique pair of user and room is what lets Add ignore a repeat, while both members of a room
// can still have a row of it. AUTOINCREMENT keeps seq rising even if the newest rows are deleted.
const Migrations::Step kLeagueHistoryTable{1141, "the history of league matches", R"(
    CREATE TABLE league_history (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        room_id INTEGER NOT NULL,
        win INTEGER NOT NULL, -- 1 a win, 0 a draw, -1 a loss
        team_id INTEGER NOT NULL,
        opponent_id INTEGER NOT NULL,
        opponent_team_id INTEGER NOT NULL,
        runs INTEGER NOT NULL,
        opponent_runs INTEGER NOT NULL,
        given_up INTEGER NOT NULL,
        UNIQUE (user_id, room_id));
)"};

}  // namespace

// A repeat for the same room leaves the first row as it stands, even when the new match has
// another score or result.
void LeagueHistory::Add(const Match& match) {
    Sql::Execute(m_Database,
                 "INSERT OR IGNORE INTO league_history (user_id, room_id, win, team_id, opponent_id, opponent_team_id, "
                 "runs, opponent_runs, given_up) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 m_UserId, match.roomId, match.win, match.teamId, match.opponentId, match.opponentTeamId, match.runs,
                 match.opponentRuns, match.givenUp ? 1 : 0);
}

// Sorts by seq and not by room_id: if room 7 was added before room 5, the list is 5, 7. A count of
// 0 gives an empty list.
std::vector<LeagueHistory::Match> LeagueHistory::Latest(int count) const {
    std::vector<Match> matches;
    SQLite::Statement rows = Sql::Query(m_Database,
                                        "SELECT room_id, win, team_id, opponent_id, opponent_team_id, runs, "
                                        "opponent_runs, given_up FROM league_history WHERE user_id = ? "
                                        "ORDER BY seq DESC LIMIT ?",
                                        m_UserId, count);
    while (rows.executeStep()) {
        matches.push_back({.roomId = rows.getColumn(0).getInt64(),
                           .win = rows.getColumn(1).getInt(),
                           .teamId = rows.getColumn(2).getInt(),
                           .opponentId = rows.getColumn(3).getUInt(),
                           .opponentTeamId = rows.getColumn(4).getInt(),
                           .runs = rows.getColumn(5).getInt(),
                           .opponentRuns = rows.getColumn(6).getInt(),
                           .givenUp = rows.getColumn(7).getInt() != 0});
    }
    return matches;
}

}  // namespace Korvex::Server
