#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/host/ClientSettings.h"
#include "engine/render/display/Display.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/support/drive/FramePacer.h"

namespace Korvex {
class InGameManager;
}

namespace Korvex::Server {
class LocalServer;
struct PreparedAccount;
}  // namespace Korvex::Server

namespace Testing::Drive {

class FrameTrace;

struct Options {
    Engine::DisplayKind display = Engine::DisplayKind::None;
    uint64_t seed = 1;
    /// Empty: a temporary folder, removed at the end.
    std::filesystem::path dataDir;
    /// Empty: a local server of our own, in this process.
    std::filesystem::path settingsFile;
    /// The referee program that our own server runs beside each real-time match between two players, from what its
    /// relay carried; empty runs none.
    std::filesystem::path refereeProgram;
    /// Added by our own server to each ability of the player's club: a stronger club against an even opponent.
    int ownClubBonus = 0;
    /// Game time keeps to wall time, as when two drivers play one real-time match, whose waits are timed.
    bool paced = false;
    /// When above 0, the phone shows at most this many frames a second, as a slow phone or a window on a busy machine
    /// does: every frame of the rate that the scene asks for still runs, each as long as at that rate, and only the
    /// pictures of the frames that come late are left out. Each `RunFrame` runs the frames until the next one shown,
    /// and what the driver looks at after it is what that picture shows.
    int frameRate = 0;
    /// The same as `frameRate`; with both, the lower holds.
    int shownRate = 0;
};

/// The game, and unless told otherwise its server, in this process on the virtual clock. There is one at a time.
/// The engine runs from the start; the server and the game start with `Boot`.
///
/// A frame fails (throws ScriptError) once the log has had an error or an exception that nobody announced.
class Session final : public Engine::Referable {
public:
    /// Game time without progress after which a wait gives up.
    static constexpr double kStallSeconds = 60;

    /// Throws std::runtime_error, or Engine::DisplayError when the display cannot be opened.
    explicit Session(const Options& options);
    ~Session() override;

    /// Starts our own server, unless the options named another one, and asks for the first scene.
    /// Throws std::runtime_error.
    void Boot(const std::string& scene);
    /// Makes the prepared account of that key (tests/content/master/accounts.yaml) on our own server and stores its
    /// login on the device, so that the next boot signs in as it. Throws std::runtime_error for an unknown key or
    /// when the options named another server.
    void UseAccount(const std::string& key);
    /// The same, for the account of that key as `change` leaves it: another club, matches played before.
    void UseAccount(const std::string& key, const std::function<void(Korvex::Server::PreparedAccount&)>& change);
    /// Signs the device in again as the account that an earlier `UseAccount` made for the key, so that two players
    /// can take turns on one server. Throws std::runtime_error when no account was made for it.
    void SignIn(const std::string& key);
    /// Prepares `count` accounts on our own server for another driver or a client of our own, and writes their
    /// sign-ins to `file`, two lines each (its session token, then its key), all at once.
    void LendAccount(const std::string& key, const std::filesystem::path& file, int count = 1);
    /// Signs the device in with what another driver's `LendAccount` wrote, waiting for the file.
    void BorrowAccount(const std::filesystem::path& file);

    /// As when the process ends and the game is launched again on the same device: everything the game holds in
    /// memory goes, while its data folder and the server stay. Call after the quit hooks have run; `Boot` then
    /// starts the game again, and the computer no longer plays.
    void Restart();
    /// As when the game is installed on a second device that talks to the same server: the game starts anew, as
    /// `Restart`, on a data folder of that name of its own (its login, settings and the host's protected store),
    /// while the server stays. The name `first` is the first device's folder.
    void UseProfile(const std::string& name);
    /// As when the server's process dies and is started again on its state folder: the calls it was handling are
    /// cut off, and the game reaches the new one from its next call on. Throws std::runtime_error when the options
    /// named another server.
    void RestartServer();
    /// Stops our own server as korvex-server stops at SIGTERM, keeping its ports for `StartServerAgain`, which starts
    /// it again on its state folder and on them, its relay's too. Meanwhile the game's calls find nobody. Throws
    /// std::runtime_error when the options named another server.
    void StopServer();
    void StartServerAgain();
    /// Moves the clock that the driver's own server's rules see forward, for this server and the ones that a
    /// restart starts: the next of its days comes at once.
    void MoveServerClock(int64_t seconds);
    /// Where our own server keeps its state.
    std::filesystem::path ServerStateFolder() const { return m_Root / "server"; }
    /// The seed of the run's random numbers.
    uint64_t Seed() const { return m_Seed; }
    /// Starts a second server of our own, on another port, state folder and address, which the developers' launcher
    /// can switch the game to for its next launch. Throws std::runtime_error when the options named another server.
    void StartSecondServer();

