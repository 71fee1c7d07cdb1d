// korvex-referee: plays a real-time room's match as the server's referee, from what the relay carries of it, and tells
// the server what the match is play by play. See src/pvp/referee/RefereeFeed.h for what it reads; it writes, a line
// each, flushed at once:
//
//     play {json}      after each play lands in its book: the play's number, the half and inning, both scores, the
//                      outs, the count, the runners, the last batting record, the pitches and the at-bats so far
//     pitch {json}     after each pitch, as its client reports it (after the play line of a pitch that ends an
//                      at-bat): the pitch's number, the at-bats so far, where the pitch left the match, and the at-bat
//                      in which it came, with its pitches so far and whether the pitch ended it
//     dispute {json}   as both members' statuses of a play have come and differ, before it waits for the verdict:
//                      {"number":N,"agrees":[the peer ids whose status is the referee's own]}, with "earlier":true
//                      where the members' last statuses were alike and its own, one having first sent another
//     ruled {json}     once the dispute has taken the seed of the room's verdict K (counted from 1 in the server's
//                      order), which is then the verdict of its play: {"number":N,"verdict":K}; a dispute that nobody
//                      asked a verdict of takes none
//     caught MS        as it waits for more of the relay's packets, once the relay's time that it knows has passed MS
//                      since it last said so: it has played everything that the relay carried up to MS, with no
//                      dispute awaiting its verdict
//     set {json}       the game set: {"away":A,"home":H,"plays":P}
//     wait {json}      as the members whose packets its match has waited for at a barrier, while it had the other
//                      member's, change: {"waiting":[peer ids]}, empty once the match goes on
//     lost WHY         it cannot know the match any further; nothing comes after it. Where its match was waiting for
//                      a member at a barrier, WHY is: barrier {"waiting":[peer ids]}
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/assets/AssetNames.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/host/OperatingSystem.h"
#include "engine/render/display/Display.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "server/MasterData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/host/ServerList.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/referee/RefereeFeed.h"
#include "src/pvp/referee/RefereeMatch.h"
#include "src/pvp/referee/RefereeTape.h"

namespace {

namespace fs = std::filesystem;
using namespace Korvex;

constexpr const char* kProgram = "korvex-referee";
constexpr const char* kSystemResource = "System/System";
/// Game time in which a match that runs ahead of the relay must move on: take a packet or land a play.
constexpr double kStallSeconds = 60;
/// The longest frame that the game runs, in seconds: a frame that may run must end within the relay's time.
constexpr double kLongestFrame = 1.0 / 30.0;
/// How often, in the relay's milliseconds, a referee that waits for the relay gives its freed pages back.
constexpr int64_t kReturnPagesEveryMs = 1000;

/// Thrown once the referee has said that it is lost.
struct Lost {};

/// The referee's own data folder, which holds its preferences and its cache of bundles: one for each process, named
/// by its id, under the system's folder of temporary files. The server stops a referee by killing it, which leaves its
/// folder behind, so each referee first removes the folders of those that no longer run.
class DataFolder {
public:
    DataFolder() {
        const fs::path temporary = fs::temp_directory_path();
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(kPrefix)) continue;
            int id = 0;
            const char* digits = name.data() + kPrefix.size();
            const auto [end, failed] = std::from_chars(digits, name.data() + name.size(), id);
            if (failed != std::errc() || end != name.data() + name.size() || id <= 0) continue;
            if (::kill(id, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), error);
        }
        m_Path = temporary / (std::string(kPrefix) + std::to_string(::getpid()));
        fs::remove_all(m_Path, error);
        fs::create_directory(m_Path);
        fs::permissions(m_Path, fs::perms::owner_all);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code error;
        fs::remove_all(m_Path, error);
    }

    const fs::path& Path() const { return m_Path; }

private:
    static constexpr std::string_view kPrefix = "korvex-referee-";

    fs::path m_Path;
};

