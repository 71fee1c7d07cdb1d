/*
 * Stores real-time rooms and what becomes known of their running matches, in SQLite tables keyed
 * by room or by room and member. A room is inserted with its keys, found by member, number or
 * session, and closed through Finish, which relies on the marks that MarkCarried leaves.
 * SaveDigest counts a member's reported pitches; MarkCarried and MarkOtherLeft copy that count
 * when the relay carries or loses someone, so a pitch that a mark should include has to be saved
 * before it. The waiting queue, card rests and win records are keyed by user.
 */
#include "server/state/progress/PvpRooms.h"

#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Cards.h"

namespace Korvex::Server {
namespace {

// A guest_user of 0 stands for an empty seat. The two indexes serve the look-ups of a member's
// newest room, one for each seat he can hold. The primary key of pvp_judges allows one row for a
// room and judge_count, which is what makes the first seed final in JudgeSeed.
const Migrations::Step kPvpRoomTables{740, "real-time rooms and the matching queue", R"(
    CREATE TABLE pvp_rooms (
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        number INTEGER NOT NULL DEFAULT 0,
        host_user INTEGER NOT NULL,
        guest_user INTEGER NOT NULL DEFAULT 0,
        status INTEGER NOT NULL,
        stadium_id INTEGER NOT NULL,
        inning INTEGER NOT NULL,
        tie_break_inning INTEGER NOT NULL,
        batting_first INTEGER NOT NULL,
        game_mode INTEGER NOT NULL,
        sky_type INTEGER NOT NULL,
        seed INTEGER NOT NULL,
        session_key BLOB NOT NULL,
        cipher_key BLOB NOT NULL,
        hmac_key BLOB NOT NULL,
        created_at INTEGER NOT NULL,
        formed_at INTEGER NOT NULL DEFAULT 0,
        host_taken INTEGER NOT NULL DEFAULT 0,
        guest_taken INTEGER NOT NULL DEFAULT 0,
        host_starter INTEGER NOT NULL DEFAULT 0,
        guest_starter INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX pvp_rooms_by_host ON pvp_rooms (host_user, id);
    CREATE INDEX pvp_rooms_by_guest ON pvp_rooms (guest_user, id);
    CREATE TABLE pvp_waiting (
        user_id INTEGER PRIMARY KEY,
        polls INTEGER NOT NULL,
        since INTEGER NOT NULL,
        last_poll INTEGER NOT NULL,
        starter INTEGER NOT NULL);
    CREATE TABLE pvp_card_rests (
        user_id INTEGER NOT NULL,
        card_id INTEGER NOT NULL,
        rest_until INTEGER NOT NULL,
        PRIMARY KEY (user_id, card_id)) WITHOUT ROWID;
    CREATE TABLE pvp_judges (
        room_id INTEGER NOT NULL,
        judge_count INTEGER NOT NULL,
        seed INTEGER NOT NULL,
        PRIMARY KEY (room_id, judge_count)) WITHOUT ROWID;
)"};

// A digest holds the latest strikes and balls next to running totals of at-bats and pitches. It
// has one row for each member of a room, so the two members' reports are counted apart.
const Migrations::Step kPvpDigestTables{741, "running match digests and league match records", R"(
    CREATE TABLE pvp_digests (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        strike INTEGER NOT NULL,
        ball INTEGER NOT NULL,
        pitcher_id INTEGER NOT NULL,
        at_bats INTEGER NOT NULL,
        pitches INTEGER NOT NULL,
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
    CREATE TABLE pvp_records (
        user_id INTEGER PRIMARY KEY,
        wins INTEGER NOT NULL DEFAULT 0,
        draws INTEGER NOT NULL DEFAULT 0,
        losses INTEGER NOT NULL DEFAULT 0);
)"};

const Migrations::Step kPvpSituationTable{743, "where running matches stand", R"(
    CREATE TABLE pvp_situations (
        room_id INTEGER PRIMARY KEY,
        reporter INTEGER NOT NULL,
        inning INTEGER NOT NULL,
        top_bottom INTEGER NOT NULL,
        outs INTEGER NOT NULL,
        away_score INTEGER NOT NULL,
        home_score INTEGER NOT NULL,
        runner1 INTEGER NOT NULL,
        runner2 INTEGER NOT NULL,
        runner3 INTEGER NOT NULL,
        batter INTEGER NOT NULL,
        lineup INTEGER NOT NULL);
)"};

// The primary key gives a member's records their order, and the unique index refuses the same
// record of the same kind a second time. The index compares the whole text: two records that
// differ in one character are two steps. The last statement changes pvp_digests, so step 741 has
// to be applied first.
const Migrations::Step kPvpStepTable{744, "the records of running matches", R"(
    CREATE TABLE pvp_steps (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        seq INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        record TEXT NOT NULL,
        PRIMARY KEY (room_id, user_id, seq)) WITHOUT ROWID;
    CREATE UNIQUE INDEX pvp_steps_once ON pvp_steps (room_id, user_id, kind, record);
    ALTER TABLE pvp_digests ADD COLUMN at_bat_ended INTEGER NOT NULL DEFAULT 0;
)"};

// The key holds the position, so a member has at most one card in each position of a room's deck.
const Migrations::Step kPvpDeckTable{745, "the decks that running matches began with", R"(
    CREATE TABLE pvp_room_decks (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        deck INTEGER NOT NULL,
        position INTEGER NOT NULL,
        card_id INTEGER NOT NULL,
        lineup INTEGER NOT NULL, -- the batting-order place, -1 for a card outside the order
        next_pitcher INTEGER NOT NULL,
        PRIMARY KEY (room_id, user_id, position)) WITHOUT ROWID;
)"};

const Migrations::Step kPvpCarriedTable{746, "what the relay has carried of each member of a room", R"(
    CREATE TABLE pvp_carried (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        frames INTEGER NOT NULL,
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
)"};

// The default of 1 lets steps stored before this column count as backed, and they stand at pitch
// 0. A row of pvp_together belongs to the member who stayed, not to the one who left.
const Migrations::Step kPvpBackingTable{753, "what each member's reports of a running match stand on", R"(
    ALTER TABLE pvp_steps ADD COLUMN backed INTEGER NOT NULL DEFAULT 1;
    ALTER TABLE pvp_steps ADD COLUMN pitch INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE pvp_together (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        pitches INTEGER NOT NULL, -- the member's pitches reported when the other member left the relay
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
)"};

// Needs the tables of steps 746 and 753. In other_pitches 0 is a real count, so -1 is what marks a
// row older than the column; PitchesWhenLost gives no value for such a row.
const Migrations::Step kPvpLossTable{1095, "when the relay last carried each member, and whom it lost", R"(
    ALTER TABLE pvp_carried ADD COLUMN last_at INTEGER NOT NULL DEFAULT 0; -- Unix seconds of the last frames told
    -- the last second before it in which the relay told of frames of the member
    ALTER TABLE pvp_carried ADD COLUMN previous_at INTEGER NOT NULL DEFAULT 0;
    -- the member's pitches reported when the relay last told of his frames
    ALTER TABLE pvp_carried ADD COLUMN pitches_then INTEGER NOT NULL DEFAULT 0;
    -- the other member's pitches reported when the relay lost him: he left, or went silent on it; -1 where unknown
    ALTER TABLE pvp_together ADD COLUMN other_pitches INTEGER NOT NULL DEFAULT -1;
)"};

// Here too 0 is a real count: the member who stayed may not have reported a pitch yet. MarkCarried
// fills the column just where it is still below 0, which keeps the first return and not a later
// one.
const Migrations::Step kPvpBackColumn{1197, "when the relay carried a member whom it had lost again", R"(
    -- the member's pitches reported when the relay first carried the other member's frames again after it lost him;
    -- -1 while it has not
    ALTER TABLE pvp_together ADD COLUMN back_pitches INTEGER NOT NULL DEFAULT -1;
)"};

// Unlike backed, vouched starts at 0: a step stored before this column doesn't count as vouched.
const Migrations::Step kPvpToldTable{754, "the views of running matches that the relay carried", R"(
    ALTER TABLE pvp_steps ADD COLUMN vouched INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE pvp_told (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        away_score INTEGER NOT NULL,
        home_score INTEGER NOT NULL,
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
)"};

const Migrations::Step kPvpBookTable{1077, "the score books of running matches", R"(
    CREATE TABLE pvp_books (
        room_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        state TEXT NOT NULL, -- where the member's kept reports leave the match, as the score book encodes it
        last_report TEXT NOT NULL, -- the body of his last kept report, which a retry repeats
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
)"};

// The new done columns start at 0, which would say that neither member had finished a room that is
// already over; the update sets both for rooms at status 40. The columns added to pvp_told need
// step 754 to be applied first, and a view stored before them reads as 0 in each.
const Migrations::Step kPvpMembersDoneTable{1080, "each member's own end of a room and his whole views", R"(
    ALTER TABLE pvp_rooms ADD COLUMN host_done INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_rooms ADD COLUMN guest_done INTEGER NOT NULL DEFAULT 0;
    UPDATE pvp_rooms SET host_done = 1, guest_done = 1 WHERE status = 40;
    ALTER TABLE pvp_told ADD COLUMN strike INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_told ADD COLUMN ball INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_told ADD COLUMN outs INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_told ADD COLUMN runner1 INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_told ADD COLUMN runner2 INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_told ADD COLUMN runner3 INTEGER NOT NULL DEFAULT 0;
)"};

const Migrations::Step kPvpRoomRegionsColumns{1140, "the region that each member of a league room plays in", R"(
    ALTER TABLE pvp_rooms ADD COLUMN host_region INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE pvp_rooms ADD COLUMN guest_region INTEGER NOT NULL DEFAULT 0;
)"};

// Steps stored before this column have an empty status, which StepsOf returns as an empty string.
const Migrations::Step kPvpStepStatusColumn{1163, "where each record of a running match left its score book", R"(
    ALTER TABLE pvp_steps ADD COLUMN status TEXT NOT NULL DEFAULT '';
)"};

// The column may be NULL because JudgeSeed creates the row with its seed, before KeepRightPeer can
// add the verdict. RightPeer and JudgeCountOf treat such a row as not judged.
const Migrations::Step kPvpJudgedColumn{1183, "which member each judgement of a room found right", R"(
    ALTER TABLE pvp_judges ADD COLUMN right_peer INTEGER; -- 1 the host, 2 the guest; NULL until the judgement is made
)"};

const Migrations::Step kPvpJudgeGivenColumn{1190, "when each judgement of a room was given", R"(
    -- the relay's milliseconds on the room's tape when the verdict was given to the room's referee; NULL where unknown
    ALTER TABLE pvp_judges ADD COLUMN given_at INTEGER;
)"};

/// The ids of `FirstTime` for the rooms that the relay has carried a member's packets of.
constexpr const char* kCarriedKind = "relay-carried";
/// The ids of `FirstTime` for the rooms whose match a member has given up through the relay.
constexpr const char* kGaveUpKind = "relay-gave-up";

// Read takes these columns by their place, 0 for id up to 25 for guest_region. A new column goes
// at the end here and gets the next number there; one put in the middle would shift the fields
// after it.
constexpr const char* kColumns =
    "id, kind, number, host_user, guest_user, status, stadium_id, inning, tie_break_inning, batting_first, game_mode, "
    "sky_type, seed, session_key, cipher_key, hmac_key, created_at, formed_at, host_taken, guest_taken, host_starter, "
    "guest_starter, host_done, guest_done, host_region, guest_region";

/// The statuses of rooms that have not ended, for SQL.
constexpr const char* kOpen = "status IN (10, 30, 35)";

// Copies the bytes, because SQLite's pointer is valid only until the statement steps on, is reset
// or ends. For an empty blob SQLite gives a null pointer and a length of 0, which makes an empty
// vector.
std::vector<uint8_t> Blob(const SQLite::Column& column) {
    const auto* bytes = static_cast<const uint8_t*>(column.getBlob());
    return {bytes, bytes + column.getBytes()};
}

// Turns the current row into a room; the caller must have stepped onto a row, and the query must
// have selected kColumns in its order.
PvpRoom Read(SQLite::Statement& row) {
    PvpRoom room;
    room.id = row.getColumn(0).getInt64();
    room.kind = static_cast<PvpRoom::Kind>(row.getColumn(1).getInt());
    room.number = row.getColumn(2).getUInt();
    room.hostUser = row.getColumn(3).getUInt();
    room.guestUser = row.getColumn(4).getUInt();
    room.status = static_cast<PvpRoom::Status>(row.getColumn(5).getInt());
    room.stadiumId = row.getColumn(6).getUInt();
    room.inning = row.getColumn(7).getUInt();
    room.tieBreakInning = row.getColumn(8).getUInt();
    room.battingFirst = row.getColumn(9).getUInt();
    room.gameMode = row.getColumn(10).getUInt();
    room.skyType = row.getColumn(11).getUInt();
    room.seed = row.getColumn(12).getInt();
    room.sessionKey = Blob(row.getColumn(13));
    room.cipherKey = Blob(row.getColumn(14));
    room.hmacKey = Blob(row.getColumn(15));
    room.createdAt = row.getColumn(16).getInt64();
    room.formedAt = row.getColumn(17).getInt64();
    room.hostTaken = row.getColumn(18).getInt() != 0;
    room.guestTaken = row.getColumn(19).getInt() != 0;
    // SQLite integers are signed 64-bit, so card ids are stored through int64_t and cast back
    // here. An id of 2^63 or more is negative in the table and comes back unchanged.
    room.hostStarter = static_cast<uint64_t>(row.getColumn(20).getInt64());
    room.guestStarter = static_cast<uint64_t>(row.getColumn(21).getInt64());
    room.hostDone = row.getColumn(22).getInt() != 0;
    room.guestDone = row.getColumn(23).getInt() != 0;
    room.hostRegion = row.getColumn(24).getInt();
    room.guestRegion = row.getColumn(25).getInt();
    return room;
}

// Returns the first room that matches, or nothing. The condition is pasted into the SQL text and
// may carry its own ORDER BY and LIMIT, so it has to be fixed text from this code; values from
// outside belong in the question marks, which are bound in the order of the arguments.
template <class... Values>
std::optional<PvpRoom> One(SQLite::Database& database, const std::string& where, const Values&... values) {
    const std::string sql = std::string("SELECT ") + kColumns + " FROM pvp_rooms WHERE " + where;
    SQLite::Statement row = Sql::Query(database, sql.c_str(), values...);
    if (!row.executeStep()) return std::nullopt;
    return Read(row);
}

// Parameters count from 1, while the columns of a result count from 0. An empty vector may have a
// null data pointer, which SQLite binds as NULL, and the NOT NULL key columns refuse that.
void BindBlob(SQLite::Statement& statement, int index, const std::vector<uint8_t>& bytes) {
    statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

PvpRooms::PvpRooms(SQLite::Database& database) : m_Database(database) {}

// A member who is done no longer has the room open, even while the other still plays: after the
// host's end, the host gets nothing here and the guest still gets the room. The outer brackets are
// needed because AND binds tighter than OR; without them the status would be checked for the guest
// alone.
std::optional<PvpRoom> PvpRooms::OpenRoomOf(uint32_t user) const {
    return One(m_Database,
               std::string("((host_user = ? AND host_done = 0) OR (guest_user = ? AND guest_done = 0)) AND ") + kOpen +
                   " ORDER BY id DESC LIMIT 1",
               user, user);
}

// Looks at neither the status nor the done marks, so a room that has ended is found too. The
// highest id is taken as the latest.
std::optional<PvpRoom> PvpRooms::LatestRoomOf(uint32_t user) const {
    return One(m_Database, "host_user = ? OR guest_user = ? ORDER BY id DESC LIMIT 1", user, user);
}

std::optional<PvpRoom> PvpRooms::Find(int64_t id) const {
    return One(m_Database, "id = ?", id);
}

// Accepts status 10 alone, whereas NumberInUse also counts 30 and 35. A number can therefore be in
// use and yet find no room here.
std::optional<PvpRoom> PvpRooms::FindFriendRoom(uint32_t number) const {
    return One(m_Database, "kind = 2 AND number = ? AND status = 10 ORDER BY id DESC LIMIT 1", number);
}

// Builds its own statement because the key has to be bound as a blob: SQLite doesn't treat a text
// and a blob as equal, even with the same bytes. The key of a room that has ended finds nothing.
std::optional<PvpRoom> PvpRooms::FindBySession(const std::vector<uint8_t>& sessionKey) const {
    const std::string sql =
        std::string("SELECT ") + kColumns + " FROM pvp_rooms WHERE session_key = ? AND " + kOpen + " LIMIT 1";
    SQLite::Statement row(m_Database, sql);
    BindBlob(row, 1, sessionKey);
    if (!row.executeStep()) return std::nullopt;
    return Read(row);
}

// Rooms that have ended don't count, so their numbers can be given out again.
bool PvpRooms::NumberInUse(uint32_t number) const {
    const std::string sql = std::string("SELECT 1 FROM pvp_rooms WHERE kind = 2 AND number = ? AND ") + kOpen;
    SQLite::Statement row = Sql::Query(m_Database, sql.c_str(), number);
    return row.executeStep();
}

bool PvpRooms::SessionInUse(const std::vector<uint8_t>& sessionKey) const {
    return FindBySession(sessionKey).has_value();
}

// Writes the whole room except its id and the two done marks, which start at their default of 0
// even if they are set in the room passed in. The caller's room gets its new id.
void PvpRooms::Insert(PvpRoom& room) {
    SQLite::Statement insert(m_Database,
                             "INSERT INTO pvp_rooms (kind, number, host_user, guest_user, status, stadium_id, inning, "
                             "tie_break_inning, batting_first, game_mode, sky_type, seed, session_key, cipher_key, "
                             "hmac_key, created_at, formed_at, host_taken, guest_taken, host_starter, guest_starter, "
                             "host_region, guest_region) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // This call fills parameters 1 to 12 in the order of the column list. The ones after it are
    // bound by number, so a column added in the middle moves the numbers below.
    SQLite::bind(insert, static_cast<int>(room.kind), room.number, room.hostUser, room.guestUser,
                 static_cast<int>(room.status), room.stadiumId, room.inning, room.tieBreakInning, room.battingFirst,
                 room.gameMode, room.skyType, room.seed);
    BindBlob(insert, 13, room.sessionKey);
    BindBlob(insert, 14, room.cipherKey);
    BindBlob(insert, 15, room.hmacKey);
    insert.bind(16, room.createdAt);
    insert.bind(17, room.formedAt);
    insert.bind(18, room.hostTaken ? 1 : 0);
    insert.bind(19, room.guestTaken ? 1 : 0);
    insert.bind(20, static_cast<int64_t>(room.hostStarter));
    insert.bind(21, static_cast<int64_t>(room.guestStarter));
    insert.bind(22, room.hostRegion);
    insert.bind(23, room.guestRegion);
    insert.exec();
    // The id column is the table's rowid, so the last rowid is the new room's id. It has to be
    // read before another insert on this connection replaces it.
    room.id = m_Database.getLastInsertRowid();
}

// Writes just the fields that change during a room's life. A change to others in the struct, such
// as hostStarter, the number, the keys or the regions, is not stored. An id that isn't in the
// table changes nothing.
void PvpRooms::Update(const PvpRoom& room) {
    Sql::Execute(m_Database,
                 "UPDATE pvp_rooms SET guest_user = ?, status = ?, formed_at = ?, host_taken = ?, guest_taken = ?, "
                 "guest_starter = ?, host_done = ?, guest_done = ? WHERE id = ?",
                 room.guestUser, static_cast<int>(room.status), room.formedAt, room.hostTaken ? 1 : 0,
                 room.guestTaken ? 1 : 0, static_cast<int64_t>(room.guestStarter), room.hostDone ? 1 : 0,
                 room.guestDone ? 1 : 0, room.id);
}

// Marks the caller's own end and closes the room when no one is left to wait for. If the relay
// carried both, the first call leaves the status as it is and the second one ends the room. If the
// other was never carried, the first call ends it at once, with the other's done mark still unset.
void PvpRooms::Finish(PvpRoom& room, uint32_t user) {
    if (user == room.hostUser) room.hostDone = true;
    if (user == room.guestUser) room.guestDone = true;
    // A member whom the relay never carried was never in the match: it was the caller's alone. One whom it did carry
    // may still be playing, whatever the other sent: the room ends for him with his own result.
    const uint32_t other = user == room.hostUser ? room.guestUser : room.hostUser;
    // A room against the computer and an empty seat have nobody to wait for. The mark looked up
    // last is the one that MarkCarried sets, so frames have to be marked before this call to keep
    // the room open for the other member.
    const bool otherPlays =
        room.kind != PvpRoom::Kind::Computer && other != 0 && Applied(m_Database, other, kCarriedKind, room.id);
    if (!otherPlays || (room.hostDone && room.guestDone)) room.status = PvpRoom::Status::Ended;
    Update(room);
}

std::optional<PvpRooms::Waiting> PvpRooms::WaitingOf(uint32_t user) const {
    SQLite::Statement row = Sql::Query(
        m_Database, "SELECT user_id, polls, since, last_poll, starter FROM pvp_waiting WHERE user_id = ?", user);
    if (!row.executeStep()) return std::nullopt;
    return Waiting{row.getColumn(0).getUInt(), row.getColumn(1).getInt(), row.getColumn(2).getInt64(),
                   row.getColumn(3).getInt64(), static_cast<uint64_t>(row.getColumn(4).getInt64())};
}

// The argument since is a limit for last_poll, not for the column of the same name: it leaves out
// users who have stopped polling. With a limit of 120, a user waiting since 100 who polled at 130
// is chosen over one waiting since 90 who last polled at 105. Equal waiting times are settled by
// the lower user id, so the choice is repeatable.
std::optional<PvpRooms::Waiting> PvpRooms::LongestWaiting(uint32_t except, int64_t since) const {
    SQLite::Statement row = Sql::Query(m_Database,
                                       "SELECT user_id, polls, since, last_poll, starter FROM pvp_waiting "
                                       "WHERE user_id != ? AND last_poll >= ? ORDER BY since, user_id LIMIT 1",
                                       except, since);
    if (!row.executeStep()) return std::nullopt;
    return Waiting{row.getColumn(0).getUInt(), row.getColumn(1).getInt(), row.getColumn(2).getInt64(),
                   row.getColumn(3).getInt64(), static_cast<uint64_t>(row.getColumn(4).getInt64())};
}

// Counts a poll and returns the row as it now stands. A last poll before givenUpBefore means that
// the user had stopped waiting, and the wait begins anew. With 4 polls and the last at 100, a
// limit of 95 gives 5 polls and keeps since; a limit of 105 gives 1 poll and sets since to now.
PvpRooms::Waiting PvpRooms::Poll(uint32_t user, uint64_t starter, int64_t now, int64_t givenUpBefore) {
    // In the DO UPDATE part a bare column name is the value before the update, so both CASEs still
    // compare the previous poll although last_poll is set in the same statement.
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_waiting (user_id, polls, since, last_poll, starter) VALUES (?, 1, ?, ?, ?) "
                 "ON CONFLICT (user_id) DO UPDATE SET "
                 "polls = CASE WHEN last_poll < ? THEN 1 ELSE polls + 1 END, "
                 "since = CASE WHEN last_poll < ? THEN excluded.since ELSE since END, "
                 "last_poll = excluded.last_poll, starter = excluded.starter",
                 user, now, now, static_cast<int64_t>(starter), givenUpBefore, givenUpBefore);
    // The statement above has just written the user's row, so there is a value to take.
    return *WaitingOf(user);
}

void PvpRooms::StopWaiting(uint32_t user) {
    Sql::Execute(m_Database, "DELETE FROM pvp_waiting WHERE user_id = ?", user);
}

// The first seed stored for a judgement is the one that everybody gets. If 5 is drawn first and a
// second call draws 9, the second insert is ignored and the call returns 5. The time of the first
// call stays as well: a row stored without givenAt is not given one later.
int PvpRooms::JudgeSeed(int64_t roomId, int judgeCount, int drawn, std::optional<int64_t> givenAt) {
    if (givenAt) {
        Sql::Execute(m_Database,
                     "INSERT OR IGNORE INTO pvp_judges (room_id, judge_count, seed, given_at) VALUES (?, ?, ?, ?)",
                     roomId, judgeCount, drawn, *givenAt);
    } else {
        Sql::Execute(m_Database, "INSERT OR IGNORE INTO pvp_judges (room_id, judge_count, seed) VALUES (?, ?, ?)",
                     roomId, judgeCount, drawn);
    }
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT seed FROM pvp_judges WHERE room_id = ? AND judge_count = ?", roomId, judgeCount);
    // The row exists by now, from this call or an earlier one, so the step's result needs no
    // check.
    row.executeStep();
    return row.getColumn(0).getInt();
}

// Unlike JudgeSeed, it stores nothing: a judgement without a seed stays without one.
std::optional<int> PvpRooms::StoredJudgeSeed(int64_t roomId, int judgeCount) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT seed FROM pvp_judges WHERE room_id = ? AND judge_count = ?", roomId, judgeCount);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getInt();
}

// Returns the unbroken run of seeds that begins at judgeCount. With rows 3, 4 and 6, a call from 3
// gives 3 and 4, and a call from 5 gives nothing.
std::vector<PvpRooms::GivenSeed> PvpRooms::JudgeSeedsFrom(int64_t roomId, int judgeCount) const {
    SQLite::Statement rows = Sql::Query(m_Database,
                                        "SELECT judge_count, seed, given_at FROM pvp_judges WHERE room_id = ? AND "
                                        "judge_count >= ? ORDER BY judge_count",
                                        roomId, judgeCount);
    std::vector<GivenSeed> seeds;
    while (rows.executeStep()) {
        const int count = rows.getColumn(0).getInt();
        // The list's size tells which count must come next: with two seeds from 3 on, it is 5. The
        // first gap ends the run, so the seed at index i has the count judgeCount + i.
        if (count != judgeCount + static_cast<int>(seeds.size())) break;
        GivenSeed& seed = seeds.emplace_back(GivenSeed{.judgeCount = count, .seed = rows.getColumn(1).getInt()});
        // Leaves givenAt unset for NULL, which getInt64 would turn into a 0 that looks like a real
        // time.
        if (!rows.getColumn(2).isNull()) seed.givenAt = rows.getColumn(2).getInt64();
    }
    return seeds;
}

// Gives nothing both when the judgement has no row and when its verdict is still open.
std::optional<uint8_t> PvpRooms::RightPeer(int64_t roomId, int judgeCount) const {
    SQLite::Statement row =
        Sql::Query(m_Database,
                   "SELECT right_peer FROM pvp_judges WHERE room_id = ? AND judge_count = ? AND right_peer IS NOT NULL",
                   roomId, judgeCount);
    if (!row.executeStep()) return std::nullopt;
    return static_cast<uint8_t>(row.getColumn(0).getInt());
}

// The first verdict stays: a later one, even for the other peer, finds no NULL to replace. It
// updates the row that JudgeSeed made and creates none, so a verdict for a judgement without a
// seed is not kept.
void PvpRooms::KeepRightPeer(int64_t roomId, int judgeCount, uint8_t peer) {
    Sql::Execute(m_Database,
                 "UPDATE pvp_judges SET right_peer = ? WHERE room_id = ? AND judge_count = ? AND right_peer IS NULL",
                 static_cast<int>(peer), roomId, judgeCount);
}

// Adds one pitch to the member's digest and replaces the state of the count. Three calls of which
// the last ends the at-bat leave 3 pitches, 1 at-bat and at_bat_ended set; a fourth that ends none
// clears that mark. Nothing here detects a repeat, so the same pitch reported twice counts as two.
void PvpRooms::SaveDigest(int64_t roomId, uint32_t user, int strike, int ball, uint64_t pitcherId, bool endsAtBat) {
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_digests (room_id, user_id, strike, ball, pitcher_id, at_bats, pitches, at_bat_ended) "
                 "VALUES (?, ?, ?, ?, ?, ?, 1, ?) ON CONFLICT (room_id, user_id) DO UPDATE SET strike = "
                 "excluded.strike, ball = excluded.ball, pitcher_id = excluded.pitcher_id, at_bats = at_bats + "
                 "excluded.at_bats, pitches = pitches + 1, at_bat_ended = excluded.at_bat_ended",
                 roomId, user, strike, ball, static_cast<int64_t>(pitcherId), endsAtBat ? 1 : 0, endsAtBat ? 1 : 0);
}

// The values fill the Digest by position, so the order of the columns has to follow the order of
// its fields.
PvpRooms::Digest PvpRooms::DigestOf(int64_t roomId, uint32_t user) const {
    SQLite::Statement row = Sql::Query(
        m_Database,
        "SELECT strike, ball, pitcher_id, at_bats, pitches, at_bat_ended FROM pvp_digests WHERE room_id = ? AND "
        "user_id = ?",
        roomId, user);
    if (!row.executeStep()) return {};
    return {row.getColumn(0).getInt(), row.getColumn(1).getInt(), static_cast<uint64_t>(row.getColumn(2).getInt64()),
            row.getColumn(3).getInt(), row.getColumn(4).getInt(), row.getColumn(5).getInt() != 0};
}

// Appends a record to the member's list and tells whether it was new. A record that the member
// already has with the same kind is ignored by the unique index: the call returns false, and the
// stored pitch, marks and status stay as they were.
bool PvpRooms::AddStep(int64_t roomId, uint32_t user, StepKind kind, const std::string& record, int pitch, bool backed,
                       bool vouched, const std::string& status) {
    // The inner query numbers the step one above the member's highest in this room, starting at 1.
    // It runs within the insert itself, and this is why the room and the user are bound twice.
    return Sql::Execute(m_Database,
                        "INSERT OR IGNORE INTO pvp_steps (room_id, user_id, seq, kind, record, pitch, backed, vouched, "
                        "status) VALUES (?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM pvp_steps WHERE room_id = ? AND "
                        "user_id = ?), ?, ?, ?, ?, ?, ?)",
                        roomId, user, roomId, user, static_cast<int>(kind), record, pitch, backed ? 1 : 0,
                        vouched ? 1 : 0, status) == 1;
}

// Returns the steps in the order in which they were added, which anything that replays the match
// depends on.
std::vector<PvpRooms::Step> PvpRooms::StepsOf(int64_t roomId, uint32_t user) const {
    std::vector<Step> steps;
    SQLite::Statement rows = Sql::Query(
        m_Database,
        "SELECT kind, record, pitch, backed, vouched, status FROM pvp_steps WHERE room_id = ? AND user_id = ? "
        "ORDER BY seq",
        roomId, user);
    while (rows.executeStep()) {
        steps.push_back({static_cast<StepKind>(rows.getColumn(0).getInt()), rows.getColumn(1).getString(),
                         rows.getColumn(2).getInt(), rows.getColumn(3).getInt() != 0, rows.getColumn(4).getInt() != 0,
                         rows.getColumn(5).getString()});
    }
    return steps;
}

// Compares the kind and the exact text, the same key by which AddStep refuses a repeat.
bool PvpRooms::HasStep(int64_t roomId, uint32_t user, StepKind kind, const std::string& record) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT 1 FROM pvp_steps WHERE room_id = ? AND user_id = ? AND kind = ? AND record = ?",
                   roomId, user, static_cast<int>(kind), record);
    return row.executeStep();
}

// Replaces all steps of one member with those of the other, in the same order and with the same
// numbers. The copies are marked as backed whatever the originals were, while vouched is carried
// over. The two users must differ: with the same one, the delete would remove the steps before
// they could be copied.
void PvpRooms::CopySteps(int64_t roomId, uint32_t from, uint32_t to) {
    // Without this delete, the copied numbers and records would collide with the member's own
    // under the primary key and the unique index.
    Sql::Execute(m_Database, "DELETE FROM pvp_steps WHERE room_id = ? AND user_id = ?", roomId, to);
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_steps (room_id, user_id, seq, kind, record, pitch, backed, vouched, status) "
                 "SELECT room_id, ?, seq, kind, record, pitch, 1, vouched, status FROM pvp_steps "
                 "WHERE room_id = ? AND user_id = ?",
                 to, roomId, from);
}

// A member without a book gets empty texts, so a missing book and one kept with empty texts look
// the same.
PvpRooms::Book PvpRooms::BookOf(int64_t roomId, uint32_t user) const {
    SQLite::Statement row = Sql::Query(
        m_Database, "SELECT state, last_report FROM pvp_books WHERE room_id = ? AND user_id = ?", roomId, user);
    if (!row.executeStep()) return {};
    return {row.getColumn(0).getString(), row.getColumn(1).getString()};
}

// Replaces the state and the last report together, so the two belong to the same moment of the
// match.
void PvpRooms::KeepBook(int64_t roomId, uint32_t user, const Book& book) {
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_books (room_id, user_id, state, last_report) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (room_id, user_id) DO UPDATE SET state = excluded.state, "
                 "last_report = excluded.last_report",
                 roomId, user, book.state, book.lastReport);
}

// Counts judgements with a verdict and not the seeds given out: with seeds for 1 to 4 and verdicts
// for 1 to 3 it returns 3. It is the highest count, so a gap below it doesn't show.
int PvpRooms::JudgeCountOf(int64_t roomId) const {
    SQLite::Statement row = Sql::Query(
        m_Database, "SELECT COALESCE(MAX(judge_count), 0) FROM pvp_judges WHERE room_id = ? AND right_peer IS NOT NULL",
        roomId);
    // MAX without a GROUP BY returns one row even if nothing matches, and COALESCE turns its NULL
    // into 0.
    row.executeStep();
    return row.getColumn(0).getInt();
}

std::vector<DeckPlace> PvpRooms::KeptDeck(int64_t roomId, uint32_t user) const {
    SQLite::Statement rows = Sql::Query(m_Database,
                                        "SELECT deck, position, card_id, lineup, next_pitcher FROM pvp_room_decks "
                                        "WHERE room_id = ? AND user_id = ? ORDER BY position",
                                        roomId, user);
    std::vector<DeckPlace> places;
    while (rows.executeStep()) {
        DeckPlace place{.deck = static_cast<Baseball::Deck>(rows.getColumn(0).getInt()),
                        .position = static_cast<Baseball::Position>(rows.getColumn(1).getInt()),
                        .cardId = static_cast<uint64_t>(rows.getColumn(2).getInt64()),
                        .nextPitcher = rows.getColumn(4).getInt() != 0};
        // KeepDeck stores -1 for a card outside the batting order; here it becomes an unset lineup
        // again, while 0 is kept as a real place.
        if (const int lineup = rows.getColumn(3).getInt(); lineup >= 0) place.lineup = lineup;
        places.push_back(place);
    }
    return places;
}

// Stores the deck of the user's current room and drops those of his other rooms, so KeptDeck is
// empty for them afterwards. No two places may share a position, or the primary key refuses the
// second insert.
void PvpRooms::KeepDeck(int64_t roomId, uint32_t user, const std::vector<DeckPlace>& places) {
    // The room is left out of the condition on purpose of effect: old decks go too, and storing
    // the same room again starts from an empty deck. An empty list of places therefore just clears
    // the user's decks.
    Sql::Execute(m_Database, "DELETE FROM pvp_room_decks WHERE user_id = ?", user);
    for (const DeckPlace& place : places) {
        Sql::Execute(m_Database,
                     "INSERT INTO pvp_room_decks (room_id, user_id, deck, position, card_id, lineup, next_pitcher) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     roomId, user, static_cast<int>(place.deck), static_cast<int>(place.position),
                     static_cast<int64_t>(place.cardId), place.lineup.value_or(-1), place.nextPitcher ? 1 : 0);
    }
}

// Notes that the relay carried frames of the member, and ties the moment to the pitches he had
// reported by then. The last statement deals with the other member's row in pvp_together: if that
// one had lost this member, its back_pitches takes the other's current pitch count. If the host
// had stayed alone and has 27 pitches when the guest's frames return, the host's row gets 27, and
// later frames leave it so.
void PvpRooms::MarkCarried(int64_t roomId, uint32_t user, uint64_t frames, int64_t at) {
    // This lasting mark is what Finish, CarriedFrom and CarriedBoth look up; they don't read
    // pvp_carried.
    FirstTime(m_Database, user, kCarriedKind, roomId);
    // Frames add up, while previous_at moves only when a later second comes in. Calls at 100, 100
    // and 103 leave last_at 103 and previous_at 100; a late call for 101 changes neither.
    // pitches_then is replaced by each call, also a late one, and is 0 while the member has no
    // digest.
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_carried (room_id, user_id, frames, last_at, pitches_then) VALUES (?, ?, ?, ?, "
                 "COALESCE((SELECT pitches FROM pvp_digests WHERE room_id = ? AND user_id = ?), 0)) ON CONFLICT "
                 "(room_id, user_id) DO UPDATE SET frames = frames + excluded.frames, previous_at = CASE WHEN "
                 "excluded.last_at > last_at THEN last_at ELSE previous_at END, last_at = MAX(last_at, "
                 "excluded.last_at), pitches_then = excluded.pitches_then",
                 roomId, user, static_cast<int64_t>(frames), at, roomId, user);
    // A member whom the relay lost is carried again: the other played alone until now.
    Sql::Execute(m_Database,
                 "UPDATE pvp_together SET back_pitches = COALESCE((SELECT pitches FROM pvp_digests WHERE room_id = ? "
                 "AND user_id = pvp_together.user_id), 0) WHERE room_id = ? AND user_id != ? AND other_pitches >= 0 "
                 "AND back_pitches < 0",
                 roomId, roomId, user);
}

// Gives 0 both for a member who was never carried and for one carried before his first reported
// pitch; CarriedFrom tells the two apart.
int PvpRooms::PitchesWhenLastCarried(int64_t roomId, uint32_t user) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT pitches_then FROM pvp_carried WHERE room_id = ? AND user_id = ?", roomId, user);
    return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

// Unix seconds, or 0 if the relay never told of the member's frames. Callers that subtract it from
// the present time have to handle the 0 first.
int64_t PvpRooms::LastCarriedAt(int64_t roomId, uint32_t user) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT last_at FROM pvp_carried WHERE room_id = ? AND user_id = ?", roomId, user);
    return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

// Also 0 when frames were told of in one second only, since previous_at is filled when a second,
// later one arrives.
int64_t PvpRooms::PreviousCarriedAt(int64_t roomId, uint32_t user) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT previous_at FROM pvp_carried WHERE room_id = ? AND user_id = ?", roomId, user);
    return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

// The total over the calls of MarkCarried, which adds each call's frames to those before.
uint64_t PvpRooms::CarriedFrames(int64_t roomId, uint32_t user) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT frames FROM pvp_carried WHERE room_id = ? AND user_id = ?", roomId, user);
    return row.executeStep() ? static_cast<uint64_t>(row.getColumn(0).getInt64()) : 0;
}

// Keeps the latest view alone: each call replaces all of its fields, so the caller has to pass a
// whole view and not just what changed.
void PvpRooms::MarkTold(int64_t roomId, uint32_t user, const View& view) {
    Sql::Execute(
        m_Database,
        "INSERT INTO pvp_told (room_id, user_id, away_score, home_score, strike, ball, outs, runner1, runner2, "
        "runner3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (room_id, user_id) DO UPDATE SET "
        "away_score = excluded.away_score, home_score = excluded.home_score, strike = excluded.strike, "
        "ball = excluded.ball, outs = excluded.outs, runner1 = excluded.runner1, runner2 = excluded.runner2, "
        "runner3 = excluded.runner3",
        roomId, user, view.awayScore, view.homeScore, view.strike, view.ball, view.outs,
        static_cast<int64_t>(view.runners[0]), static_cast<int64_t>(view.runners[1]),
        static_cast<int64_t>(view.runners[2]));
}

// An empty result means that no view was told, which a view full of zeros could not say.
std::optional<PvpRooms::View> PvpRooms::ToldView(int64_t roomId, uint32_t user) const {
    SQLite::Statement row = Sql::Query(m_Database,
                                       "SELECT away_score, home_score, strike, ball, outs, runner1, runner2, runner3 "
                                       "FROM pvp_told WHERE room_id = ? AND user_id = ?",
                                       roomId, user);
    if (!row.executeStep()) return std::nullopt;
    View view{.awayScore = row.getColumn(0).getInt(),
              .homeScore = row.getColumn(1).getInt(),
              .strike = row.getColumn(2).getInt(),
              .ball = row.getColumn(3).getInt(),
              .outs = row.getColumn(4).getInt()};
    // The runners are in columns 5, 6 and 7, in the order in which MarkTold stores them.
    for (int base = 0; base < 3; ++base) view.runners[base] = static_cast<uint64_t>(row.getColumn(5 + base).getInt64());
    return view;
}

// Leaves a mark and nothing else: the room's status and done marks stay as they are until Finish
// is called.
void PvpRooms::MarkGaveUp(int64_t roomId, uint32_t user) {
    FirstTime(m_Database, user, kGaveUpKind, roomId);
}

bool PvpRooms::GaveUp(int64_t roomId, uint32_t user) const {
    return Applied(m_Database, user, kGaveUpKind, roomId);
}

// Called for the member who stayed. It freezes two counts: his own pitches now, and the other's
// pitches when the relay last carried him. If the host has reported 20 and the guest had 18 at his
// last frames, the host's row gets 20 and 18. The row is written once, so a second loss after a
// return keeps the counts of the first.
void PvpRooms::MarkOtherLeft(const PvpRoom& room, uint32_t user) {
    const uint32_t other = room.OtherOf(user);
    Sql::Execute(m_Database,
                 "INSERT OR IGNORE INTO pvp_together (room_id, user_id, pitches, other_pitches) VALUES (?, ?, "
                 "COALESCE((SELECT pitches FROM pvp_digests WHERE room_id = ? AND user_id = ?), 0), "
                 "COALESCE((SELECT pitches_then FROM pvp_carried WHERE room_id = ? AND user_id = ?), 0))",
                 room.id, user, room.id, user, room.id, other);
}

// Here user is the member who was lost, so the count is read from the row of the other, who
// stayed. Nothing comes back if he was never lost or if the row is older than the column and holds
// -1.
std::optional<int> PvpRooms::PitchesWhenLost(const PvpRoom& room, uint32_t user) const {
    SQLite::Statement row = Sql::Query(m_Database,
                                       "SELECT other_pitches FROM pvp_together WHERE room_id = ? AND user_id = ? AND "
                                       "other_pitches >= 0",
                                       room.id, room.OtherOf(user));
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getInt();
}

// While nobody has been lost this is the running count of the member's pitches; from the loss on
// it stays at the number frozen by MarkOtherLeft. With 20 frozen and 27 reported it returns 20, so
// 7 pitches were made after the loss. Without either row it is 0.
int PvpRooms::PitchesTogether(int64_t roomId, uint32_t user) const {
    SQLite::Statement row = Sql::Query(m_Database,
                                       "SELECT COALESCE((SELECT pitches FROM pvp_together WHERE room_id = ? AND "
                                       "user_id = ?), (SELECT pitches FROM pvp_digests WHERE room_id = ? AND "
                                       "user_id = ?), 0)",
                                       roomId, user, roomId, user);
    return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

// The same lasting mark that Finish checks, so it stays true after the member has left the relay.
bool PvpRooms::CarriedFrom(int64_t roomId, uint32_t user) const {
    return Applied(m_Database, user, kCarriedKind, roomId);
}

// Unlike in PitchesWhenLost, user is the member who stayed, and the count is his own. Between
// PitchesTogether and this number lie the pitches that he reported while the other was gone.
std::optional<int> PvpRooms::PitchesWhenBack(int64_t roomId, uint32_t user) const {
    SQLite::Statement row = Sql::Query(
        m_Database, "SELECT back_pitches FROM pvp_together WHERE room_id = ? AND user_id = ? AND back_pitches >= 0",
        roomId, user);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getInt();
}

// The other's return doesn't remove the row, so this stays true for the rest of the match;
// PitchesWhenBack tells whether he came back.
bool PvpRooms::LeftAlone(int64_t roomId, uint32_t user) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT 1 FROM pvp_together WHERE room_id = ? AND user_id = ?", roomId, user);
    return row.executeStep();
}

// The tests for 0 come first, so an empty seat answers false without a look-up for a user who
// doesn't exist.
bool PvpRooms::CarriedBoth(const PvpRoom& room) const {
    return room.hostUser != 0 && room.guestUser != 0 && Applied(m_Database, room.hostUser, kCarriedKind, room.id) &&
           Applied(m_Database, room.guestUser, kCarriedKind, room.id);
}

// Only the sign of win matters: above 0 is a win, 0 a draw, below 0 a loss. Each call adds one to
// a single column and nothing here knows the match, so the caller has to count a result just once.
void PvpRooms::CountResult(uint32_t user, int win) {
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_records (user_id, wins, draws, losses) VALUES (?, ?, ?, ?) ON CONFLICT (user_id) DO "
                 "UPDATE SET wins = wins + excluded.wins, draws = draws + excluded.draws, losses = losses + "
                 "excluded.losses",
                 user, win > 0 ? 1 : 0, win == 0 ? 1 : 0, win < 0 ? 1 : 0);
}

PvpRooms::Record PvpRooms::RecordOf(uint32_t user) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT wins, draws, losses FROM pvp_records WHERE user_id = ?", user);
    if (!row.executeStep()) return {};
    return {row.getColumn(0).getInt(), row.getColumn(1).getInt(), row.getColumn(2).getInt()};
}

