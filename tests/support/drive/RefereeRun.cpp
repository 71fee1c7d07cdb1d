#include "tests/support/drive/RefereeRun.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "server/LocalServer.h"
#include "server/referee/RoomTape.h"
#include "server/state/StateDatabase.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/NormalGameSceneParam.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/NetGameState.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/referee/RefereeTape.h"
#include "tests/support/drive/BoardWatch.h"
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
    SQLite::Database database(session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName,
                              SQLite::OPEN_READONLY);
    SQLite::Statement row(database, "SELECT seed FROM pvp_rooms WHERE session_key = ? ORDER BY id DESC LIMIT 1");
    row.bind(1, sessionKey.data(), static_cast<int>(sessionKey.size()));
    if (!row.executeStep()) throw ScriptError("the server keeps no room of the tape");
    return row.getColumn(0).getInt();
}

/// The seeds of the room's verdicts, in the order in which they were given.
std::vector<int> VerdictSeeds(const Session& session, const std::vector<uint8_t>& sessionKey) {
    SQLite::Database database(session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName,
                              SQLite::OPEN_READONLY);
    SQLite::Statement row(database,
                          "SELECT j.seed FROM pvp_judges j WHERE j.room_id = (SELECT id FROM pvp_rooms WHERE "
                          "session_key = ? ORDER BY id DESC LIMIT 1) ORDER BY j.judge_count");
    row.bind(1, sessionKey.data(), static_cast<int>(sessionKey.size()));
    std::vector<int> seeds;
    while (row.executeStep()) seeds.push_back(row.getColumn(0).getInt());
    return seeds;
}

/// The room's tape, as the referee plays it.
std::unique_ptr<Korvex::RefereeTape> TapeOf(Korvex::Server::LocalServer& server, const std::vector<uint8_t>& key) {
    const std::optional<Korvex::Server::RoomTape> tape = server.Tapes().Tape(key);
    if (!tape) throw ScriptError("the room's tape has gone");
    if (tape->Cut()) throw ScriptError("the room's tape was cut");
    std::vector<Korvex::RefereeTape::Frame> frames;
    for (const Korvex::Server::TapedPacket& taped : tape->Packets()) {
        std::string error;
        std::optional<Korvex::Network::Packet> packet = Korvex::Network::Packet::Deserialize(taped.packet, error);
        if (!packet) throw ScriptError("a taped packet does not read: " + error);
        frames.push_back({taped.from, taped.at.count(), std::move(*packet)});
    }
    return std::make_unique<Korvex::RefereeTape>(std::move(frames));
}

/// Both members' decks of the room, as the server keeps them, and the side of this driver's member.
std::shared_ptr<Korvex::BattleMatchingDigestResponse> RoomDecks(Session& session) {
    std::shared_ptr<Korvex::BattleMatchingDigestResponse> answer;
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

/// The referee's book after the play that has just landed, as one JSON object.
std::string BookAfterPlay(int play) {
    const Engine::Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
    if (!book) return "{}";
    using Korvex::BaseType;
    using Korvex::NetGameState;
    std::string last = "null";
    if (book->IsLastBatterRecordValid()) last = Engine::EncodeJson(Engine::ToValue(book->LastBatterRecord()));
    return Engine::Format(
        "{{\"play\":{0},\"top\":{1},\"inning\":{2},\"away\":{3},\"home\":{4},\"outs\":{5},\"balls\":{6},"
        "\"strikes\":{7},\"bases\":[{8},{9},{10}],\"last\":{11}}}",
        play, book->IsCurrentTop() ? "true" : "false", book->CurrentInning() + 1, book->AwayScore(), book->HomeScore(),
        book->Out(), book->Ball(), book->Strike(), NetGameState::GetRunnerPlayerId(BaseType::First),
        NetGameState::GetRunnerPlayerId(BaseType::Second), NetGameState::GetRunnerPlayerId(BaseType::Third), last);
}

}  // namespace

Refereed Referee(Session& session, const std::filesystem::path& plays, const std::filesystem::path& book) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw ScriptError("referee needs the driver's own server");
    const Engine::Ref<Korvex::RealtimeManager> realtime = Korvex::RealtimeManager::I();
    if (!realtime) throw ScriptError("referee needs the relay's manager");
    // Away from the match that was played, and then the match of the same room again, on the room's decks and seed.
    Korvex::AppSceneManager::I()->JumpScene(Korvex::GameSceneType::DebugTop);
    session.RunUntil([] { return !Engine::Scenes::IsLoaded("InGameNormal") && Engine::Scenes::IsLoaded("DebugTop"); },
                     "the match to be left");
    realtime->Close(Korvex::Network::RealtimeCode::FORCE);
    const std::vector<uint8_t> room = LastRoom(*server);
    std::unique_ptr<Korvex::RefereeTape> tape = TapeOf(*server, room);
    tape->SetVerdictSeeds(VerdictSeeds(session, room));
    realtime->PlayTape(std::move(tape));
    Korvex::FileManager::SetMainMode(Korvex::MainGameMode::Pvp);
    Korvex::FileManager::SetIngameMode(Korvex::InGameMode::Normal);
    const std::shared_ptr<Korvex::BattleMatchingDigestResponse> decks = RoomDecks(session);
    Korvex::FileManager::SetStartMode(decks->isHome ? Korvex::StartMode::Home : Korvex::StartMode::Away);
    if (const Engine::Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I()) {
        global->SetMyDeck(decks->myDeck);
        global->SetTargetDeck(decks->targetDeck);
        global->SetMyApplyCharaComboList(decks->myCharaComboList);
        global->SetTargetApplyCharaComboList(decks->targetCharaComboList);
        global->SetTargetUser(decks->targetUser);
        global->SetTargetPvpStatusModel(decks->targetUserPvpStatus);
        global->SetupInGameData(Korvex::FileManager::GetStartMode());
        // The match takes the shared seed once, and forgets it.
        global->SetPvpGameRandomSeed(RoomSeed(session, room));
    }
    auto param = std::make_shared<Korvex::NormalGameSceneParam>();
    param->pvp = Korvex::PvpMode::Pvp;
    Korvex::AppSceneManager::I()->JumpScene(Korvex::GameSceneType::InGameNormal, param);
    session.RunUntil([] { return Engine::Scenes::IsLoaded("InGameNormal"); }, "the referee's match");
    // The referee follows the tape, not the wall clock: it plays as fast as it can.
    session.SetPaced(false);
    Refereed refereed;
    const double startGame = Engine::Time::Unscaled();
    const double startProcessor = Engine::Graphics::ThreadProcessorSeconds();
    std::ofstream bookLines;
    if (!book.empty()) {
        bookLines.open(book, std::ios::trunc);
        if (!bookLines) throw ScriptError("cannot write " + book.string());
    }
    int landed = 0;
    refereed.plays = WatchBoard(session, plays, [&] {
        ++landed;
        if (bookLines.is_open()) bookLines << BookAfterPlay(landed) << std::endl;
    });
    refereed.gameSeconds = Engine::Time::Unscaled() - startGame;
    refereed.processorSeconds = Engine::Graphics::ThreadProcessorSeconds() - startProcessor;
    realtime->Close(Korvex::Network::RealtimeCode::FORCE);
    return refereed;
}

}  // namespace Testing::Drive