/// The server's lines on standard input, read as they come: waiting for the next, or taking only what is there.
class Input {
public:
    /// The next line; none once the input has ended, or, without `wait`, while no whole line has come.
    std::optional<std::string> Next(bool wait) {
        for (;;) {
            const size_t end = m_Buffer.find('\n', m_Start);
            if (end != std::string::npos) {
                std::string line = m_Buffer.substr(m_Start, end - m_Start);
                m_Start = end + 1;
                if (m_Start > kCompactAt) {
                    m_Buffer.erase(0, m_Start);
                    m_Start = 0;
                }
                return line;
            }
            if (m_Closed) return std::nullopt;
            pollfd ready{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            if (!wait && ::poll(&ready, 1, 0) <= 0) return std::nullopt;
            char chunk[kChunk];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                m_Closed = true;
                continue;
            }
            m_Buffer.append(chunk, static_cast<size_t>(got));
        }
    }

private:
    static constexpr size_t kChunk = 64 * 1024;
    static constexpr size_t kCompactAt = 1024 * 1024;

    std::string m_Buffer;
    size_t m_Start = 0;
    bool m_Closed = false;
};

class Referee {
public:
    explicit Referee(fs::path content) : m_Content(std::move(content)) {}

    /// Loads what every room's match loads alike: the engine short of its worker threads and its data folder, the
    /// system object, the master tables and the bundles' manifest. It starts no thread and leaves no file open, so
    /// that a process may fork once it is done; content that lacks what it needs is said as each room's loss.
    void Prepare();
    /// Referees the room whose lines come on the standard input, after `Prepare` where it has not run yet.
    int Run();
    /// Where the room's process tells the serving one which bundles its match opened, once its first play has landed:
    /// their files, a line each, and then the end. None by default.
    void SetBundlesReport(int fd) { m_BundlesReport = fd; }
    /// The bundles' manifest, once prepared.
    const std::shared_ptr<Engine::BundleManifest>& Manifest() const { return m_Manifest; }

private:
    void Say(const std::string& line) { std::cout << line << '\n' << std::flush; }
    [[noreturn]] void GiveUp(const std::string& why) {
        if (!m_Waiting.empty()) {
            std::cerr << kProgram << ": " << why << '\n';
            Say("lost barrier " + WaitingJson(m_Waiting));
        } else {
            Say("lost " + why);
        }
        throw Lost{};
    }
    static std::string WaitingJson(const std::vector<uint8_t>& peers) {
        std::string list;
        for (const uint8_t peer : peers) list += (list.empty() ? "" : ",") + std::to_string(peer);
        return "{\"waiting\":[" + list + "]}";
    }
    /// Tells the server whom the match waits for at its barrier, where that has changed.
    void TellWaiting(const RefereeTape& tape);
    /// Reads the next line into the tape, waiting for it or only when it is there; false when none was read.
    bool TakeLine(RefereeTape& tape, bool wait);
    void StartEngine();
    void LoadShared();
    void Boot(const RefereeFeed::Start& start);
    void LinkBundles();
    /// What the frame that has just run did: the plays that landed, the game set, a stall.
    bool Watch(RefereeTape* tape);
    /// After the last word: what the server still sends, until the room's end.
    void DrainToEnd();
    void ReturnFreedPages();
    void ReportBundles();
    /// Where a member who left has come back: the match set up again as his client sets it up, and, once it is up, what
    /// the relay carried since his return handed to it.
    void TakeUp(RefereeTape& tape);

    RefereeFeed::Start m_Start;
    fs::path m_Content;
    bool m_Prepared = false;
    /// Why what every room loads could not be loaded.
    std::optional<std::string> m_Unprepared;
    /// What the sign-in's download gives every client, but the user, and the bundles' manifest.
    std::optional<Server::MasterData> m_Master;
    UserResponse m_Download;
    std::shared_ptr<Engine::BundleManifest> m_Manifest;
    int m_BundlesReport = -1;
    Input m_Input;
    bool m_Ended = false;
    int m_Plays = 0;
    int m_Pitches = 0;
    /// The lines of the pitches that its client reported in the frame that runs, said after the frame's play.
    std::vector<std::string> m_PitchLines;
    /// The relay's time of the last `caught` line.
    int64_t m_Caught = -1;
    size_t m_Delivered = 0;
    double m_ProgressAt = 0;
    int64_t m_PagesReturnedAt = -1;
    /// The members whom the match waits for at its barrier, as last told.
    std::vector<uint8_t> m_Waiting;
    /// While the match is set up again for a member who came back: the hub of the match before, which goes first,
    /// and the tape, which waits meanwhile.
    std::optional<Ref<InGameNet>> m_HubBefore;
    std::unique_ptr<RefereeTape> m_TakenTape;
    /// What the pitches of the plays are counted on from, past what the pitchers of the match set up again threw: the
    /// pitches of the time away, which its book took from the server.
    int m_PitchShift = 0;
};

