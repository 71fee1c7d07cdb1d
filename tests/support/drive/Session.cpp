/*
 * Drives the game from a test: it prepares the engine, runs local servers for it and advances the
 * world frame by frame. StartServer is the one place that starts the driver's own server, and the
 * calls that need that server go through it first. The run calls come down to RunOneFrame, which
 * moves the game, carries the server's clock along and then throws what OnLog recorded. Gestures
 * are kept as a moment in game time, m_GestureAt, which lets input be fed ahead of the frames left
 * undrawn. Settings of the own server must be made before it starts, and Finish is called last to
 * settle the announced errors.
 */
#include "tests/support/drive/Session.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "app/Launch.h"
#include "engine/animation/Animator.h"
#include "engine/assets/PackedContent.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/reflect/Encoding.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Directories.h"
#include "server/LocalServer.h"
#include "server/MasterData.h"
#include "server/PreparedAccounts.h"
#include "server/ServerKeys.h"
#include "server/referee/RoomTape.h"
#include "src/data/storage/FileManager.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/match/ai/tree/State.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameUtility.h"
#include "src/net/api/Message.h"
#include "src/net/api/Response.h"
#include "tests/support/DriverLeaks.h"
#include "tests/support/drive/FrameTrace.h"
#include "tests/support/drive/Script.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

// The separator is put in only once the text holds something, so "a" and "b" with "," give "a,b",
// while an empty first part leaves no leading separator.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

/// The current scene's step and its directors' states, then the other directors'.
std::vector<std::string> DirectorLines() {
    std::vector<std::string> lines;
    const Ref<Korvex::GameScene> scene = Korvex::GameScene::I();
    if (scene) {
        lines.push_back(scene->DescribeProgress());
    }
    for (const Ref<Korvex::DirectorBase>& director : SceneObject::FindComponentsInScenes<Korvex::DirectorBase>()) {
        // Directors below the scene's object are already covered by the scene's own line; without
        // a scene all of them are listed here.
        if (!scene || !director->Object().IsChildOf(Ref<SceneObject>(scene->Object()))) {
            lines.push_back(director->DescribeProgress());
        }
    }
    return lines;
}

/// The top layer of a role's root, of whichever character class it is.
template <class... T>
const Korvex::AI::StateLayer* RootLayerOf(const Korvex::AI::INode* node) {
    // The fold tries the classes in the order given and keeps the first cast that succeeds; once a
    // layer is found the remaining casts are skipped. Null means that the node is no root of these
    // classes.
    const Korvex::AI::StateLayer* layer = nullptr;
    ((layer = layer ? layer : [&]() -> const Korvex::AI::StateLayer* {
         const auto* root = dynamic_cast<const Korvex::AI::StateCharacterRoot<T>*>(node);
         return root ? &root->RootLayer() : nullptr;
     }()),
     ...);
    return layer;
}

/// A node of a state tree and, for a layer, its own state and active child: "Runner>RunReturn".
std::string DescribeNode(const Korvex::AI::INode* node) {
    if (!node) return "-";
    std::string text = Engine::EnumName(node->ID());
    // Roots are tried before plain layers, since their top layer has to be fetched from them. A
    // root whose layer has an own state and an active child reads "Root:Layer(Own)>Child".
    if (const Korvex::AI::StateLayer* root =
            RootLayerOf<Korvex::BatterControllerSkelton, Korvex::CatcherControllerSkelton,
                        Korvex::DefenseControllerSkelton, Korvex::PitcherControllerSkelton,
                        Korvex::RunnerControllerSkelton>(node)) {
        return text + ":" + DescribeNode(root);
    }
    if (const auto* layer = dynamic_cast<const Korvex::AI::StateLayer*>(node)) {
        // Both parts are described by recursion, so an active child that is a layer itself adds
        // its own state and child in turn.
        if (layer->OwnState()) text += "(" + DescribeNode(layer->OwnState()) + ")";
        if (layer->IsChildActive()) text += ">" + DescribeNode(layer->ActiveChild());
    }
    return text;
}