    /// Runs the next frame shown: one frame, or with a shown rate the frames up to the next one shown.
    void RunFrame();
    /// Runs frames shown until `seconds` of game time have gone by, to a millisecond: a wait that means a span of time,
    /// as long at every frame rate, where a count of frames would last longer the fewer are shown.
    void RunFor(double seconds);
    /// Feeds what `feed` gives as the input of the next frame of the gesture under way, or of the next frame when none
    /// is, and moves the gesture on by that frame. With every frame shown, that frame runs at once. With a shown rate,
    /// a gesture's events are stamped with their own moments, a frame of the scene's rate apart, and its frames run
    /// only when the driver next looks at the game (`FinishGesture`): each event is read in the frame of its moment,
    /// shown or not, so that a gesture takes the same game time at every shown rate, as a quick double tap or a fling
    /// does on a phone that shows few of the frames that it runs.
    void FeedInGesture(const std::function<void()>& feed);
    /// Moves the gesture under way on by `seconds` of game time before its next event, in the whole frames that
    /// `RunFor` runs with every frame shown. With none under way and a shown rate, a pause begins as a gesture of its
    /// own, from the moment at which the wait before ended (`StandAt`) unless `fromNow`, or else from now, so that
    /// what comes after it comes at the moment that it comes with every frame shown, between two pictures or not.
    /// With every frame shown, `RunFor`.
    void WaitInGesture(double seconds, bool fromNow = false);
    /// Notes that the wait that ran the frames up to now ended, as it would with every frame shown, at the game time
    /// `at`, in a frame before the last one shown: a condition that came to hold between two pictures. A pause after
    /// it counts from there, until another frame runs.
    void StandAt(double at);
    /// A pause, as a gesture of its own or the one under way, up to the game time `at` ahead of the frames run: a wait
    /// that ends between two pictures, after which what comes comes from that moment.
    void PauseUntil(double at);
    /// Runs the shown frames that come at or before the moment of the gesture under way, so that the driver looks at
    /// the picture that stands as that moment comes, as a person does who acts then; the gesture's moment stays. Where
    /// events fed are still unread after that picture, on to the first picture that has read them all, as
    /// `FinishGesture`.
    void CatchUpToGesture();
    /// The same, without waiting for the events fed: a finger's next event within a gesture goes where its target
    /// stood in the last picture.
    void RunToGestureMoment();
    /// The game time that the gesture under way has reached; now when none is, or the frames run have passed it.
    double GestureTime() const;
    /// Runs the frames of the gesture under way up to the first shown one at or after its last moment, so that what the
    /// driver looks at next is the picture of a frame that has read all of it. Nothing when none is under way.
    void FinishGesture();
    /// Whether every frame is shown: false with a shown rate, where a frame's picture shows what the frames left out
    /// before it did, and a press sent before a `RunFrame` is read in the first of them.
    bool ShowsEveryFrame() const { return m_ShownRate <= 0 || m_FullRate; }
    /// While set, every frame is shown whatever the frame rate, as for a set-up that must reach the same moment at
    /// every rate.
    void SetFullRate(bool fullRate) { m_FullRate = fullRate; }
    /// While set, each `RunFrame` runs a single frame of the scene's rate, shown or not as the shown rate has it, the
    /// driver looks at the game after each, and a frame that it counts or waits for is any frame: its waits end and
    /// its touches land in the frames in which they do at the full rate, while the pictures stay as few as the shown
    /// rate has them. Gives the setting before.
    bool SetLooksAtEveryFrame(bool looks) { return std::exchange(m_LooksAtEveryFrame, looks); }
    bool LooksAtEveryFrame() const { return m_LooksAtEveryFrame; }
    /// Frames shown so far: one for every `RunFrame` (each frame, while the driver looks at every frame).
    int64_t ShownFrames() const { return m_ShownFrames; }
    /// Seconds of game time from one frame shown to the next, on average (from one frame to the next, while the driver
    /// looks at every frame).
    /// The game time of the next frame shown; with every frame shown, or while the driver looks at every frame, of
    /// the next frame.
    double NextShownAt() const;
    double ShownFrameSeconds() const;
    /// Called after each frame from now on, such as to take pictures of a match as it goes; empty for none.
    void SetFrameWatcher(std::function<void()> watcher) { m_FrameWatcher = std::move(watcher); }
    const std::function<void()>& FrameWatcher() const { return m_FrameWatcher; }
    /// Called after every frame from now on, shown or not, with whether it was shown; empty for none.
    void SetEveryFrameWatcher(std::function<void(bool shown)> watcher) { m_EveryFrameWatcher = std::move(watcher); }
    const std::function<void(bool shown)>& EveryFrameWatcher() const { return m_EveryFrameWatcher; }
    /// From now on each frame writes a line to `file`, with what changed in it (see FrameTrace). Throws
    /// std::runtime_error when the file cannot be written.
    void TraceFrames(const std::filesystem::path& file);
    /// From now on game time keeps to wall time, or no longer, as when another driver plays against this one.
    void SetPaced(bool paced) { m_Paced = paced; }
    /// From now on the computer plays both sides of every match, as in a computer match.
    void SetComputerPlays(bool computerPlays) { m_ComputerPlays = computerPlays; }
    /// Before the driver's own server starts: what it adds to each ability of the player's club, and the innings of
    /// its league matches (0 for the master data's). Throws std::runtime_error once it runs.
    void SetOwnClubBonus(int bonus);
    void SetLeagueInnings(int innings);
    void SetRefereePlaces(size_t places);
    /// Wall time that the last frame took, in seconds.
    double LastFrameSeconds() const { return m_LastFrameSeconds; }
    /// Wall time that the frames so far would take on a device that shows one every 1/60 s: each frame counts for
    /// its own work or the frame period, whichever is longer.
    double PacedSeconds() const { return m_PacedSeconds; }
    /// Wall time of the frames so far.
    double FramesSeconds() const { return m_FramesSeconds; }
    /// Runs frames until `isDone` holds. Throws ScriptError, naming `awaited`, after kStallSeconds of game time in
    /// which nothing moved on: no scene was loaded and no director changed its state.
    void RunUntil(const std::function<bool()>& isDone, const std::string& awaited);

