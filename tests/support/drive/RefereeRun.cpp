/*
 * Replays a finished match from what the driver's own server kept of it, and reports what that
 * server's referee made of its last room. For the replay, the room's packets, verdicts, seed and
 * decks are gathered by session key once the played match has been left, then handed to the
 * referee's match, which runs unpaced while the board is watched. The same material can be written
 * out as a text feed. The report instead waits on the server's referee and turns its plays,
 * disputes and ending into a file and one line. Failures are thrown as ScriptError with the step
 * that failed.
 */
#include "tests/support/drive/RefereeRun.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "server/LocalServer.h"
#include "server/referee/Referees.h"
#include "server/referee/RoomTape.h"
#include "server/state/StateDatabase.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/referee/RefereeFeed.h"
#include "src/pvp/referee/RefereeMatch.h"
#include "src/pvp/referee/RefereeTape.h"
#include "tests/support/drive/BoardWatch.h"
#include "tests/support/drive/MatchPay.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

namespace {

/// The room that the server's relay carried last.
std::vector<uint8_t> LastRoom(Korvex::Server::LocalServer& server) {
    const std::vector<std::vector<uint8_t>> rooms = server.Tapes().Rooms();
    if (rooms.empty()) throw ScriptError("the relay has carried no room");
    return rooms.front();
}

/// The room's shared seed, as the server keeps it, ended or not.
int RoomSeed(const Session& session, const std::vector<uint8_t>& sessionKey) {
    // Opened for reading alone, since the database belongs to the server and is only looked up
    // here.
    SQLite::Database database(session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName,
                              SQLite::OPEN_READONLY);
    // A session key may stand on more than one row; the highest id picks the newest room, and
    // `Verdicts` picks its room in the same way, so that seed and verdicts belong together.
    SQLite::Statement row(database, "SELECT seed FROM pvp_rooms WHERE session_key = ? ORDER BY id DESC LIMIT 1");
    row.bind(1, sessionKey.data(), static_cast<int>(sessionKey.size()));
    if (!row.executeStep()) throw ScriptError("the server keeps no room of the tape");
    return row.getColumn(0).getInt();
}

/// The room's verdicts, in the order of their judge counts, with the relay's time at which each was given.
std::vector<Korvex::RefereeTape::Verdict> Verdicts(const Session& session, const std::vector<uint8_t>& sessionKey) {
    SQLite::Database database(session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName,
                              SQLite::OPEN_READONLY);
    SQLite::Statement row(database,
                          "SELECT j.seed, j.given_at FROM pvp_judges j WHERE j.room_id = (SELECT id FROM pvp_rooms "
                          "WHERE session_key = ? ORDER BY id DESC LIMIT 1) ORDER BY j.judge_count");
    // SQLite counts bound parameters from 1 but result columns from 0, hence the 1 here and the 0
    // and 1 below.
    row.bind(1, sessionKey.data(), static_cast<int>(sessionKey.size()));
    std::vector<Korvex::RefereeTape::Verdict> verdicts;
    while (row.executeStep()) {
        Korvex::RefereeTape::Verdict& verdict = verdicts.emplace_back();
        verdict.seed = row.getColumn(0).getInt();
        // A verdict without a recorded time keeps `ms` unset, which is not the same as time 0:
        // `WriteFeed` then leaves the time off its line.
        if (!row.getColumn(1).isNull()) verdict.ms = row.getColumn(1).getInt64();
    }
    return verdicts;
}

/// The room's tape, as the referee plays it.
std::unique_ptr<Korvex::RefereeTape> TapeOf(Korvex::Server::LocalServer& server, const std::vector<uint8_t>& key) {
    const std::optional<Korvex::Server::RoomTape> tape = server.Tapes().Tape(key);
    if (!tape) throw ScriptError("the room's tape has gone");
    std::vector<Korvex::RefereeTape::Frame> frames;
    for (const Korvex::Server::TapedPacket& taped : tape->Packets()) {
        std::string error;
        std::optional<Korvex::Network::Packet> packet = Korvex::Network::Packet::Deserialize(taped.packet, error);
        // One packet that does not parse fails the whole tape, as a replay with a gap would drift
        // from the match that was played.
        if (!packet) throw ScriptError("a taped packet does not read: " + error);
        // The packets keep the order in which the tape holds them, each with its sender and the
        // relay's time in the count that `taped.at` gives.
        frames.push_back({taped.from, taped.at.count(), std::move(*packet)});
    }
    return std::make_unique<Korvex::RefereeTape>(std::move(frames));
}

/// Both members' decks of the room, as the server keeps them, and the side of this driver's member.
std::shared_ptr<Korvex::BattleMatchingDigestResponse> RoomDecks(Session& session) {
    std::shared_ptr<Korvex::BattleMatchingDigestResponse> answer;
    // Kept apart from `answer`, because a response may arrive as null: the wait must still end
    // then, and the check after it reports the failure.
    bool answered = false;
    Korvex::AppNetworkManager::I()->Request<Korvex::BattleMatchingDigestResponse>(
        [&answer, &answered](std::shared_ptr<Korvex::BattleMatchingDigestResponse> response) {
            answer = std::move(response);
            answered = true;
        });
    session.RunUntil([&answered] { return answered; }, "the room's decks");
    if (!answer || answer->HasError()) throw ScriptError("the server gave no decks of the room");
    return answer;
}

/// What the server feeds its referee program of the room, all at once as after the room's end. The digest's room,
/// which it leaves out once the match has ended, is the one that the client played: its stadium, sky and innings.
void WriteFeed(const std::filesystem::path& file, Korvex::Server::LocalServer& server, const std::vector<uint8_t>& room,
               int seed, const std::vector<Korvex::RefereeTape::Verdict>& verdicts,
               Korvex::BattleMatchingDigestResponse digest) {
    const std::optional<Korvex::Server::RoomTape> tape = server.Tapes().Tape(room);
    if (!tape) throw ScriptError("the room's tape has gone");
    std::ofstream feed(file, std::ios::trunc);
    const Engine::Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    // The digest came in by value, so a room made up here stays in this copy, and the digest that
    // `Referee` later passes to the match keeps its room empty.
    if (!digest.quickRoom) {
        digest.quickRoom = std::make_shared<Korvex::QuickRoomModel>();
        digest.quickRoom->stadiumId = static_cast<uint32_t>(Korvex::FileManager::GetStageNo());
        digest.quickRoom->skyType = static_cast<uint32_t>(Korvex::FileManager::GetSkyType());
        // Without the manager or its innings, the made-up room keeps the innings that its model
        // starts with.
        if (global && global->RoomInnings()) {
            digest.quickRoom->inning = global->RoomInnings()->Inning;
            digest.quickRoom->maxInning = global->RoomInnings()->MaxInning;
            digest.quickRoom->tieBreakInning = global->RoomInnings()->TieBreakInning;
        }
    }
    const int innings = static_cast<int>(digest.quickRoom->inning);
    // The start line comes first, then all the verdicts, then all the packets, then the end mark.
    // The verdicts are not interleaved with the packets by time, since the match is already over.
    feed << Korvex::RefereeFeed::StartLine(seed, innings, digest) << '\n';
    for (const Korvex::RefereeTape::Verdict& verdict : verdicts) {
        // A verdict with seed 42 given at 1500 makes "verdict 42 1500", and one with no time makes
        // "verdict 42".
        feed << "verdict " << verdict.seed;
        if (verdict.ms) feed << ' ' << *verdict.ms;
        feed << '\n';
    }
    for (const Korvex::Server::TapedPacket& taped : tape->Packets()) {
        feed << Korvex::RefereeFeed::PacketLine(taped.from, taped.at.count(), taped.packet) << '\n';
    }
    feed << "end\n";
    // A stream that failed to open stays failed through the writes, so this check also covers the
    // open.
    if (!feed) throw ScriptError("cannot write " + file.string());
}

}  // namespace