/// Each match character that is active: its brain's states, its action, where it stands and its animation state.
std::vector<std::string> CharacterLines() {
    std::vector<std::string> lines;
    for (const Ref<Korvex::GameCharacterController>& chara :
         SceneObject::FindComponentsInScenes<Korvex::GameCharacterController>()) {
        const Vector3 at = chara->CurrentPosition();
        std::string line = chara->Object().Name() + " [" + std::string(chara->GetClass().name) + "] brain " +
                           (chara->Brain().IsActive() ? "" : "(inactive) ") +
                           DescribeNode(chara->Brain().ActiveNode()) + ", action " +
                           Engine::EnumName(chara->CurrentActionID()) + ", at (" + std::to_string(at.x) + ", " +
                           std::to_string(at.z) + ")";
        const auto number = [](float value) { return Engine::Format("{0:0.00}", value); };
        if (const Ref<Korvex::UnitMoveCharacter> move = chara->UnitMove()) {
            const Vector3 v = move->Velocity();
            line +=
                ", velocity (" + number(v.x) + ", " + number(v.z) + ")" + (move->IsEndPathMove() ? "" : " on a path");
        }
        // Other characters fail this cast and get no word on bases.
        if (const auto* runner = dynamic_cast<const Korvex::RunnerControllerSkelton*>(chara.Get())) {
            line += runner->IsOnBase() ? ", on base " : ", off base, last ";
            line += Engine::EnumName(runner->CurrentOccupation());
        }
        const Ref<Korvex::GameCharacterAvatar> avatar = chara->MyAvatar();
        if (avatar) {
            const Vector3 body = avatar->BodyDirection();
            const Vector3 facing = chara->Object().Forward();
            line += ", body (" + number(body.x) + ", " + number(body.z) + ") facing (" + number(facing.x) + ", " +
                    number(facing.z) + ")";
        }
        if (avatar && avatar->MyAnimator()) {
            line += ", animation " + std::string(avatar->MyAnimator()->CurrentState().path);
        }
        lines.push_back(std::move(line));
    }
    const Ref<Korvex::InGameFieldManager> field = Korvex::InGameFieldManager::I();
    // Without a field manager there is no ball to ask for, and the line is left out just as when
    // the field has no ball.
    if (const Ref<Korvex::BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
        const Vector3 at = ball->Object().Position();
        const Ref<Korvex::DefenseControllerSkelton> owner = ball->Owner();
        lines.push_back(Engine::Format(
            "batted ball at ({0:0.00}, {1:0.00}, {2:0.00}), {3}, held by {4}{5}{6}{7}{8}", at.x, at.y, at.z,
            ball->IsCatchedOnce() ? "caught once" : "never caught",
            owner ? owner->Object().Name() : std::string("nobody"), ball->IsScheduledToFoul() ? ", to be foul" : "",
            ball->IsScheduledToHomerun() ? ", to be a home run" : "", ball->IsHitFence() ? ", off the fence" : "",
            ball->IsInFoulZone() ? ", in foul ground" : ""));
    }
    return lines;
}

// It also names the second server's folder of shared keys, which keeps them apart from the first
// server's.
constexpr const char* kSecondHostName = "second.korvex.localhost";

/// A millisecond's leeway, so that a span written to the millisecond ends at the frame that ends it.
constexpr double kSpanLeeway = 1e-3;

/// The files that a server's keys leave in its state folder.
constexpr std::array<const char*, 5> kServerKeyFiles = {"signing-key.pem", "default-key", "default-iv",
                                                        "certificate-key.pem", "certificate.pem"};

/// The keys of the driver's servers for one host name, in the user's cache: made once, they serve every run, where each
/// run's fresh state folder would make its own, and an RSA key takes a good part of a second to find.
std::filesystem::path SharedServerKeys(const std::string& hostName) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder;
    // A relative path is passed over, as it would depend on the working directory. With neither
    // variable usable the result is empty, which LendServerKeys takes as having nothing to share.
    if (cache && cache[0] == '/') {
        folder = cache;
    } else if (home && home[0] == '/') {
        folder = std::filesystem::path(home) / ".cache";
    } else {
        return {};
    }
    return folder / "korvex-drive" / ("server-keys-" + hostName);
}

/// Gives a state folder that holds no keys yet the driver's shared ones, which are made first where there are none:
/// from the system's cryptographic source as the server makes its own, readable by the owner only. A run started at
/// the same time makes its own set beside this one's, and the first to be put in place is the one that both use.
/// Anything that fails leaves the folder to the server, which makes keys of its own.
void LendServerKeys(const std::filesystem::path& stateDir, const std::string& hostName) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The first key file stands for the whole set: a folder that has it keeps its own keys. The
    // error code keeps a failing look at the disk from throwing here, outside the try.
    if (fs::exists(stateDir / kServerKeyFiles[0], error)) return;
    const fs::path shared = SharedServerKeys(hostName);
    if (shared.empty()) return;
    try {
        if (!fs::exists(shared / kServerKeyFiles.back())) {
            // True only when a folder was really created, so one that was there before keeps its
            // permissions.
            if (fs::create_directories(shared.parent_path())) {
                fs::permissions(shared.parent_path(), fs::perms::owner_all);
            }
            // The process id tells apart runs started together, and the clock's count tells apart
            // two sets made by one process.
            const fs::path making =
                shared.parent_path() /
                (shared.filename().string() + "." + std::to_string(getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".part");
            fs::create_directory(making);
            // The folder is closed to others before any key is written into it.
            fs::permissions(making, fs::perms::owner_all);
            {
                // Constructing the keys writes their files into the folder; the scope ends the
                // object before the folder is moved.
                const Korvex::Server::ServerKeys made(making, hostName);
            }
            // The finished set appears under its shared name in one step. Renaming onto a folder
            // that already holds files fails, so the later of two runs drops its own set and
            // copies the one in place.
            fs::rename(making, shared, error);
            if (error) fs::remove_all(making, error);
        }
        if (fs::create_directories(stateDir)) {
            fs::permissions(stateDir, fs::perms::owner_all);
        }
        for (const char* file : kServerKeyFiles) {
            fs::copy_file(shared / file, stateDir / file, fs::copy_options::skip_existing);
        }
    } catch (const std::exception&) {
        // A copy that broke off halfway must not leave part of a set behind, as the server would
        // then find some keys and lack others. The error code keeps the clean-up itself from
        // throwing.
        for (const char* file : kServerKeyFiles) fs::remove(stateDir / file, error);
    }
}

}  // namespace

