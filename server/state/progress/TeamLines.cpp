#include "server/state/progress/TeamLines.h"

#include <algorithm>

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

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

int64_t TeamLines::EarnedRunReckoner::Add(const PlayAgainst& play, std::vector<uint64_t>* earnedRunners) {
    if (play.half != half) {
        half = play.half;
        outsWithoutErrors = 0;
        onByError.clear();
    }
    // A batter is on no base while he bats.
    if (play.batterId != 0) std::erase(onByError, play.batterId);
    const bool overWithoutErrors = outsWithoutErrors >= 3;
    int64_t earned = 0;
    for (const uint64_t runner : play.scored) {
        const bool reachedOnError = std::erase(onByError, runner) > 0;
        if (!overWithoutErrors && !play.reachedOnError && !reachedOnError) {
            ++earned;
            if (earnedRunners) earnedRunners->push_back(runner);
        }
    }
    outsWithoutErrors += std::max(play.outs, 0) + (play.reachedOnError ? 1 : 0);
    // A batter who reached on an error and scored on the same play is no longer on base.
    if (play.reachedOnError && play.batterId != 0 && std::ranges::count(play.scored, play.batterId) == 0) {
        onByError.push_back(play.batterId);
    }
    return earned;
}

int64_t TeamLines::EarnedRuns(const std::vector<PlayAgainst>& plays) {
    EarnedRunReckoner reckoning;
    int64_t earned = 0;
    for (const PlayAgainst& play : plays) earned += reckoning.Add(play);
    return earned;
}

void TeamLines::Add(int64_t roomId, const Sum& line) {
    Sql::Execute(m_Database,
                 "INSERT OR IGNORE INTO pvp_team_lines (user_id, room_id, at_bats, hits, outs, earned_runs) VALUES "
                 "(?, ?, ?, ?, ?, ?)",
                 m_UserId, roomId, line.atBats, line.hits, line.outs, line.earnedRuns);
}

TeamLines::Sum TeamLines::Latest(int count) const {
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
        ++sum.matches;
    }
    return sum;
}

}  // namespace Korvex::Server