std::string WriteRefereed(Session& session, const std::filesystem::path& file, std::chrono::milliseconds within) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw ScriptError("write refereed needs the driver's own server");
    const ServerRoom last = LastServerRoom(session);
    const std::vector<uint8_t>& room = last.sessionKey;
    // The predicate never holds, so no state of the match along the way is taken as reason enough
    // to stop waiting. When the time runs out, the plays known so far are still written.
    const Korvex::Server::RefereedMatch match =
        server->Referee().WaitFor(room, [](const Korvex::Server::RefereedMatch&) { return false; }, within);
    std::string lines;
    for (const Korvex::Server::RefereedPlay& play : match.plays) {
        // The doubled braces print as single ones. The half is spelled out as true or false to be
        // valid JSON, and `last` goes in without quotes, so it must already be a JSON value.
        lines += Engine::Format(
            "{{\"play\":{0},\"top\":{1},\"inning\":{2},\"away\":{3},\"home\":{4},\"outs\":{5},\"balls\":{6},"
            "\"strikes\":{7},\"bases\":[{8},{9},{10}],\"last\":{11}}}\n",
            play.play, play.top ? "true" : "false", play.inning, play.away, play.home, play.outs, play.balls,
            play.strikes, play.bases[0], play.bases[1], play.bases[2], play.last);
    }
    // The file is replaced even when there are no plays, which leaves it empty rather than holding
    // an earlier run's lines.
    std::ofstream out(file, std::ios::trunc);
    out << lines;
    if (!out) throw ScriptError("cannot write " + file.string());
    std::string disputes;
    for (const Korvex::Server::RefereedDispute& dispute : match.disputes) {
        std::string agrees;
        // Peer 1 is the host and any other number the guest. A dispute 2 that the host's view won
        // with verdict 7 reads ", dispute 2 with the host (verdict 7)"; with no agreeing peer and
        // no verdict it reads ", dispute 2 with the view of neither (no verdict)".
        for (const uint8_t peer : dispute.agrees)
            agrees += (agrees.empty() ? "" : " and ") + std::string(peer == 1 ? "host" : "guest");
        disputes += Engine::Format(", dispute {0} with the {1} ({2})", dispute.number,
                                   agrees.empty() ? "view of neither" : agrees,
                                   dispute.verdict > 0 ? "verdict " + std::to_string(dispute.verdict) : "no verdict");
    }
    // A set match is tested first, so its score wins over the other flags. The away score comes
    // first: away 3 and home 2 give "set 3-2".
    const std::string end = match.set    ? Engine::Format("set {0}-{1}", match.away, match.home)
                            : match.lost ? "lost: " + match.why + match.ConductWords()
                                         : std::string(match.running ? "still running" : "not running");
    // The disputes bring their own leading commas, so the line reads well with or without them:
    // "12 plays, set 3-2" or "12 plays, dispute 1 with the guest (verdict 7), set 3-2".
    return Engine::Format("{0} plays{1}, {2}{3}", match.plays.size(), disputes, end,
                          last.carried ? "" : " (a room that the relay never carried)");
}