// The temporary folder is made while m_Root is initialised, so m_TemporaryRoot has to be declared
// before m_Root. With both rates given the lower one holds, so 60 and 10 give 10; with one given
// it is that one, as 0 and 10 give 10; with neither it stays 0.
Session::Session(const Options& options)
    : m_Root(options.dataDir.empty() ? m_TemporaryRoot.emplace().Path() : options.dataDir),
      m_SettingsFile(options.settingsFile),
      m_RefereeProgram(options.refereeProgram),
      m_OwnClubBonus(options.ownClubBonus),
      m_Paced(options.paced),
      m_ShownRate(options.frameRate > 0 && options.shownRate > 0 ? std::min(options.frameRate, options.shownRate)
                                                                 : std::max(options.frameRate, options.shownRate)),
      m_Seed(options.seed) {
    // Only a state folder that does not exist yet starts the server's clock at local noon of the
    // day, twelve hours from either midnight. This has to come before any server starts, since
    // starting one creates the folder.
    if (!std::filesystem::exists(ServerStateFolder())) {
        const Engine::CalendarTime today = DateTime::FromUnixSeconds(m_ServerStart).Local();
        m_ServerStart = DateTime::FromLocal(today.year, today.month, today.day, 12).UnixSeconds();
        m_ServerSeconds->store(m_ServerStart);
    }
    StartEngine();
    // The own server's tables are read while the display opens.
    if (m_SettingsFile.empty()) Korvex::Server::MasterData::ReadAhead(PackedContent::Directory());
    Display::Open(options.display);
    if (options.display != DisplayKind::None) KeepLoadedLibraries();
    // Software drawing is slow, so only a window draws every frame; a screenshot draws its own.
    World::SetDrawing(options.display == DisplayKind::Window);
}

// Shared by the constructor and Restart. The servers are not touched: those that run are handed to
// the fresh engine through ServerSettings.
void Session::StartEngine() {
    World::Reset();
    // The reset ended every subscription: the fresh engine's log is watched from its first line, as the first one's.
    Log::Subscribe(Bind(this, &Session::OnLog));
    // Each profile has a data folder of its own: "app" while the name is empty, "app-guest" for a
    // profile called "guest".
    Korvex::App::PrepareEngine(
        {.servers = ServerSettings(), .dataDir = m_Root / (m_Profile.empty() ? "app" : "app-" + m_Profile)});
    Time::UseVirtualClock();
    // Read after the switch to the virtual clock, so the first frame's difference in RunOneFrame
    // does not count the jump between clocks.
    m_RealAtLastFrame = Time::Real();
    // The match seeds its plays from the tick count: a seed of its own for every seed of the run.
    Time::SetVirtualStartTick(static_cast<int64_t>(m_Seed % 1'000'000) * 7'919'011);
    // Seeds a million apart share a start tick, as 3 and 1000003 both give 23757033, but they
    // still differ here.
    Random::Seed(m_Seed);
}

// Starts the app anew within the same run. Servers, logins, announced errors and the game seconds
// counted so far are kept.
void Session::Restart() {
    // What other threads logged before the restart is still this run's, and the reset would drop it unheard.
    Log::DeliverQueuedLines();
    const bool wasDrawing = World::IsDrawing();
    StartEngine();
    World::SetDrawing(wasDrawing);
    // The manager of the old world is forgotten, so the next match can be handed over once that is
    // asked for again.
    m_HandedOver = nullptr;
    m_ComputerPlays = false;
}

// The allowed characters exclude slashes and dots, so the name stays a single folder name. "first"
// stands for the empty name and its folder "app". The app restarts even when the profile is the
// one in use.
void Session::UseProfile(const std::string& name) {
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
        throw std::runtime_error("a profile is named by lower-case letters, digits and dashes, not '" + name + "'");
    }
    m_Profile = name == "first" ? std::string() : name;
    Restart();
}

void Session::MoveServerClock(int64_t seconds) {
    if (!m_SettingsFile.empty()) throw std::runtime_error("only the driver's own server's clock can be moved");
    StartServer();
    // Added after StartServer on purpose: a server started just now took the old offset, and
    // MoveClock brings it up to the new one. Added before, a move of 3600 on a fresh server would
    // count as 7200. The sum is kept for servers started later.
    m_ClockOffset += seconds;
    m_Server->MoveClock(seconds);
}