Ref<Engine::SceneObject> SceneFromResources(const std::string& name) {
    return Engine::Resources::Load<Engine::SceneObject>(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

bool SceneListedInResources(const std::string& name) {
    return Engine::Resources::Lists(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

/// The engine as a client's, with no display, no sound and no server of its own; the app's calls go nowhere (see
/// RefereeMatch::Begin). Its data folder and its worker threads are the room's process's own: see `Run`.
void Referee::StartEngine() {
    Engine::PackedContent::SetDirectory(m_Content);
    // As the game's own start: the time zone read once for the bundles' files.
    Engine::KeepTimeZoneRead();
    // One heap for every thread: the loading threads work only while the match is set up, and a heap of their own
    // would keep the pages that they used for as long as the match is played.
    Engine::LimitHeaps(1);
    const Engine::ClientSettings nowhere{.appUrl = "https://referee.korvex.localhost"};
    Network::ServerList::Set({nowhere});
    Engine::Host::Install(
        std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = nowhere, .appName = "Korvex"}));
    Engine::Scenes::SetSource(&SceneFromResources, &SceneListedInResources);
    Engine::Time::UseVirtualClock();
    Engine::Display::Open(Engine::DisplayKind::None);
    Engine::World::SetDrawing(false);
    // The referee follows the tape, not the wall clock: it plays as fast as the packets allow.
    Engine::PendingWork::SetKeptToWallTime(false);
}

void Referee::Prepare() {
    if (std::exchange(m_Prepared, true)) return;
    StartEngine();
    try {
        LoadShared();
    } catch (const std::exception& error) {
        m_Unprepared = error.what();
    }
}

void Referee::LoadShared() {
    const Ref<Engine::SceneObject> system = Engine::Resources::Load<Engine::SceneObject>(kSystemResource);
    if (!system) throw std::runtime_error("the content has no system object");
    Engine::Instantiate(system);
    if (NetworkManager::IsValid()) NetworkManager::I()->SetSilent(true);
    if (!GlobalDataManager::I()) throw std::runtime_error("the system object has no global data");
    // What the sign-in's download gives a client: the configuration, the pitches and the master tables.
    m_Master = Server::MasterData::Read(m_Content);
    m_Master->FillUserDownload(m_Download);
    // The match loads its bundles as the game does, through the cache of downloaded bundles, which the manifest lists.
    const fs::path folder = m_Content / Engine::PackedContent::kBundleFolder;
    std::optional<Engine::Bytes> bytes = Engine::Files::Read(folder / Engine::PackedContent::kManifestFile);
    if (bytes) {
        if (const std::shared_ptr<Engine::Bundle> bundle = Engine::Bundle::Open(std::move(*bytes))) {
            m_Manifest = bundle->Load<Engine::BundleManifest>(Engine::BundleManifest::kAssetName);
            bundle->Close();
        }
    }
    if (!m_Manifest) throw std::runtime_error("the content has no manifest of its bundles in " + folder.string());
}

bool Referee::TakeLine(RefereeTape& tape, bool wait) {
    if (m_Ended) return false;
    const std::optional<std::string> line = m_Input.Next(wait);
    if (!line) {
        if (wait) GiveUp("the server's lines ended before the room did");
        return false;
    }
    std::string error;
    if (!RefereeFeed::Take(*line, tape, error)) GiveUp(error);
    if (tape.Ended()) m_Ended = true;
    return true;
}

void Referee::ReturnFreedPages() {
    // Hundreds of referees run at once, each for as long as its room is played: the pages that the match's set-up
    // and its plays have freed go back to the machine while the referee waits for the relay, once a second of the
    // relay's time at most.
    if (m_PagesReturnedAt >= 0 && m_Caught - m_PagesReturnedAt < kReturnPagesEveryMs) return;
    m_PagesReturnedAt = m_Caught;
    malloc_trim(0);
}

void Referee::ReportBundles() {
    if (m_BundlesReport < 0) return;
    std::string files;
    for (const fs::path& file : Engine::Bundle::FilesOpened()) {
        std::error_code error;
        const fs::path content = fs::canonical(file, error);
        if (!error) files += content.string() + '\n';
    }
    // Short enough for the pipe, and read as it comes: a write that fails only leaves the serving process unhelped.
    for (size_t at = 0; at < files.size();) {
        const ssize_t written = ::write(m_BundlesReport, files.data() + at, files.size() - at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        at += static_cast<size_t>(written);
    }
    ::close(m_BundlesReport);
    m_BundlesReport = -1;
}

void Referee::DrainToEnd() {
    while (!m_Ended) {
        const std::optional<std::string> line = m_Input.Next(true);
        if (!line || *line == "end") m_Ended = true;
    }
}

void Referee::LinkBundles() {
    // The referee downloads nothing, so its cache of downloaded bundles is the content's bundles, linked in place under
    // the names that the cache gives them.
    const fs::path folder = m_Content / Engine::PackedContent::kBundleFolder;
    using AssetBundleManagerInternal::AssetBundleFileManager;
    const Ref<AssetBundleFileManager> files = AssetBundleFileManager::I();
    if (!files) throw std::runtime_error("the system object has no bundle files");
    files->SetManifest(m_Manifest);
    for (const Engine::BundleManifest::Entry& entry : m_Manifest->bundles) {
        if (!AssetBundleFileManager::IsValidBundleName(entry.name)) continue;
        const fs::path cached = files->GetCachePath(entry.name, files->HashOf(entry.name));
        std::error_code error;
        fs::create_directories(cached.parent_path(), error);
        fs::create_symlink(fs::absolute(folder / entry.name), cached, error);
    }
}

void Referee::Boot(const RefereeFeed::Start& start) {
    if (m_Unprepared) throw std::runtime_error(*m_Unprepared);
    const CardPtr lead = start.digest->myDeck.empty() ? nullptr : start.digest->myDeck.front();
    m_Download.user =
        m_Master->MakeUser(0, "", lead && lead->c ? static_cast<Baseball::Team>(lead->c->teamId) : Baseball::Team{});
    GlobalDataManager::I()->ApplyUserDownload(m_Download.ToUserDownload());
    LinkBundles();
}

void Referee::TellWaiting(const RefereeTape& tape) {
    std::vector<uint8_t> waiting = tape.WaitingFor();
    if (waiting == m_Waiting) return;
    m_Waiting = std::move(waiting);
    Say("wait " + WaitingJson(m_Waiting));
}

bool Referee::Watch(RefereeTape* played) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book) {
        const int plays = static_cast<int>(book->Records(HomeAway::AWAY).size() + book->Records(HomeAway::HOME).size());
        if (plays != m_Plays && played && played->Rejoining()) {
            // The match taken up again loads the records of the match so far: none of them is a play of its own.
            m_Plays = plays;
        } else if (plays != m_Plays) {
            m_Plays = plays;
            m_ProgressAt = Engine::Time::Unscaled();
            Say("play " + RefereeMatch::PlayReport(plays, m_PitchShift));
            ReportBundles();
        }
        for (const std::string& pitch : m_PitchLines) Say("pitch " + pitch);
        m_PitchLines.clear();
        if (book->IsGameSet()) {
            Say(Engine::Format("set {{\"away\":{0},\"home\":{1},\"plays\":{2}}}", book->AwayScore(), book->HomeScore(),
                               plays));
            return true;
        }
    }
    if (!played) GiveUp("the match left the relay's tape");
    RefereeTape& tape = *played;
    if (!tape.Lost().empty()) GiveUp(tape.Lost());
    TellWaiting(tape);
    // Nothing more comes of the member who kept the match waiting: its barrier is never passed.
    if ((tape.Ended() || tape.GaveUpOnOther()) && !m_Waiting.empty()) {
        GiveUp("the room ended at a barrier that a member never reached");
    }
    if (tape.Delivered() != m_Delivered) {
        m_Delivered = tape.Delivered();
        m_ProgressAt = Engine::Time::Unscaled();
    }
    return false;
}

void Referee::TakeUp(RefereeTape& tape) {
    if (m_TakenTape) {
        // The hub of the match before has gone with its scene, and the new one listens to the relay.
        if (!*m_HubBefore && InGameNet::IsValid()) {
            m_HubBefore.reset();
            RefereeMatch::Resume(std::move(m_TakenTape));
        }
        return;
    }
    if (std::optional<RefereeTape::Return> back = tape.TakeReturn()) {
        // The members number the pitches of the time away as the one who stayed reported them.
        m_Pitches = back->pitches;
        m_HubBefore = InGameNet::I();
        m_ProgressAt = Engine::Time::Unscaled();
        m_TakenTape = RefereeMatch::TakeUp(*m_Start.digest, m_Start.seed, m_Start.innings, *back);
        if (!m_TakenTape) GiveUp("the match left the relay's tape");
    }
}

int Referee::Run() {
    const std::optional<std::string> line = m_Input.Next(true);
    if (!line) {
        std::cerr << kProgram << ": no room to referee came\n";
        return EXIT_FAILURE;
    }
    std::string error;
    const std::optional<RefereeFeed::Start> start = RefereeFeed::ReadStart(*line, error);
    if (!start) {
        Say("lost " + error);
        return EXIT_FAILURE;
    }
    // What is the room's process's own: its data folder and the loading threads.
    const DataFolder data;
    Engine::Directories::UseRoot(data.Path());
    Prepare();
    Engine::Preferences::FollowDataFolder();
    Engine::PendingWork::StartWorkers();
    try {
        Boot(*start);
        auto live = std::make_unique<RefereeTape>();
        live->SetWaitForInput([this, tape = live.get()] { return TakeLine(*tape, true); });
        live->SetDisputeWatcher([this](const RefereeTape::Dispute& dispute) {
            std::string agrees;
            for (const uint8_t peer : dispute.agrees) agrees += (agrees.empty() ? "" : ",") + std::to_string(peer);
            Say(Engine::Format("dispute {{\"number\":{0},\"agrees\":[{1}]{2}}}", dispute.number, agrees,
                               dispute.earlier ? ",\"earlier\":true" : ""));
        });
        live->SetRulingWatcher([this](const RefereeTape::Dispute& dispute) {
            Say(Engine::Format("ruled {{\"number\":{0},\"verdict\":{1}}}", dispute.number, dispute.verdict));
        });
        // Its client reports each pitch as a member's does, once the pitch has landed in the book; the report goes
        // nowhere, but where the match stands then is the referee's word on that pitch.
        InGameDigestManager::WatchSaves([this](const BattleSaveDigestRequest& report) {
            m_PitchLines.push_back(RefereeMatch::PitchReport(++m_Pitches, report));
        });
        m_Start = *start;
        RefereeMatch::Begin(std::move(live), *start->digest, start->seed, start->innings);
        bool rejoining = false;
        for (;;) {
            const Ref<RealtimeManager> realtime = RealtimeManager::I();
            RefereeTape* tape = m_TakenTape ? m_TakenTape.get() : realtime ? realtime->Tape() : nullptr;
            if (!tape) GiveUp("the match left the relay's tape");
            // What has come is taken at once, so that the server never waits for the pipe to be read.
            while (TakeLine(*tape, false)) {
            }
            while (!tape->MayRun(Engine::Time::Real() + kLongestFrame)) {
                // Everything that the relay carried up to the tape's clock has been played: the server may judge by
                // what it has not seen by then.
                if (tape->Clock() > m_Caught) {
                    m_Caught = tape->Clock();
                    ReturnFreedPages();
                    Say("caught " + std::to_string(m_Caught));
                }
                TakeLine(*tape, true);
                m_ProgressAt = Engine::Time::Unscaled();
                // Before the first Go the match waits at its first barrier without playing a frame.
                TellWaiting(*tape);
                // Or, after a leave, for the member who left to come back: unless the match waited for the other.
                if (tape->GaveUpOnOther() && !m_Waiting.empty()) {
                    GiveUp("the member who stayed never came to where the match waited for him");
                }
            }
            TakeUp(*tape);
            if (!tape->Ended() && !tape->IsGoAhead()) m_ProgressAt = Engine::Time::Unscaled();
            Engine::World::RunFrame();
            // The frame may have ended the match's play of the tape, and dropped it.
            tape = m_TakenTape                  ? m_TakenTape.get()
                   : RealtimeManager::IsValid() ? RealtimeManager::I()->Tape()
                                                : nullptr;
            if (Watch(tape)) break;
            // Past the first barrier of the match taken up again: the pitches of its plays count on from the
            // members' count of the pitches of the match.
            if (rejoining && !tape->Rejoining()) m_PitchShift = m_Pitches - RefereeMatch::PitchesThrown();
            rejoining = tape->Rejoining();
            if (Engine::Time::Unscaled() - m_ProgressAt > kStallSeconds) {
                GiveUp(tape->Ended() ? "the match stalls at the end of the tape"
                                     : "the match never reached the barrier of the relay's next Go");
            }
        }
    } catch (const Lost&) {
    } catch (const std::exception& error) {
        // The match cannot be set up here (content that lacks what it needs): the server is told why, as of any loss.
        std::cerr << kProgram << ": " << error.what() << '\n';
        Say(std::string("lost ") + error.what());
    }
    DrainToEnd();
    RefereeMatch::Stop();
    return EXIT_SUCCESS;
}

/// The serving mode: what every room loads alike is loaded once, and each room's referee is a fork of this process,
/// which shares those pages with it until one of them writes them. The control is a Unix socket of sequenced packets
/// on the standard input; each request is one record:
///
///     room TAG          with three descriptors (SCM_RIGHTS): the room's standard input, output and error
///
/// answered, in the order of the requests, by
///
///     child TAG PID     with a pidfd of the room's process (SCM_RIGHTS), which plays the room as the one-room program
///                       does, on those three descriptors
///     failed TAG WHY    where no process could be made for it
///
/// and, as each room's process ends, this process reaps it and says how:
///
///     exited PID CODE   or   killed PID SIGNAL
///
/// Nothing else is reaped here, and a room's process outlives this one. Once the socket ends this process ends.
class Serving {
public:
    explicit Serving(Referee& referee) : m_Referee(referee) {}

    int Serve();

private:
    /// Whether the process runs no thread but this one: only then may it fork.
    static bool SingleThreaded();
    /// Sends a record, with a descriptor where `fd` is one; false once the socket has gone.
    static bool Send(const std::string& record, int fd = -1);
    void Reap();
    void Take();
    /// In the room's process: the files that the loading keeps open (the packed content) are opened again, at the same
    /// numbers and offsets, so that its reads never move another process's offset; every other descriptor of this
    /// process's is closed.
    static void KeepFilesApart(int keep);
    /// In the room's process, which never returns.
    [[noreturn]] void RunRoom(const std::array<int, 3>& fds, int report);

    Referee& m_Referee;
    sigset_t m_Before{};
    int m_Children = -1;
    /// What each room's process that has not yet finished its report of the bundles its match opened has said of it.
    struct Report {
        int fd = -1;
        std::string files;
    };
    std::map<pid_t, Report> m_Reports;
    /// How many rooms' processes have reported, and how many of them named each file.
    int m_Reported = 0;
    std::map<std::string, int> m_Named;
    /// Reads what has come of the reports, and keeps the bundles that every room's match so far has opened once a
    /// report is whole.
    void HearReports(const std::vector<pollfd>& ready);
    void Learn(const std::string& files);
    /// Keeps what `Learn` found to keep, once no request waits: the server waits for each answer.
    void KeepLearned();
    std::vector<std::pair<fs::path, std::string>> m_ToKeep;
    bool m_Gone = false;
};

bool Serving::SingleThreaded() {
    std::error_code error;
    size_t threads = 0;
    for (fs::directory_iterator task("/proc/self/task", error), end; !error && task != end; task.increment(error)) {
        ++threads;
    }
    return !error && threads == 1;
}

bool Serving::Send(const std::string& record, int fd) {
    iovec part{.iov_base = const_cast<char*>(record.data()), .iov_len = record.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    }
    for (;;) {
        if (::sendmsg(STDIN_FILENO, &message, MSG_NOSIGNAL) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

void Serving::Reap() {
    signalfd_siginfo info;
    while (::read(m_Children, &info, sizeof info) == sizeof info) {
    }
    int status = 0;
    for (pid_t pid; (pid = ::waitpid(-1, &status, WNOHANG)) > 0;) {
        const std::string how =
            WIFSIGNALED(status)
                ? "killed " + std::to_string(pid) + ' ' + std::to_string(WTERMSIG(status))
                : "exited " + std::to_string(pid) + ' ' + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 0);
        if (!Send(how)) m_Gone = true;
    }
}

void Serving::Take() {
    char bytes[256];
    iovec part{.iov_base = bytes, .iov_len = sizeof bytes};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = ::recvmsg(STDIN_FILENO, &message, MSG_CMSG_CLOEXEC);
    if (got < 0 && errno == EINTR) return;
    if (got <= 0) {
        m_Gone = true;
        return;
    }
    // Every descriptor that came is this process's to close, however many there are.
    std::vector<int> fds;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t at = 0; at < count; ++at) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(header) + at * sizeof(int), sizeof(int));
            fds.push_back(fd);
        }
    }
    const auto closeAll = [&] {
        for (const int fd : fds) ::close(fd);
    };
    const std::string_view record(bytes, static_cast<size_t>(got));
    constexpr std::string_view kRoom = "room ";
    const std::string tag(record.starts_with(kRoom) ? record.substr(kRoom.size()) : std::string_view());
    const auto fail = [&](const std::string& why) {
        closeAll();
        if (!Send("failed " + tag + ' ' + why)) m_Gone = true;
    };
    if (!record.starts_with(kRoom) || tag.empty() || tag.find_first_of(" \n") != std::string::npos ||
        (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) {
        return fail("the request does not read");
    }
    if (fds.size() != 3) return fail("a room takes three descriptors, not " + std::to_string(fds.size()));
    if (!SingleThreaded()) return fail("the serving process runs threads of its own, and cannot fork");
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return fail(std::string("no pipe for the room: ") + std::strerror(errno));
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = ::fork();
    if (pid == 0) RunRoom({fds[0], fds[1], fds[2]}, report[1]);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return fail(std::string("no process for the room: ") + std::strerror(errno));
    }
    ::fcntl(report[0], F_SETFL, O_NONBLOCK);
    m_Reports[pid] = {.fd = report[0], .files = {}};
    closeAll();
    // The room's process is not reaped before its pidfd is made: its id cannot have gone to another.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
        // Nobody could stop it or see it end: it goes now, and is reaped as it ends.
        ::kill(pid, SIGKILL);
        if (!Send("failed " + tag + " no pidfd of the room's process: " + std::strerror(errno))) m_Gone = true;
        return;
    }
    if (!Send("child " + tag + ' ' + std::to_string(pid), pidfd)) m_Gone = true;
    ::close(pidfd);
}