    /// The server of this process that the game talks to; null when the options named another one.
    Korvex::Server::LocalServer* Server() const;
    /// Called with our own server each time that it starts, before the game reaches it; empty for none.
    void SetServerStartHook(std::function<void(Korvex::Server::LocalServer&)> hook) {
        m_ServerStartHook = std::move(hook);
    }

    /// The calls of the battle's endpoints that our own server has answered so far, one JSON object a line in the
    /// order in which they were answered: the caller's id, the path, the server's second, the milliseconds of the
    /// relay's tape of `room` (since its first packet, below 0 before it), the request as it arrived and the answer's
    /// error code. For recording a match beside the relay's tape.
    std::string BattleCalls(const std::vector<uint8_t>& room) const;

    /// Errors that contain this text are no failure; at least one must come before `Finish`.
    void ExpectError(std::string textPart);
    /// Errors that contain this text are no failure, whether or not one comes.
    void AllowError(std::string textPart);
    /// Throws ScriptError for an error that no frame has reported yet, or an announced one that has not come.
    void Finish();

    /// The loaded scenes, the directors' states, the routines and what each waits for, the work still outstanding,
    /// each match character's brain states, action, place and animation state, where the batted ball lies and who
    /// holds it, and the objects that exist: what a reader of a failed run needs first.
    static std::string StallReport();

