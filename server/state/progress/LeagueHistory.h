#pragma once

#include <cstdint>
#include <vector>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// The league matches of a user in the order in which they counted: each played, left to the computer or given up,
/// with its result, both clubs, the opponent and the final score, as the help desk's match history lists them. For use
/// inside a call's transaction.
class LeagueHistory {
public:
    struct Match {
        int64_t roomId = 0;
        /// 1 a win, 0 a draw, -1 a loss.
        int win = 0;
        int teamId = 0;
        uint32_t opponentId = 0;
        int opponentTeamId = 0;
        int runs = 0;
        int opponentRuns = 0;
        /// It ended by a give-up, of either member.
        bool givenUp = false;
    };

    LeagueHistory(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

    /// Adds the room's match, once: the same room again changes nothing.
    void Add(const Match& match);
    /// The `count` latest, the latest first.
    std::vector<Match> Latest(int count) const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
