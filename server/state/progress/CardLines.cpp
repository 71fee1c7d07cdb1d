/*
 * Keeps what each card did in a user's matches and sums it over the latest ones. `Keep` stores a
 * match's lines and `Book` puts the match in the user's sequence, in a table of its own; `Recent`
 * adds up only lines whose match is in both. Lines that are kept but not booked therefore count
 * for nothing until `Book` runs.
 */
#include "server/state/progress/CardLines.h"

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// `seq` grows with each booking, so "latest" means last booked, whatever the room ids are. The
// user id is part of both keys, so two users can hold rows for the same room.
const Migrations::Step kCardLineTables{1094, "the cards' lines of league matches", R"(
    CREATE TABLE card_match_lines (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        room_id INTEGER NOT NULL,
        card_id INTEGER NOT NULL,
        win INTEGER NOT NULL,
        strikeout INTEGER NOT NULL,
        hold INTEGER NOT NULL,
        save INTEGER NOT NULL,
        out_count INTEGER NOT NULL,
        earned_run INTEGER NOT NULL,
        hits INTEGER NOT NULL,
        home_runs INTEGER NOT NULL,
        rbi INTEGER NOT NULL,
        steal INTEGER NOT NULL,
        at_bats INTEGER NOT NULL,
        PRIMARY KEY (user_id, room_id, card_id)) WITHOUT ROWID;
    CREATE TABLE card_line_matches (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        room_id INTEGER NOT NULL,
        UNIQUE (user_id, room_id));
)"};

}  // namespace

void CardLines::Keep(int64_t roomId, const std::map<uint64_t, Line>& lines) {
    // One row is enough to show that the match was kept, and then the whole call is skipped, even
    // if it brings other cards. An empty `lines` leaves no row, so a later call can still store
    // the match.
    SQLite::Statement kept = Sql::Query(
        m_Database, "SELECT 1 FROM card_match_lines WHERE user_id = ? AND room_id = ? LIMIT 1", m_UserId, roomId);
    if (kept.executeStep()) return;
    for (const auto& [card, line] : lines) {
        Sql::Execute(m_Database,
                     "INSERT INTO card_match_lines (user_id, room_id, card_id, win, strikeout, hold, save, out_count, "
                     "earned_run, hits, home_runs, rbi, steal, at_bats) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?)",
                     m_UserId, roomId, static_cast<int64_t>(card), line.win, line.strikeout, line.hold, line.save,
                     line.outCount, line.earnedRun, line.hits, line.homeRuns, line.rbi, line.steal, line.atBats);
    }
}

void CardLines::Book(int64_t roomId) {
    // A match booked again hits the UNIQUE pair and is ignored, so it keeps its first `seq` and
    // does not move up among the latest.
    Sql::Execute(m_Database, "INSERT OR IGNORE INTO card_line_matches (user_id, room_id) VALUES (?, ?)", m_UserId,
                 roomId);
}

std::map<uint64_t, CardLines::Line> CardLines::Recent(int count) const {
    std::map<uint64_t, Line> recent;
    // SQLite takes a negative LIMIT as no limit at all, so without this a count of -1 would sum
    // every booked match.
    if (count <= 0) return recent;
    // The limit counts the user's matches, not the card's: with a count of 5, a card that played
    // in two of the last five gets the sum of those two, and one that played in none has no entry.
    SQLite::Statement rows = Sql::Query(
        m_Database,
        "SELECT card_id, SUM(win), SUM(strikeout), SUM(hold), SUM(save), SUM(out_count), SUM(earned_run), SUM(hits), "
        "SUM(home_runs), SUM(rbi), SUM(steal), SUM(at_bats) FROM card_match_lines WHERE user_id = ? AND room_id IN "
        "(SELECT room_id FROM card_line_matches WHERE user_id = ? ORDER BY seq DESC LIMIT ?) GROUP BY card_id",
        m_UserId, m_UserId, count);
    while (rows.executeStep()) {
        // Grouping gives one row per card, so each row creates its own entry; the columns are read
        // in the order of the select.
        Line& line = recent[static_cast<uint64_t>(rows.getColumn(0).getInt64())];
        line.win = rows.getColumn(1).getInt();
        line.strikeout = rows.getColumn(2).getInt();
        line.hold = rows.getColumn(3).getInt();
        line.save = rows.getColumn(4).getInt();
        line.outCount = rows.getColumn(5).getInt();
        line.earnedRun = rows.getColumn(6).getInt();
        line.hits = rows.getColumn(7).getInt();
        line.homeRuns = rows.getColumn(8).getInt();
        line.rbi = rows.getColumn(9).getInt();
        line.steal = rows.getColumn(10).getInt();
        line.atBats = rows.getColumn(11).getInt();
    }
    return recent;
}

}  // namespace Korvex::Server