void Session::RestartServer() {
    if (!m_SettingsFile.empty()) throw std::runtime_error("only the driver's own server can be restarted");
    // The old server has to be gone first, both because StartServer does nothing while there is
    // one and because the new one takes over the same state folder.
    m_Server.reset();
    StartServer();
}

void Session::StopServer() {
    if (!m_SettingsFile.empty()) throw std::runtime_error("only the driver's own server can be stopped");
    if (!m_Server) return;
    // The ports are noted while the server still exists, so StartServerAgain can open the same
    // ones for clients that hold the old address. A second stop returns above and leaves them as
    // noted.
    m_ServerPort = m_Server->Port();
    m_RelayPort = m_Server->RelayPort();
    m_Server.reset();
}

void Session::StartServerAgain() {
    if (!m_SettingsFile.empty()) throw std::runtime_error("only the driver's own server can be started again");
    StartServer();
    // The ports were wanted for this one start; a later RestartServer does not ask for them again.
    m_ServerPort = 0;
    m_RelayPort = 0;
}

// The world goes first, while the display and the host that its objects may use are still there.
// The servers are members and are destroyed only after this body.
Session::~Session() {
    World::Reset();
    Display::Close();
    Host::Install(nullptr);
    Directories::UseTemporary();
    Scenes::SetSource(nullptr);
}

void Session::Boot(const std::string& scene) {
    // The server must run before the first scene loads, because its start is what gives the client
    // an address to call. With a settings file this does nothing.
    StartServer();
    Korvex::App::LoadFirstScene(scene);
}

void Session::UseAccount(const std::string& key) {
    UseAccount(key, [](Korvex::Server::PreparedAccount&) {});
}

// The caller's change is applied to the description before the account is made from it. The login
// is saved as the client's current one and also kept under the key, where a later account of the
// same key replaces it.
void Session::UseAccount(const std::string& key, const std::function<void(Korvex::Server::PreparedAccount&)>& change) {
    if (!m_SettingsFile.empty()) {
        throw std::runtime_error("a prepared account needs the driver's own server, not the one of --settings");
    }
    StartServer();
    // Asks for the server that the client uses now, which may be the second one, so the account is
    // made where the client will sign in.
    Korvex::Server::PreparedAccount description = Server()->PreparedAccountOf(key);
    change(description);
    const Korvex::Server::LocalServer::Login login = Server()->PrepareAccount(description);
    Korvex::FileManager::SaveUserDataMeta(login.token, login.hash);
    m_Logins[key] = {login.token, login.hash};
}

// Switches back to an account that UseAccount made in this session by saving its login again;
// nothing is asked of a server.
void Session::SignIn(const std::string& key) {
    const auto found = m_Logins.find(key);
    if (found == m_Logins.end()) throw std::runtime_error("no account was made for " + key + " with 'account'");
    Korvex::FileManager::SaveUserDataMeta(found->second.first, found->second.second);
}

// Makes accounts for another driver to pick up with BorrowAccount. Each takes two lines, the token
// and then the hash, so three accounts fill six lines.
void Session::LendAccount(const std::string& key, const std::filesystem::path& file, int count) {
    if (!m_SettingsFile.empty()) {
        throw std::runtime_error("an account to lend needs the driver's own server, not the one of --settings");
    }
    StartServer();
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The scope closes the stream, and so writes out what it buffers, before the file is
        // renamed.
        std::ofstream out(partial);
        for (int made = 0; made < count; ++made) {
            const Korvex::Server::LocalServer::Login login = m_Server->PrepareAccount(key);
            out << login.token << '\n' << login.hash << '\n';
        }
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    // The other driver waits for the final name to exist, so that name may appear only when the
    // contents are complete.
    std::filesystem::rename(partial, file);
}

void Session::BorrowAccount(const std::filesystem::path& file) {
    // The limit is wall time: no frame runs during the wait, so game time stands still.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("no account was lent in " + file.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(file);
    std::string token;
    std::string hash;
    // Reads the first account of the file, in the order in which LendAccount writes it, and leaves
    // the file in place.
    std::getline(in, token);
    std::getline(in, hash);
    Korvex::FileManager::SaveUserDataMeta(token, hash);
}

// The value is handed over when StartServer builds the server, so a change during its life would
// go unheard; hence the exception. After StopServer it can be set again.
void Session::SetOwnClubBonus(int bonus) {
    if (m_Server) throw std::runtime_error("the server's club bonus is set before the server starts");
    m_OwnClubBonus = bonus;
}

void Session::SetLeagueInnings(int innings) {
    if (m_Server) throw std::runtime_error("the server's league innings are set before the server starts");
    m_LeagueInnings = innings;
}