void Serving::KeepFilesApart(int keep) {
    std::vector<int> inherited;
    std::error_code error;
    for (fs::directory_iterator fd("/proc/self/fd", error), end; !error && fd != end; fd.increment(error)) {
        int number = -1;
        const std::string name = fd->path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc() && number > 2) {
            inherited.push_back(number);
        }
    }
    for (const int fd : inherited) {
        if (fd == keep) continue;
        struct stat status{};
        if (::fstat(fd, &status) != 0) continue;  // the listing's own
        if (!S_ISREG(status.st_mode)) {
            ::close(fd);
            continue;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        const int again = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(),
                                 (flags & (O_ACCMODE | O_APPEND | O_NONBLOCK)) | O_CLOEXEC);
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (again < 0 || at < 0 || ::lseek(again, at, SEEK_SET) != at || ::dup3(again, fd, O_CLOEXEC) < 0) {
            std::cerr << kProgram << ": cannot open a file of the content again: " << std::strerror(errno) << '\n';
            ::_exit(EXIT_FAILURE);
        }
        ::close(again);
    }
}

void Serving::RunRoom(const std::array<int, 3>& fds, int report) {
    // The room's descriptors are its standard ones, and nothing else of this process's reaches it.
    for (int fd = 0; fd < 3; ++fd) {
        if (::dup2(fds[static_cast<size_t>(fd)], fd) < 0) ::_exit(EXIT_FAILURE);
    }
    KeepFilesApart(report);
    m_Referee.SetBundlesReport(report);
    ::signal(SIGCHLD, SIG_DFL);
    ::pthread_sigmask(SIG_SETMASK, &m_Before, nullptr);
    int code = EXIT_FAILURE;
    try {
        code = m_Referee.Run();
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
    }
    std::cout.flush();
    std::exit(code);
}