    /// What changes when the game moves on: the loaded scenes and the directors' states.
    static std::string ProgressMark();

private:
    std::map<std::string, std::pair<std::string, std::string>> m_Logins;
    /// The device whose data folder the game runs on; empty for the first.
    std::string m_Profile;
    struct Announcement {
        std::string textPart;
        bool isSatisfied = false;
    };

    void OnLog(const Engine::LogLine& line);
    /// A fresh engine on the data folder, the clock and the random numbers seeded as at the start.
    void StartEngine();
    /// Our own server, unless the options named another one.
    void StartServer();
    /// The settings of the servers that the game may talk to: the one of the options, or our own that run.
    std::vector<Engine::ClientSettings> ServerSettings() const;
    /// Switches the match, once, to manager mode: the computer plays both sides at the levels that mode sets.
    void HandOverToComputer();
    /// One frame of the game, shown or not.
    void RunOneFrame(bool shown);

    std::optional<Engine::TemporaryFolder> m_TemporaryRoot;
    std::filesystem::path m_Root;
    std::filesystem::path m_SettingsFile;
    std::filesystem::path m_RefereeProgram;
    int m_OwnClubBonus = 0;
    int m_LeagueInnings = 0;
    size_t m_RefereePlaces = 0;
    bool m_Paced = false;
    int m_ShownRate = 0;
    bool m_FullRate = false;
    bool m_LooksAtEveryFrame = false;
    /// The game time that the gesture under way has reached, ahead of the frames run; unset when none is.
    std::optional<double> m_GestureAt;
    /// From `StandAt`: the moment, and the frame after which it was noted.
    std::optional<double> m_StoodAt;
    int64_t m_StoodFrame = 0;
    /// Game time since the last frame shown, and the frames shown.
    double m_SinceShown = 0;
    int64_t m_ShownFrames = 0;
    uint64_t m_Seed = 1;
    int64_t m_ClockOffset = 0;
    /// Our own server's clock: its start moved on by the game's real time, which is virtual, summed over every
    /// restart of the game. Read on the server's threads. A new server starts at noon of today's local calendar, so
    /// that a run does the same whatever the hour it began: one begun just before midnight would otherwise cross into
    /// the next server day and meet a second login bonus halfway. A server whose state is kept from an earlier run
    /// goes on from the wall clock, so that its time never runs backwards.
    int64_t m_ServerStart = static_cast<int64_t>(std::time(nullptr));
    std::shared_ptr<std::atomic<int64_t>> m_ServerSeconds = std::make_shared<std::atomic<int64_t>>(m_ServerStart);
    double m_GameSeconds = 0;
    double m_RealAtLastFrame = 0;
    std::unique_ptr<Korvex::Server::LocalServer> m_Server;
    /// The ports of the next server of our own; 0 takes any free one.
    int m_ServerPort = 0;
    int m_RelayPort = 0;
    std::unique_ptr<Korvex::Server::LocalServer> m_SecondServer;
    std::vector<Announcement> m_Announcements;
    double m_LastFrameSeconds = 0;
    bool m_ComputerPlays = false;
    /// The match manager that has been switched to manager mode.
    Engine::Ref<Korvex::InGameManager> m_HandedOver;
    double m_PacedSeconds = 0;
    FramePacer m_Pacer;
    double m_FramesSeconds = 0;
    /// The first unannounced error, until a frame reports it.
    std::string m_Failure;
    std::function<void()> m_FrameWatcher;
    std::function<void(bool shown)> m_EveryFrameWatcher;
    std::function<void(Korvex::Server::LocalServer&)> m_ServerStartHook;
    std::unique_ptr<FrameTrace> m_Trace;
    /// The battle calls that our own server answered, as its threads saw them.
    struct BattleCall {
        uint32_t user = 0;
        std::string path;
        int64_t now = 0;
        std::chrono::steady_clock::time_point at;
        std::string request;
        int error = 0;
    };
    struct BattleCallLog;
    std::shared_ptr<BattleCallLog> m_BattleCalls;
};

}  // namespace Testing::Drive