void Session::SetRefereePlaces(size_t places) {
    if (m_Server) throw std::runtime_error("the server's referees' places are set before the server starts");
    m_RefereePlaces = places;
}

// Shared between the session and the server's callback, which holds a pointer of its own; the lock
// guards the list between the two. Each start of the own server begins an empty log.
struct Session::BattleCallLog {
    std::mutex lock;
    std::vector<BattleCall> calls;
};

// Gives one JSON object a line for each battle call logged. The room picks only the tape whose
// time the calls are measured against; calls are not filtered by room.
std::string Session::BattleCalls(const std::vector<uint8_t>& room) const {
    if (!m_Server || !m_BattleCalls) return {};
    // The tape's milliseconds now, and the steady clock's moment of them, read one after the other.
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::milliseconds since = m_Server->Tapes().Since(room).value_or(std::chrono::milliseconds(0));
    const std::scoped_lock lock(m_BattleCalls->lock);
    std::string text;
    for (const BattleCall& call : m_BattleCalls->calls) {
        // Sets a call on the tape's time by its age. With the tape at 5000 ms, a call 1200 ms old
        // gets 3800; with the tape at 500 ms it gets -700, a call from before the tape began.
        // Without a tape the count is from now, so calls come out at zero or below.
        const auto ms = since - std::chrono::duration_cast<std::chrono::milliseconds>(now - call.at);
        // The request goes in without quotes because it was already encoded as JSON when the call
        // was logged.
        text += Format("{{\"user\":{0},\"path\":\"{1}\",\"now\":{2},\"ms\":{3},\"request\":{4},\"error\":{5}}}\n",
                       call.user, call.path, call.now, ms.count(), call.request, call.error);
    }
    return text;
}

// Does nothing with a settings file or while the own server runs, so callers can ask for it
// whenever they need the server.
void Session::StartServer() {
    if (m_SettingsFile.empty() && !m_Server) {
        // Before the server is built, as it makes its own keys where it finds none.
        LendServerKeys(ServerStateFolder(), Korvex::Server::ServerKeys::kHostName);
        m_BattleCalls = std::make_shared<BattleCallLog>();
        m_Server = std::make_unique<Korvex::Server::LocalServer>(Korvex::Server::LocalServer::Options{
            .stateDir = ServerStateFolder(),
            .port = m_ServerPort,
            .relayPort = m_RelayPort,
            .log = [](const std::string& line) { Log::Warning("server: " + line); },
            .ownClubBonus = m_OwnClubBonus,
            .leagueInnings = m_LeagueInnings,
            .seed = m_Seed,
            .clockOffsetSeconds = m_ClockOffset,
            .clock = [seconds = m_ServerSeconds] { return seconds->load(); },
            .refereeProgram = m_RefereeProgram,
            .refereePlaces = m_RefereePlaces,
            // What the driver writes of a match once it is over (its tape, its calls, its pay, a referee's run) reads
            // the room's tape.
            .keptEndedTapes = 8,
            .calls =
                [log = m_BattleCalls](uint32_t user, const std::string& path, int64_t now, const Engine::Value& request,
                                      const Engine::Value& answer) {
                    if (!path.starts_with("/ajax/battle/")) return;
                    Korvex::Network::Response reply;
                    // -1 marks an answer that could not be unpacked, apart from the error numbers
                    // that answers carry.
                    const int error =
                        Korvex::Network::Message::Unpack(answer, reply) ? static_cast<int>(reply.Error) : -1;
                    const std::scoped_lock lock(log->lock);
                    log->calls.push_back(
                        {user, path, now, std::chrono::steady_clock::now(), Engine::EncodeJson(request), error});
                },
        });
        // The hook gets the server before the client is told of it, so what it sets up is in place
        // before the client learns the address.
        if (m_ServerStartHook) m_ServerStartHook(*m_Server);
        Korvex::App::UseServers(ServerSettings());
    }
}

// Adds a server with its own folder, host name and keys. It reads the same counter of seconds as
// the first, but gets no clock offset, and MoveServerClock does not move it.
void Session::StartSecondServer() {
    if (!m_SettingsFile.empty()) throw std::runtime_error("a second server needs the driver's own, not --settings");
    if (m_SecondServer) return;
    LendServerKeys(m_Root / "second-server", kSecondHostName);
    m_SecondServer = std::make_unique<Korvex::Server::LocalServer>(Korvex::Server::LocalServer::Options{
        .stateDir = m_Root / "second-server",
        .hostName = kSecondHostName,
        .log = [](const std::string& line) { Log::Warning("second server: " + line); },
        .seed = m_Seed,
        .clock = [seconds = m_ServerSeconds] { return seconds->load(); },
    });
    Korvex::App::UseServers(ServerSettings());
}

