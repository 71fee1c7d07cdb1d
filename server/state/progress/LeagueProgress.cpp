/*
 * Reads and writes the league state of one user in three tables: his mode, one record for each
 * region and one row for each title won. The setters replace what is stored and do no sums, so
 * streaks and totals are worked out by the caller. Titles go through two steps: WinTitle stores
 * one as not yet rewarded, and TakeNewTitles returns those and marks them in one go.
 */
#include "server/state/progress/LeagueProgress.h"

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

const Migrations::Step kLeagueTables{300, "league, region and title progress", R"(
    CREATE TABLE league_modes (
        user_id INTEGER PRIMARY KEY REFERENCES accounts (id),
        mode INTEGER NOT NULL);
    CREATE TABLE league_regions (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        region_id INTEGER NOT NULL,
        total_win INTEGER NOT NULL DEFAULT 0,
        win_streak INTEGER NOT NULL DEFAULT 0,
        best_win_streak INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, region_id)) WITHOUT ROWID;
    CREATE TABLE league_titles (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        title_id INTEGER NOT NULL,
        won_at INTEGER NOT NULL,
        reward_given INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (user_id, title_id)) WITHOUT ROWID;
)"};

}  // namespace

LeagueProgress::LeagueProgress(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

// A user without a row and a stored number outside TRIAL to REGION both give GROUP, so a caller
// gets one of the known modes whatever the table holds.
LeagueMode LeagueProgress::Mode() const {
    SQLite::Statement row = Sql::Query(m_Database, "SELECT mode FROM league_modes WHERE user_id = ?", m_UserId);
    if (!row.executeStep()) return LeagueMode::GROUP;
    const int mode = row.getColumn(0).getInt();
    return mode >= static_cast<int>(LeagueMode::TRIAL) && mode <= static_cast<int>(LeagueMode::REGION)
               ? static_cast<LeagueMode>(mode)
               : LeagueMode::GROUP;
}

void LeagueProgress::SetMode(LeagueMode mode) {
    Sql::Execute(m_Database,
                 "INSERT INTO league_modes (user_id, mode) VALUES (?, ?) "
                 "ON CONFLICT (user_id) DO UPDATE SET mode = excluded.mode",
                 m_UserId, static_cast<int>(mode));
}

std::vector<UserLeagueRecordModel> LeagueProgress::Regions() const {
    std::vector<UserLeagueRecordModel> records;
    SQLite::Statement rows = Sql::Query(m_Database,
                                        "SELECT region_id, total_win, win_streak, best_win_streak FROM league_regions "
                                        "WHERE user_id = ? ORDER BY region_id",
                                        m_UserId);
    while (rows.executeStep()) {
        records.push_back({.regionId = static_cast<RegionId>(rows.getColumn(0).getInt()),
                           .totalWin = rows.getColumn(1).getUInt(),
                           .winStreak = rows.getColumn(2).getUInt(),
                           .bestWinStreak = rows.getColumn(3).getUInt()});
    }
    return records;
}

// The new numbers take the place of the old ones and are not added to them. To count a win, the
// caller passes the raised totals of the whole record.
void LeagueProgress::SetRegion(const UserLeagueRecordModel& record) {
    Sql::Execute(
        m_Database,
        "INSERT INTO league_regions (user_id, region_id, total_win, win_streak, best_win_streak) "
        "VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_id, region_id) DO UPDATE SET total_win = excluded.total_win, "
        "win_streak = excluded.win_streak, best_win_streak = excluded.best_win_streak",
        m_UserId, static_cast<int>(record.regionId), record.totalWin, record.winStreak, record.bestWinStreak);
}

std::vector<LeagueProgress::WonTitle> LeagueProgress::Titles() const {
    std::vector<WonTitle> titles;
    SQLite::Statement rows = Sql::Query(
        m_Database, "SELECT title_id, reward_given FROM league_titles WHERE user_id = ? ORDER BY title_id", m_UserId);
    while (rows.executeStep()) {
        titles.push_back({.titleId = rows.getColumn(0).getInt(), .rewardGiven = rows.getColumn(1).getInt() != 0});
    }
    return titles;
}

// reward_given is left to its default of 0. A repeat is ignored as a whole, so it keeps the first
// won_at and doesn't make a rewarded title new again.
void LeagueProgress::WinTitle(int titleId, int64_t now) {
    Sql::Execute(m_Database, "INSERT OR IGNORE INTO league_titles (user_id, title_id, won_at) VALUES (?, ?, ?)",
                 m_UserId, titleId, now);
}

// With titles 3 (rewarded), 5 and 8 stored, the first call returns 5 and 8 and the next one an
// empty list.
std::vector<int> LeagueProgress::TakeNewTitles() {
    std::vector<int> taken;
    for (const WonTitle& title : Titles()) {
        if (!title.rewardGiven) taken.push_back(title.titleId);
    }
    // The list has to be read before this update, which leaves no title unrewarded. Both need the
    // same transaction, or a title won in between would be marked without being returned.
    Sql::Execute(m_Database, "UPDATE league_titles SET reward_given = 1 WHERE user_id = ? AND reward_given = 0",
                 m_UserId);
    return taken;
}

}  // namespace Korvex::Server