Refereed Referee(Session& session, const std::filesystem::path& plays, const std::filesystem::path& book,
                 const std::filesystem::path& feed) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw ScriptError("referee needs the driver's own server");
    const Engine::Ref<Korvex::RealtimeManager> realtime = Korvex::RealtimeManager::I();
    if (!realtime) throw ScriptError("referee needs the relay's manager");
    // Away from the match that was played, and then the match of the same room again, on the room's decks and seed.
    Korvex::AppSceneManager::I()->JumpScene(Korvex::GameSceneType::DebugTop);
    // The old match scene must be gone before the new match begins: the later wait looks for the
    // same scene name and would otherwise end at once on the old scene.
    session.RunUntil([] { return !Engine::Scenes::IsLoaded("InGameNormal") && Engine::Scenes::IsLoaded("DebugTop"); },
                     "the match to be left");
    realtime->Close(Korvex::Network::RealtimeCode::FORCE);
    const std::vector<uint8_t> room = LastRoom(*server);
    std::unique_ptr<Korvex::RefereeTape> tape = TapeOf(*server, room);
    const std::vector<Korvex::RefereeTape::Verdict> verdicts = Verdicts(session, room);
    // The verdicts must be on the tape before `Begin`, which takes the tape over and leaves this
    // pointer empty.
    tape->SetVerdicts(verdicts);
    const int seed = RoomSeed(session, room);
    const std::shared_ptr<Korvex::BattleMatchingDigestResponse> digest = RoomDecks(session);
    // Written before the replay starts, so the feed is there even when the refereed match later
    // fails. It reads the packets from the server again rather than from `tape`.
    if (!feed.empty()) WriteFeed(feed, *server, room, seed, verdicts, *digest);
    Korvex::RefereeMatch::Begin(std::move(tape), *digest, seed);
    session.RunUntil([] { return Engine::Scenes::IsLoaded("InGameNormal"); }, "the referee's match");
    // The referee follows the tape, not the wall clock: it plays as fast as it can.
    session.SetPaced(false);
    Refereed refereed;
    // Both clocks start once the match scene is loaded, which keeps the loading out of the ratio.
    const double startGame = Engine::Time::Unscaled();
    const double startProcessor = Engine::Graphics::ThreadProcessorSeconds();
    std::ofstream bookLines;
    if (!book.empty()) {
        bookLines.open(book, std::ios::trunc);
        if (!bookLines) throw ScriptError("cannot write " + book.string());
    }
    int landed = 0;
    refereed.plays = WatchBoard(session, plays, [&] {
        // Counted before use, so the first play is number 1, and counted even when no book is
        // written.
        ++landed;
        // `std::endl` flushes each line, so the book holds the plays so far if the match stalls.
        if (bookLines.is_open()) bookLines << Korvex::RefereeMatch::BookAfterPlay(landed) << std::endl;
    });
    // As an example, 1200 s of game time over 60 s of processor time means one core can referee 20
    // such matches at playing speed.
    refereed.gameSeconds = Engine::Time::Unscaled() - startGame;
    refereed.processorSeconds = Engine::Graphics::ThreadProcessorSeconds() - startProcessor;
    Korvex::RefereeMatch::Stop();
    return refereed;
}

}  // namespace Testing::Drive