void Serving::HearReports(const std::vector<pollfd>& ready) {
    for (size_t at = 2; at < ready.size(); ++at) {
        if (ready[at].revents == 0) continue;
        const auto found =
            std::ranges::find_if(m_Reports, [&](const auto& each) { return each.second.fd == ready[at].fd; });
        if (found == m_Reports.end()) continue;
        Report& report = found->second;
        char bytes[4096];
        ssize_t got = 0;
        while ((got = ::read(report.fd, bytes, sizeof bytes)) > 0) report.files.append(bytes, static_cast<size_t>(got));
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // Whole: the room's process has closed it, having reported or not (a match that never played).
        ::close(report.fd);
        const std::string files = std::move(report.files);
        m_Reports.erase(found);
        if (!files.empty()) Learn(files);
    }
}

void Serving::Learn(const std::string& files) {
    ++m_Reported;
    std::set<std::string> named;
    for (size_t from = 0, end; (end = files.find('\n', from)) != std::string::npos; from = end + 1) {
        named.insert(files.substr(from, end - from));
    }
    for (const std::string& file : named) ++m_Named[file];
    // What every room's match so far has opened is what the next is likely to open: those bundles are kept here, with
    // their assets built, for the rooms' processes forked from now on.
    std::map<std::string, std::string> hashes;
    if (m_Referee.Manifest()) {
        for (const Engine::BundleManifest::Entry& entry : m_Referee.Manifest()->bundles)
            hashes[entry.name] = entry.hash;
    }
    m_ToKeep.clear();
    for (const auto& [file, count] : m_Named) {
        const auto hash = hashes.find(fs::path(file).filename().string());
        if (count == m_Reported && hash != hashes.end()) m_ToKeep.emplace_back(file, hash->second);
    }
}