// A settings file stands alone. Otherwise the list holds the servers that run, the own one before
// the second, and is empty before either has started.
std::vector<ClientSettings> Session::ServerSettings() const {
    if (!m_SettingsFile.empty()) return {ClientSettings::Load(m_SettingsFile)};
    std::vector<ClientSettings> servers;
    for (const auto* server : {m_Server.get(), m_SecondServer.get()}) {
        if (server) servers.push_back(server->Settings());
    }
    return servers;
}

Korvex::Server::LocalServer* Session::Server() const {
    // The client's current app address tells which server it uses. Anything but the second's falls
    // back to the own server, which is null when none runs.
    if (m_SecondServer && Host::Current().Settings().appUrl == m_SecondServer->Settings().appUrl) {
        return m_SecondServer.get();
    }
    return m_Server.get();
}

// Called before each frame while the computer plays, so every early return simply means another
// try at the next frame.
void Session::HandOverToComputer() {
    if (!Korvex::InGameManager::IsValid()) return;
    const Ref<Korvex::InGameManager> manager = Korvex::InGameManager::I();
    // Each manager is handed over once; a match with a new manager is handed over again.
    if (manager == m_HandedOver) return;
    // The manager starts each match under user control. The user gives his side to the computer once the match has
    // passed its opening set-up, which chooses the levels of a match he plays, and before the first at-bat.
    const Ref<Korvex::NormalGameDirector> director = SceneObject::FindComponentInScenes<Korvex::NormalGameDirector>();
    if (!director) return;
    using enum Korvex::InGameState;
    const Korvex::InGameState state = director->CurrentState();
    if (state == Start || state == InitializeSetup || state == ResumeSetup) return;
    Korvex::InGameUtility::SetInGamePlayMode(Korvex::InGamePlayMode::Manager);
    m_HandedOver = manager;
}

// Game seconds from one turn of the driver to the next. At 60 frames a second and a shown rate of
// 10 that is 0.1 s; a shown rate of 120 cannot beat the frame and gives 1/60 s.
double Session::ShownFrameSeconds() const {
    const double frame = 1.0 / Time::TargetFrameRate();
    return ShowsEveryFrame() || m_LooksAtEveryFrame ? frame : std::max(frame, 1.0 / m_ShownRate);
}

double Session::NextShownAt() const {
    const double frame = 1.0 / Time::TargetFrameRate();
    if (ShowsEveryFrame() || m_LooksAtEveryFrame) return Time::Unscaled() + frame;
    // As RunFrame counts them.
    double since = m_SinceShown;
    // Plays RunFrame's count ahead without changing it, so the two must use the same test. At 60
    // frames and a shown rate of 20, starting from zero, the third frame is shown and the answer
    // is 0.05 s from now.
    for (int frames = 1;; ++frames) {
        since += frame;
        if (since >= 1.0 / m_ShownRate - 1e-9) return Time::Unscaled() + frames * frame;
    }
}

// Runs frames up to and including the next shown one, so game time may move by several frames in
// one call. At 60 frames and a shown rate of 20 that is two frames left out and one shown.
void Session::RunFrame() {
    ++m_ShownFrames;
    if (ShowsEveryFrame()) {
        RunOneFrame(true);
        return;
    }
    // A gesture whose moment the frames have reached is over.
    const std::shared_ptr<void> reached(nullptr, [this](void*) {
        // A shared_ptr calls its deleter even for a null pointer, so this runs on each way out of
        // the loop below, an exception from a frame included.
        if (m_GestureAt && Time::Unscaled() > *m_GestureAt - 0.5 / Time::TargetFrameRate()) m_GestureAt.reset();
    });
    // The frames left out run as fast as they can, and the one shown after them keeps to the shown rate.
    for (;;) {
        m_SinceShown += 1.0 / Time::TargetFrameRate();
        const bool shown = m_SinceShown >= 1.0 / m_ShownRate - 1e-9;
        // The remainder is carried over, which keeps the average right when the rates do not
        // divide. At 60 frames and a shown rate of 25, pictures come after 3, 2, 3, 2 and 2
        // frames: 12 frames for 5 pictures.
        if (shown) m_SinceShown -= 1.0 / m_ShownRate;
        // Frames longer than the shown rate's period are each shown, and owe nothing to the next.
        if (m_SinceShown >= 1.0 / m_ShownRate) m_SinceShown = 0;
        RunOneFrame(shown);
        // A driver that looks at every frame takes its turn after each, shown or not.
        if (shown || m_LooksAtEveryFrame) return;
    }
}

void Session::RunFor(double seconds) {
    // At 60 frames a second, 0.1 s ends after six frames; without the leeway a rounding error in
    // their sum could ask for a seventh. Where frames are left out, the span may run on to the
    // next shown one.
    const double until = Time::Unscaled() + seconds - kSpanLeeway;
    while (Time::Unscaled() < until) RunFrame();
}

