#pragma once

#include <cstdint>
#include <vector>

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

    /// A play against a side's pitchers, as its earned runs are reckoned: its half inning (a number that the next
    /// half does not share), the outs it made, the runners it brought home, and for an at-bat its batter and whether
    /// he reached base on an error.
    struct PlayAgainst {
        int half = 0;
        int outs = 0;
        std::vector<uint64_t> scored;
        /// 0 for a steal.
        uint64_t batterId = 0;
        bool reachedOnError = false;
    };
    /// The earned runs against a side's pitchers, reckoned play by play in the order of the match from the runs that
    /// came home: a run is earned unless its runner reached base on an error, it came home on the error itself, or it
    /// came after the half would have had its third out without its errors (each error counts as the out it cost).
    struct EarnedRunReckoner {
        /// The half under way, its outs with one for each error, and its runners who reached base on an error.
        int half = -1;
        int outsWithoutErrors = 0;
        std::vector<uint64_t> onByError;

        /// The earned runs of the play; with `earned`, the runners whose runs they are are added to it, in the order
        /// that they came home.
        int64_t Add(const PlayAgainst& play, std::vector<uint64_t>* earned = nullptr);
    };
    /// The earned runs of the plays, reckoned from the first.
    static int64_t EarnedRuns(const std::vector<PlayAgainst>& plays);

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
