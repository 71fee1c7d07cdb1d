#pragma once

#include <cstdint>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// A user's team line of each league match he played, as his result reported it, or for a match that he left to the
/// computer as the server played it: his side's at-bats and hits, and the outs his pitchers got and the earned runs
/// they gave. The league screen shows the team's batting average and earned-run average over the latest of them.
class TeamLines {
public:
    /// The sums of some matches.
    struct Sum {
        int64_t atBats = 0;
        int64_t hits = 0;
        int64_t outs = 0;
        int64_t earnedRuns = 0;
        int matches = 0;
    };

    TeamLines(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

    /// Adds the line of the room's match, once: a second report of the same room changes nothing.
    void Add(int64_t roomId, const Sum& line);
    /// The sums of the `count` latest matches.
    Sum Latest(int count) const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