void Session::FeedInGesture(const std::function<void()>& feed) {
    const double frame = 1.0 / Time::TargetFrameRate();
    const double at = GestureTime();
    // Half a frame before the moment of the frame that reads them, which sums of frame lengths cannot miss.
    Input::SetFeedMoment(Time::Real() + (at - Time::Unscaled()) + frame / 2);
    // Takes the moment back when the function ends, even if the feed throws, so later input is not
    // stamped with it.
    const std::shared_ptr<void> unstamp(nullptr,
                                        [](void*) { Input::SetFeedMoment(std::numeric_limits<double>::quiet_NaN()); });
    feed();
    // The next step of the gesture falls one frame later, so that two steps are not read in the
    // same frame.
    m_GestureAt = at + frame;
    if (ShowsEveryFrame() || m_LooksAtEveryFrame) FinishGesture();
}

void Session::WaitInGesture(double seconds, bool fromNow) {
    const double frame = 1.0 / Time::TargetFrameRate();
    // Rounds up to whole frames: at 60 a second, 0.05 s makes 3 frames, and zero or less makes
    // none.
    const double frames = frame * std::max(0.0, std::ceil((seconds - kSpanLeeway) / frame));
    // A gesture under way is only put off; no frame runs until something needs the moment to be
    // reached.
    if (m_GestureAt) {
        *m_GestureAt += frames;
        return;
    }
    if (ShowsEveryFrame() || m_LooksAtEveryFrame) return RunFor(seconds);
    // The moment given to StandAt counts only while no frame has run since; after that the span
    // starts from now.
    const bool stood = !fromNow && m_StoodAt && m_StoodFrame == Time::FrameCount();
    const double ends = (stood ? *m_StoodAt : Time::Unscaled()) + frames;
    // A span that ended before the last picture is over.
    if (ends > Time::Unscaled() + frame / 2) m_GestureAt = ends;
}

void Session::StandAt(double at) {
    m_StoodAt = at;
    m_StoodFrame = Time::FrameCount();
}

void Session::PauseUntil(double at) {
    // Only ever puts the moment off: one that is earlier, or less than half a frame later, changes
    // nothing.
    if (at > GestureTime() + 0.5 / Time::TargetFrameRate()) m_GestureAt = at;
}

void Session::RunToGestureMoment() {
    // Half a frame's leeway against sums of frame lengths.
    while (m_GestureAt && NextShownAt() < *m_GestureAt + 0.5 / Time::TargetFrameRate()) RunFrame();
}

void Session::CatchUpToGesture() {
    RunToGestureMoment();
    // Input that no frame has read yet forces the rest of the way; a mere pause is left open for
    // what follows.
    if (Input::HasPendingEvents()) FinishGesture();
}

double Session::GestureTime() const {
    // A moment that the frames have already passed counts as now, so input is not stamped in the
    // past.
    return std::max(m_GestureAt.value_or(Time::Unscaled()), Time::Unscaled());
}

void Session::FinishGesture() {
    if (!m_GestureAt) return;
    // The moment is cleared before the frames run, so an exception from one of them leaves no
    // gesture open. Half a frame is taken off against rounding in the sums.
    const double until = *std::exchange(m_GestureAt, std::nullopt) - 0.5 / Time::TargetFrameRate();
    while (Time::Unscaled() < until) RunFrame();
}

// Runs a single frame in a fixed order: the world, the clocks, the picture, the wait, a recorded
// error and last the watchers. A recorded error therefore keeps the watchers from seeing that
// frame.
void Session::RunOneFrame(bool shown) {
    const auto started = std::chrono::steady_clock::now();
    if (m_ComputerPlays) HandOverToComputer();
    // Frames kept to wall time below need not wait for the relay or a peer: game time cannot run ahead of them.
    PendingWork::SetKeptToWallTime(Display::Kind() == DisplayKind::Window || m_Paced);
    if (m_ShownRate > 0) {
        World::SetFrameShown(shown);
        // Only a window's drawing follows the shown frames; elsewhere it stays as the constructor
        // or a caller has set it.
        if (Display::Kind() == DisplayKind::Window) World::SetDrawing(shown);
    }
    World::RunFrame();
    m_GameSeconds += Time::Real() - std::exchange(m_RealAtLastFrame, Time::Real());
    // The servers' clock follows game time in whole seconds and moves after the frame, so what a
    // frame asks of a server is answered at the time the frame before it reached.
    m_ServerSeconds->store(m_ServerStart + static_cast<int64_t>(m_GameSeconds));
    m_LastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    m_FramesSeconds += m_LastFrameSeconds;
    // Counts each frame as lasting at least its period: at 60 a second, a frame of 5 ms counts as
    // 16.7 ms and one of 30 ms as 30 ms.
    m_PacedSeconds += std::max(m_LastFrameSeconds, 1.0 / Time::TargetFrameRate());
    if (Display::Kind() == DisplayKind::Window && shown) {
        Display::Present();
    }
    if ((Display::Kind() == DisplayKind::Window || m_Paced) && shown) {
        // Someone is watching, or another driver plays against this one: keep to the frame rate.
        const double rate = m_ShownRate > 0 ? std::min<double>(m_ShownRate, Time::TargetFrameRate())
                                            : static_cast<double>(Time::TargetFrameRate());
        std::this_thread::sleep_until(m_Pacer.SlotEnd(started, std::chrono::steady_clock::now(), rate));
    }
    if (!m_Failure.empty()) {
        // Emptied as it is thrown, so an error is reported once and a caller that catches it can
        // go on.
        throw ScriptError(std::exchange(m_Failure, {}));
    }
    if (m_EveryFrameWatcher) m_EveryFrameWatcher(shown);
    if (m_FrameWatcher && shown) m_FrameWatcher();
    // The time traced is that of the frame's work, without presenting the picture or waiting for
    // the rate.
    if (m_Trace) m_Trace->Observe(m_LastFrameSeconds);
}

