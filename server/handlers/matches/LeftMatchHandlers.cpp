#include <algorithm>
#include <utility>

#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PackRewards.h"
#include "server/handlers/matches/PvpResultParts.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/progress/CardLines.h"
#include "server/state/progress/PvpRooms.h"
#include "server/state/progress/TeamLines.h"
#include "src/net/api/battle/BattleResultMessages.h"

// The league matches that players leave to the computer or give up, and their booking once the rest of each could have
// been played.
namespace Korvex::Server {

using namespace PvpResults;

namespace {

/// The given-up matches whose pay is due once the rest of them could have been played, and whether it has been paid.
const Migrations::Step kGivenUpPaysTable{1078, "the pay of league matches given up", R"(
    CREATE TABLE pvp_given_up_pays (
        room_id INTEGER NOT NULL REFERENCES pvp_rooms (id),
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        win INTEGER NOT NULL, -- the result that the member reported: 1 a win, 0 a draw, -1 a loss
        due_at INTEGER NOT NULL,
        booked INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
    CREATE INDEX pvp_given_up_pays_by_user ON pvp_given_up_pays (user_id, booked, due_at);
)"};

/// Where the room's referee was lost by nobody's conduct and a played result paid no better than the plays that both
/// members shared, how far those went and the score after them, for its booking; null where it paid as it stood.
const Migrations::Step kGivenUpPaysShared{1201, "the part that both members shared of a match paid later", R"(
    ALTER TABLE pvp_given_up_pays ADD COLUMN shared_pitches INTEGER;
    ALTER TABLE pvp_given_up_pays ADD COLUMN shared_visitor_runs INTEGER;
    ALTER TABLE pvp_given_up_pays ADD COLUMN shared_home_runs INTEGER;
)"};

/// The matches that players left to the computer, each with the end that the server played it to and the moment from
/// which it has been played as long as its pitches and plate appearances take, and whether it has been booked.
const Migrations::Step kLeftMatchesTable{1068, "league matches left to the computer", R"(
    CREATE TABLE pvp_left_matches (
        room_id INTEGER PRIMARY KEY REFERENCES pvp_rooms (id),
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        visitor_runs INTEGER NOT NULL,
        home_runs INTEGER NOT NULL,
        due_at INTEGER NOT NULL,
        booked INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX pvp_left_matches_by_user ON pvp_left_matches (user_id, booked, due_at);
)"};
/// The team line of each left match, the player's reports and the server's play after them; none for the matches left
/// before it was kept, whose line is the reports' alone.
const Migrations::Step kLeftMatchLinesColumns{1091, "team lines of league matches left to the computer", R"(
    ALTER TABLE pvp_left_matches ADD COLUMN at_bats INTEGER;
    ALTER TABLE pvp_left_matches ADD COLUMN hits INTEGER;
    ALTER TABLE pvp_left_matches ADD COLUMN outs INTEGER;
    ALTER TABLE pvp_left_matches ADD COLUMN earned_runs INTEGER;
)"};

/// The user's runs and his opponent's in the room's final score, the visitors' first.
std::pair<int, int> RunsOf(const PvpRoom& room, uint32_t user, const std::array<int, 2>& score) {
    const bool away = (user == room.hostUser) == (room.battingFirst == 1);
    return {score[away ? 0 : 1], score[away ? 1 : 0]};
}

/// The user's win (1), draw (0) or loss (-1) of the room's match by its final score, the visitors' first.
int WinOf(const PvpRoom& room, uint32_t user, const std::array<int, 2>& score) {
    const auto [own, other] = RunsOf(room, user, score);
    return own > other ? 1 : own < other ? -1 : 0;
}

/// Books the match of the room that the caller left to the computer, as the score that the server played it to: the
/// money and experience, the standing, the rating, the team line of the match as the server played it, and the scout
/// points.
void BookLeftMatch(CallContext& call, const PvpRoom& room, const std::array<int, 2>& score,
                   const std::optional<TeamLines::Sum>& line) {
    const uint32_t user = call.account->id;
    const int win = WinOf(room, user, score);
    call.log("user " + std::to_string(user) + " left room " + std::to_string(room.id) + " to the computer, which " +
             "ended it " + std::to_string(score[0]) + " to " + std::to_string(score[1]));
    Grant(call, LeagueRewards(PvpRuleOf(call.master), win));
    ChangeStanding(call, room, win);
    ChangeRating(call, win);
    PvpRooms(call.db).CountResult(user, win);
    const auto [runs, opponentRuns] = RunsOf(room, user, score);
    KeepInHistory(call, room, win, runs, opponentRuns, false);
    // The season's team line has the match as the server played it: the player's reports and the server's play after
    // them; a match left before the line was kept has the reports' alone.
    TeamLines(call.db, user).Add(room.id, line ? *line : ReportedTeamLine(call, room, user));
    BookCardLines(call, room, user);
    GiveMatchPacks(call, win);
}

}  // namespace

namespace PvpResults {

bool PlayedNone(const CallContext& call, const PvpRoom& room, uint32_t user, bool givenUp) {
    const bool met = room.kind != PvpRoom::Kind::Computer && PvpRooms(call.db).CarriedBoth(room);
    return (givenUp && PlayedMatchOf(call, room, user).atBats == 0) ||
           (met && PvpRooms(call.db).DigestOf(room.id, user).atBats == 0);
}

int64_t ClaimedUntil(const CallContext& call, uint32_t user, int64_t exceptRoom) {
    SQLite::Statement last = Sql::Query(
        call.db,
        "SELECT MAX(due) FROM (SELECT MAX(due_at) AS due FROM pvp_left_matches WHERE user_id = ? AND room_id != ? "
        "UNION ALL SELECT MAX(due_at) FROM pvp_given_up_pays WHERE user_id = ? AND room_id != ?)",
        user, exceptRoom, user, exceptRoom);
    return last.executeStep() && !last.getColumn(0).isNull() ? last.getColumn(0).getInt64() : 0;
}

int64_t PlayedOnDue(CallContext& call, const PvpRoom& room, uint32_t user, const FinishedMatch& finished) {
    const PlayedMatch played = PlayedMatchOf(call, room, user);
    const int64_t playedOn = LeastSecondsOf(finished.playedOnPitches, finished.playedOnAppearances);
    return std::max(room.formedAt, ClaimedUntil(call, user, room.id)) +
           LeastSecondsOf(played.pitches, played.plateAppearances) + playedOn;
}

/// The caller has left his running league match to the computer. Against a computer-run user nobody else plays it on:
/// the server plays the rest itself from where his reports leave it and books its result as his, paid as a win, a
/// draw or a loss is, once, when the match has lasted as long as the same match played would: its pitches and plate
/// appearances, those that he reported and those that the server played, after the room was formed, and after the
/// server has played the rest of the last match that he left to it. A match left before its first at-bat ended was
/// not played: it is given up, counted as a loss, and pays nothing. A match between two players goes on with the
/// other member, whose result tells it.
BattleLeaveResponse LeaveToComputer(CallContext& call, const BattleLeaveRequest& request) {
    const uint32_t user = call.account->id;
    BookLeftMatches(call);
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(user);
    if (!room || !room->IsFormed() || room->kind == PvpRoom::Kind::Friend) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    if (room->OtherOf(user) != request.toUserId) throw Refusal{Network::ErrorCode::INVALID_RESULT};
    BattleLeaveResponse reply;
    reply.user = UserOf(call);
    if (room->kind != PvpRoom::Kind::Computer || Applied(call.db, user, kTutorialRoomKind, room->id)) return reply;
    if (Applied(call.db, user, kResultKind, room->id)) return reply;
    // The server plays on only from a situation that its score book can reach in the time that it has had: more
    // pitches than the time since the room was formed allows are no match to finish.
    const PlayedMatch played = PlayedMatchOf(call, *room, user);
    const int64_t pitches = played.pitches;
    if (call.now - room->formedAt < LeastSecondsOf(pitches, played.plateAppearances)) {
        call.log("user " + std::to_string(user) + " left room " + std::to_string(room->id) + " to the computer " +
                 "from reports that its time cannot give");
        throw Refusal{Network::ErrorCode::INVALID_RESULT};
    }
    FirstTime(call.db, user, kResultKind, room->id);
    if (played.atBats == 0) {
        KeepGrant(call, *room, {.win = -1});
        call.log("user " + std::to_string(user) + " left room " + std::to_string(room->id) +
                 " before its first at-bat ended: given up");
        ChangeStanding(call, *room, -1);
        ChangeRating(call, -1);
        PvpRooms(call.db).CountResult(user, -1);
        KeepInHistory(call, *room, -1, played.runs, played.opponentRuns, true);
        TeamLines(call.db, user).Add(room->id, {});
        CardLines(call.db, user).Book(room->id);
    } else {
        const FinishedMatch finished = FinishedMatchOf(call, *room, user);
        // The match is paid when the server has played it on, by no result: a result of it grants nothing.
        KeepGrant(call, *room, {.win = WinOf(*room, user, finished.score)});
        const int64_t due = PlayedOnDue(call, *room, user, finished);
        // The team line is drawn now with the rest of the match, and counts when the match is booked.
        const TeamLines::Sum line = ReportedTeamLine(call, *room, user, finished);
        Sql::Execute(call.db,
                     "INSERT INTO pvp_left_matches (room_id, user_id, visitor_runs, home_runs, due_at, at_bats, hits, "
                     "outs, earned_runs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     room->id, user, finished.score[0], finished.score[1], due, line.atBats, line.hits, line.outs,
                     line.earnedRuns);
        // So are the lines of his cards.
        CardLines(call.db, user).Keep(room->id, ReportedCardLines(call, *room, user, finished));
        if (due > call.now) {
            call.log("user " + std::to_string(user) + " left room " + std::to_string(room->id) + " to the computer, " +
                     "which plays it on until " + std::to_string(due - call.now) + " s from now");
        }
    }
    EndRoom(call, *room);
    BookLeftMatches(call);
    reply.user = UserOf(call);
    return reply;
}

}  // namespace PvpResults

void BookLeftMatches(CallContext& call) {
    const uint32_t user = call.account->id;
    struct Due {
        int64_t roomId;
        std::array<int, 2> score;
        std::optional<TeamLines::Sum> line;
    };
    std::vector<Due> due;
    SQLite::Statement rows =
        Sql::Query(call.db,
                   "SELECT room_id, visitor_runs, home_runs, at_bats, hits, outs, earned_runs FROM pvp_left_matches "
                   "WHERE user_id = ? AND booked = 0 AND due_at <= ? ORDER BY due_at, room_id",
                   user, call.now);
    while (rows.executeStep()) {
        Due match{rows.getColumn(0).getInt64(), {rows.getColumn(1).getInt(), rows.getColumn(2).getInt()}, {}};
        if (!rows.getColumn(3).isNull()) {
            match.line = TeamLines::Sum{.atBats = rows.getColumn(3).getInt64(),
                                        .hits = rows.getColumn(4).getInt64(),
                                        .outs = rows.getColumn(5).getInt64(),
                                        .earnedRuns = rows.getColumn(6).getInt64()};
        }
        due.push_back(match);
    }
    for (const Due& match : due) {
        const std::optional<PvpRoom> room = PvpRooms(call.db).Find(match.roomId);
        Sql::Execute(call.db, "UPDATE pvp_left_matches SET booked = 1 WHERE room_id = ?", match.roomId);
        if (room) BookLeftMatch(call, *room, match.score, match.line);
    }
    // The given-up matches whose time has come are paid as their results pay; their results counted already.
    struct Pay {
        int64_t roomId = 0;
        int win = 0;
        std::optional<SharedPart> shared;
    };
    std::vector<Pay> pays;
    SQLite::Statement given =
        Sql::Query(call.db,
                   "SELECT room_id, win, shared_pitches, shared_visitor_runs, shared_home_runs FROM pvp_given_up_pays "
                   "WHERE user_id = ? AND booked = 0 AND due_at <= ? ORDER BY due_at, room_id",
                   user, call.now);
    while (given.executeStep()) {
        Pay pay{.roomId = given.getColumn(0).getInt64(), .win = given.getColumn(1).getInt()};
        if (!given.getColumn(2).isNull()) {
            pay.shared = SharedPart{.pitches = given.getColumn(2).getInt64(),
                                    .score = {given.getColumn(3).getInt(), given.getColumn(4).getInt()}};
        }
        pays.push_back(std::move(pay));
    }
    for (const auto& [roomId, win, shared] : pays) {
        Sql::Execute(call.db, "UPDATE pvp_given_up_pays SET booked = 1 WHERE room_id = ? AND user_id = ?", roomId,
                     user);
        const std::optional<PvpRoom> room = PvpRooms(call.db).Find(roomId);
        if (!room) continue;
        call.log("user " + std::to_string(user) + " is booked room " + std::to_string(roomId) + ", given up, as " +
                 std::to_string(win));
        // A loss counted as it came; a win or draw counts now, with the team line of the user's own book.
        if (win >= 0) {
            ChangeStanding(call, *room, win);
            ChangeRating(call, win);
            PvpRooms(call.db).CountResult(user, win);
            // Or, where the result paid no better than the plays that both members shared, of that part.
            const PlayedMatch played = PlayedMatchOf(call, *room, user, true);
            const auto [runs, opponentRuns] =
                shared ? RunsOf(*room, user, shared->score) : std::pair{played.runs, played.opponentRuns};
            KeepInHistory(call, *room, win, runs, opponentRuns, true);
            TeamLines(call.db, user)
                .Add(roomId,
                     shared ? SharedTeamLine(call, *room, user, shared->pitches) : ReportedTeamLine(call, *room, user));
            BookCardLines(call, *room, user, shared ? std::optional<int64_t>(shared->pitches) : std::nullopt);
        }
        if (PlayedNone(call, *room, user, true)) continue;
        Grant(call, LeagueRewards(PvpRuleOf(call.master), win));
        GiveMatchPacks(call, win);
    }
}

}  // namespace Korvex::Server
