/*
 * Finds the room of the last real-time match on the driver's own server and writes what that
 * server booked for its two members. LastServerRoom yields a session key, from the relay's tapes
 * or else from the state database; WritePay turns the key into a room id and reads the results,
 * pays and league records by it. The database is opened read-only beside the running server, which
 * goes on writing to it while WritePay runs frames.
 */
#include "tests/support/drive/MatchPay.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "server/LocalServer.h"
#include "server/referee/RoomTape.h"
#include "server/state/StateDatabase.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

// The tapes are asked first, and the database only when they hold no room. The flag carried tells
// WritePay which way was taken, and so whether results can still be on their way.
ServerRoom LastServerRoom(Session& session) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw ScriptError("the room of a real-time match needs the driver's own server");
    const std::vector<std::vector<uint8_t>> rooms = server->Tapes().Rooms();
    if (!rooms.empty()) return {.sessionKey = rooms.front(), .carried = true};
    SQLite::Database database(session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName,
                              SQLite::OPEN_READONLY);
    // Rows without a forming time are passed over, and the highest id is the newest room.
    SQLite::Statement room(database, "SELECT session_key FROM pvp_rooms WHERE formed_at > 0 ORDER BY id DESC LIMIT 1");
    if (!room.executeStep()) throw ScriptError("the relay has carried no room, and the server has formed none");
    const SQLite::Column key = room.getColumn(0);
    // The blob belongs to the statement, so its bytes are copied into the vector before the
    // statement closes on return.
    const auto* bytes = static_cast<const uint8_t*>(key.getBlob());
    return {.sessionKey = std::vector<uint8_t>(bytes, bytes + key.getBytes()), .carried = false};
}

void WritePay(Session& session, const std::filesystem::path& file) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw ScriptError("write pay needs the driver's own server");
    const ServerRoom last = LastServerRoom(session);
    const std::vector<uint8_t>& key = last.sessionKey;
    SQLite::Database database(session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName,
                              SQLite::OPEN_READONLY);
    int64_t roomId = 0;
    std::array<uint32_t, 2> members{};
    bool hostBatsFirst = false;
    {
        // A statement that stays open would keep its reading of the database, and see no result that comes after.
        SQLite::Statement room(database,
                               "SELECT id, host_user, guest_user, batting_first FROM pvp_rooms WHERE session_key = ? "
                               "ORDER BY id DESC LIMIT 1");
        room.bind(1, key.data(), static_cast<int>(key.size()));
        if (!room.executeStep()) throw ScriptError("the server keeps no room of the tape");
        roomId = room.getColumn(0).getInt64();
        // Host first, guest second: the index into this array decides the role and the side
        // written below.
        members = {static_cast<uint32_t>(room.getColumn(1).getInt64()),
                   static_cast<uint32_t>(room.getColumn(2).getInt64())};
        hostBatsFirst = room.getColumn(3).getInt() == 1;
    }
    // The other driver's last call may still be on its way: both results are given a moment to come.
    const auto bothCounted = [&] {
        // Prepared anew on each call and closed on return, so each count sees the rows committed
        // since the last one.
        SQLite::Statement grants(database, "SELECT COUNT(*) FROM pvp_result_grants WHERE room_id = ?");
        grants.bind(1, roomId);
        return grants.executeStep() && grants.getColumn(0).getInt() >= 2;
    };
    constexpr int kMostFrames = 600;
    // A member who never reached the relay makes no call of the match: nothing of his is to come.
    for (int frame = 0; last.carried && frame < kMostFrames && !bothCounted(); ++frame) session.RunFrame();
    // The text is complete before the file is opened, so a query that throws leaves an earlier
    // file as it was.
    std::string text;
    for (size_t member = 0; member < members.size(); ++member) {
        SQLite::Statement grant(database, "SELECT win, money FROM pvp_result_grants WHERE room_id = ? AND user_id = ?");
        grant.bind(1, roomId);
        grant.bind(2, static_cast<int64_t>(members[member]));
        // Stays "none" with 0 money when the server holds no result row for this member.
        std::string result = "none";
        int money = 0;
        if (grant.executeStep()) {
            // Only the sign counts: above zero is a win, below zero a loss, zero a draw.
            const int win = grant.getColumn(0).getInt();
            result = win > 0 ? "win" : win < 0 ? "loss" : "draw";
            money = grant.getColumn(1).getInt();
        }
        // The side that bats first is the visiting one. With the host batting first, member 0
        // gives true == true, away, and member 1 false == true, home; with the guest first, both
        // turn round.
        const bool away = (member == 0) == hostBatsFirst;
        const std::array<int, 3> record = server->LeagueRecord(members[member]);
        // A given-up match pays, and its win or draw counts, once the rest of it could have been played.
        SQLite::Statement due(database,
                              "SELECT pays.due_at - rooms.formed_at FROM pvp_given_up_pays AS pays JOIN pvp_rooms AS "
                              "rooms ON rooms.id = pays.room_id WHERE pays.room_id = ? AND pays.user_id = ? AND "
                              "pays.booked = 0");
        // No row is found for a match that was not given up or whose pay is already booked, and
        // the line then ends after the league record.
        due.bind(1, roomId);
        due.bind(2, static_cast<int64_t>(members[member]));
        const std::string later =
            due.executeStep()
                ? Engine::Format(", given up: booked {0} s after the room was formed", due.getColumn(0).getInt64())
                : std::string();
        text += Engine::Format("{0} ({1}): {2}, paid {3}, league {4}-{5}-{6}{7}\n", member == 0 ? "host" : "guest",
                               away ? "away" : "home", result, money, record[0], record[1], record[2], later);
    }
    std::ofstream out(file, std::ios::trunc);
    out << text;
    if (!out) throw ScriptError("cannot write " + file.string());
}

}  // namespace Testing::Drive