void Session::TraceFrames(const std::filesystem::path& file) {
    m_Trace = std::make_unique<FrameTrace>(file);
}

// The condition is tested before the first frame, so one that already holds costs no game time.
// The limit is on time without progress, not on the whole wait: a long wait goes on as long as
// scenes or directors change.
void Session::RunUntil(const std::function<bool()>& isDone, const std::string& awaited) {
    std::string mark = ProgressMark();
    double since = Time::Unscaled();
    while (!isDone()) {
        RunFrame();
        std::string now = ProgressMark();
        if (now != mark) {
            mark = std::move(now);
            since = Time::Unscaled();
        } else if (Time::Unscaled() - since >= kStallSeconds) {
            throw ScriptError("no progress for " + std::to_string(static_cast<int>(kStallSeconds)) +
                              " s of game time while waiting for " + awaited);
        }
    }
}

void Session::AllowError(std::string textPart) {
    // It counts as satisfied from the start, so Finish does not ask whether the error ever came.
    m_Announcements.push_back({std::move(textPart), true});
}

void Session::ExpectError(std::string textPart) {
    m_Announcements.push_back({std::move(textPart)});
}

void Session::Finish() {
    // Lines that other threads logged are still queued; delivered now, they can satisfy an
    // announcement or record a failure before both are checked.
    Log::DeliverQueuedLines();
    if (!m_Failure.empty()) {
        throw ScriptError(std::exchange(m_Failure, {}));
    }
    for (const Announcement& announcement : m_Announcements) {
        if (!announcement.isSatisfied) {
            throw ScriptError("no error was logged that contains: " + announcement.textPart);
        }
    }
}

constexpr const char* kDugoutLeaderLine = "Fix DugoutDeck Leader property";

// Records and never throws, since it is called from within the logging code; RunOneFrame or Finish
// throws later from a place that can be left.
void Session::OnLog(const LogLine& line) {
    if (!line.IsError()) {
        return;
    }
    // The dugout reports every leader flag of a deck record that it loads; that line is expected on every visit.
    if (line.text == kDugoutLeaderLine) {
        return;
    }
    bool isAnnounced = false;
    // The loop goes on after a match, so one line satisfies all the announcements whose text it
    // contains. They stay in force for later lines too.
    for (Announcement& announcement : m_Announcements) {
        if (line.text.find(announcement.textPart) != std::string::npos) {
            announcement.isSatisfied = true;
            isAnnounced = true;
        }
    }
    // The first unannounced error is kept until it is thrown, as those after it are often its
    // consequences.
    if (!isAnnounced && m_Failure.empty()) {
        m_Failure = (line.level == LogLevel::Exception ? "an exception: " : "an unexpected error: ") + line.text;
    }
}

// Only compared for equality by RunUntil, so whatever changes in a director's description counts
// as progress.
std::string Session::ProgressMark() {
    return Joined(Scenes::LoadedNames(), ",") + '|' + Joined(DirectorLines(), "|");
}

// Only reads the state and runs no frame, so it shows the game as it stood when the wait was given
// up.
std::string Session::StallReport() {
    std::string report = "--- at frame " + std::to_string(Time::FrameCount()) + ", " +
                         std::to_string(static_cast<int>(Time::Unscaled())) + " s of game time\n";
    const std::vector<std::string> scenes = Scenes::LoadedNames();
    report += "scenes: " + (scenes.empty() ? std::string("none") : Joined(scenes, ", ")) + '\n';
    // An empty section is still named, with "none", so that it is not mistaken for one left out.
    const auto section = [&report](const std::string& title, const std::vector<std::string>& lines) {
        report += title + (lines.empty() ? ": none\n" : ":\n");
        for (const std::string& line : lines) {
            report += "  " + line + '\n';
        }
    };
    section("progress", DirectorLines());
    section("open waits", RoutineScheduler::DescribeWaits());
    section("outstanding work", PendingWork::OutstandingLabels());
    section("characters", CharacterLines());
    const std::string tree = World::DescribeTree();
    report += tree.empty() ? "objects: none\n" : "objects:\n" + tree;
    return report;
}

}  // namespace Testing::Drive