void Serving::KeepLearned() {
    if (m_ToKeep.empty()) return;
    pollfd request{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    if (::poll(&request, 1, 0) != 0) return;
    // What cannot be built here is built where it is loaded, and any fault of it is told there.
    Engine::Log::SetPrinting(false);
    Engine::Bundle::Keep(m_ToKeep);
    Engine::Log::SetPrinting(true);
    m_ToKeep.clear();
    Engine::PendingWork::StopWorkers();
    malloc_trim(0);
}

int Serving::Serve() {
    int type = 0;
    socklen_t size = sizeof type;
    if (::getsockopt(STDIN_FILENO, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_SEQPACKET) {
        std::cerr << kProgram << ": --serve takes a Unix socket of sequenced packets on its standard input\n";
        return EXIT_FAILURE;
    }
    sigset_t children;
    sigemptyset(&children);
    sigaddset(&children, SIGCHLD);
    ::pthread_sigmask(SIG_BLOCK, &children, &m_Before);
    m_Children = ::signalfd(-1, &children, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_Children < 0) {
        std::cerr << kProgram << ": no signalfd: " << std::strerror(errno) << '\n';
        return EXIT_FAILURE;
    }
    // The loading may keep files of its own here, as a room's process does in its own folder.
    const DataFolder data;
    Engine::Directories::UseRoot(data.Path());
    m_Referee.Prepare();
    // No thread but this one: each room's process starts its own.
    Engine::PendingWork::StopWorkers();
    // What the loading freed goes back before the first fork, so that no room's process writes into it.
    malloc_trim(0);
    while (!m_Gone) {
        std::vector<pollfd> ready = {{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
                                     {.fd = m_Children, .events = POLLIN, .revents = 0}};
        for (const auto& [pid, report] : m_Reports) {
            ready.push_back({.fd = report.fd, .events = POLLIN, .revents = 0});
        }
        if (::poll(ready.data(), ready.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        HearReports(ready);
        if (ready[1].revents != 0) Reap();
        if (ready[0].revents != 0 && !m_Gone) Take();
        if (!m_Gone) KeepLearned();
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content;
    bool serve = false;
    CLI::App app("Plays a real-time room's match again from what the relay carries of it, as the server's referee.",
                 kProgram);
    app.add_option("--content", content, "The packed content folder")->required();
    app.add_flag("--serve", serve,
                 "Load what every room loads alike once, and fork a referee for each room asked on the standard input, "
                 "a Unix socket (see server/referee/program/main.cpp)");
    try {
        app.parse(argc, argv);
        if (!fs::is_directory(content)) throw std::runtime_error("no content folder at " + content.string());
        Referee referee(fs::absolute(content));
        if (serve) return Serving(referee).Serve();
        return referee.Run();
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
