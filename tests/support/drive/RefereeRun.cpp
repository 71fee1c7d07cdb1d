#include "tests/support/drive/RefereeRun.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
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

}  // namespace

Refereed Referee(Session& session, const std::filesystem::path& plays) {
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
    realtime->PlayTape(TapeOf(*server, room));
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
    refereed.plays = WatchBoard(session, plays);
    refereed.gameSeconds = Engine::Time::Unscaled() - startGame;
    refereed.processorSeconds = Engine::Graphics::ThreadProcessorSeconds() - startProcessor;
    realtime->Close(Korvex::Network::RealtimeCode::FORCE);
    return refereed;
}

}  // namespace Testing::Drive