// Returns the rests still running, by card. A rest that ends exactly at now is over: with
// rest_until 500 the card is listed at 499 and no longer at 500.
std::map<uint64_t, int64_t> PvpRooms::Rests(uint32_t user, int64_t now) const {
    std::map<uint64_t, int64_t> rests;
    SQLite::Statement rows = Sql::Query(
        m_Database, "SELECT card_id, rest_until FROM pvp_card_rests WHERE user_id = ? AND rest_until > ?", user, now);
    while (rows.executeStep()) {
        rests[static_cast<uint64_t>(rows.getColumn(0).getInt64())] = rows.getColumn(1).getInt64();
    }
    return rests;
}

// The new end replaces the old one even if it is earlier, so a call can also shorten a rest.
void PvpRooms::Rest(uint32_t user, uint64_t card, int64_t until) {
    Sql::Execute(m_Database,
                 "INSERT INTO pvp_card_rests (user_id, card_id, rest_until) VALUES (?, ?, ?) "
                 "ON CONFLICT (user_id, card_id) DO UPDATE SET rest_until = excluded.rest_until",
                 user, static_cast<int64_t>(card), until);
}

// Removes all of the user's rests and returns how many were still running. With two rests running
// and one already over, three rows go and the result is 2.
int PvpRooms::EndRests(uint32_t user, int64_t now) {
    // Has to be counted before the delete, after which there would be nothing left to count.
    const int running = static_cast<int>(Rests(user, now).size());
    Sql::Execute(m_Database, "DELETE FROM pvp_card_rests WHERE user_id = ?", user);
    return running;
}

}  // namespace Korvex::Server
