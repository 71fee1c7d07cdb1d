#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/base/Format.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "tests/support/drive/BoardWatch.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// A driver in a process of its own, started by this one; killed if it still runs when this one lets it go.
class PeerDriver {
public:
    PeerDriver(pid_t process, std::filesystem::path log) : m_Process(process), m_Log(std::move(log)) {}
    PeerDriver(const PeerDriver&) = delete;
    PeerDriver& operator=(const PeerDriver&) = delete;
    ~PeerDriver() {
        if (m_Process <= 0) return;
        kill(m_Process, SIGKILL);
        waitpid(m_Process, nullptr, 0);
    }

    /// Its exit status once it has ended; none while it runs.
    std::optional<int> Ended() {
        if (m_Process <= 0) return m_Status;
        int status = 0;
        if (waitpid(m_Process, &status, WNOHANG) != m_Process) return std::nullopt;
        m_Process = 0;
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_Status;
    }

    /// The last lines of its output.
    std::string Tail() const {
        constexpr size_t kLines = 12;
        std::ifstream in(m_Log);
        std::deque<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
            if (lines.size() > kLines) lines.pop_front();
        }
        std::string text;
        for (const std::string& line : lines) text += "\n  " + line;
        return text;
    }

private:
    pid_t m_Process;
    std::filesystem::path m_Log;
    std::optional<int> m_Status;
};

}  // namespace Testing::Drive

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

/// The score book's line into the file, whole or not at all.
void WriteBook(const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream(partial) << BookLine() << '\n';
    std::filesystem::rename(partial, file);
}

/// Writes the five-digit number of the friend room that this client has made, for another driver to dial.
void WriteRoom(const std::filesystem::path& file) {
    const Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    const std::shared_ptr<Korvex::QuickRoomInfo> room = global ? global->GetQuickRoomInfo() : nullptr;
    if (!global || !global->isFriendRoom() || !room || room->quickRoomId == 0) {
        throw Failure{"this client waits in no friend room"};
    }
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream(partial) << Engine::Format("{0:D5}", room->quickRoomId) << '\n';
    std::filesystem::rename(partial, file);
}

/// Plays on until another driver has written `file`, for at most three minutes of wall time: its waits need no
/// progress here.
void WaitForFile(Session& session, const std::filesystem::path& file, std::chrono::seconds longest) {
    const auto until = std::chrono::steady_clock::now() + longest;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) throw Failure{"no other driver wrote " + file.string()};
        session.RunFrame();
    }
}

/// Waits, playing on, until another driver has written a friend room's number into `file`, then taps its digits on the
/// number pad whose buttons, named by their digits, are under `pad`.
void Dial(Session& session, const std::filesystem::path& file, const std::string& pad) {
    WaitForFile(session, file, kLongestWaitForFile);
    std::string number;
    std::getline(std::ifstream(file), number);
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        throw Failure{"the room number in " + file.string() + " is not digits: " + number};
    }
    for (const char digit : number) Tap(session, pad + "/" + digit);
}

void StartPeer(Session& session, const std::filesystem::path& script, RunState& state) {
    if (state.peer) throw Failure{"a peer driver has been started already"};
    if (!session.Server()) throw Failure{"peer needs the driver's own server"};
    const std::filesystem::path settings = session.ServerStateFolder() / "client-settings.json";
    if (!std::filesystem::exists(settings)) throw Failure{"the driver's own server has written no client settings"};
    if (!std::filesystem::exists(script)) throw Failure{"no peer script " + script.string()};
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path data = session.ServerStateFolder().parent_path() / "peer";
    const std::filesystem::path log = std::filesystem::absolute("peer.log");
    const std::vector<std::string> words = {
        program.string(),  "--display",   "none",
        "--paced",         "--seed",      std::to_string(session.Seed()),
        "--data-dir",      data.string(), "--settings",
        settings.string(), "script",      std::filesystem::absolute(script).string()};
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &output, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    if (error != 0) throw Failure{std::string("the peer driver did not start: ") + std::strerror(error)};
    state.peer = std::make_shared<PeerDriver>(process, log);
    session.SetPaced(true);
}

void WaitForPeer(Session& session, RunState& state) {
    if (!state.peer) throw Failure{"no peer driver was started"};
    constexpr auto kLongest = std::chrono::minutes(5);
    const auto until = std::chrono::steady_clock::now() + kLongest;
    std::optional<int> status;
    while (!(status = state.peer->Ended())) {
        if (std::chrono::steady_clock::now() > until)
            throw Failure{"the peer driver has not ended" + state.peer->Tail()};
        session.RunFrame();
    }
    if (*status != 0) {
        throw Failure{Engine::Format("the peer driver failed ({0}):", *status) + state.peer->Tail()};
    }
}

/// An empty file, for another driver that waits for it.
void WriteMark(const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream{partial};
    std::filesystem::rename(partial, file);
}

std::function<void()> HoldForRejoin(int plays, const std::filesystem::path& file) {
    // The opponent's way back (a restart, home, the lobby, the match's loading) takes as long as the machine makes
    // it; a client that played on meanwhile would let him in at whichever pitch it had come to. Held at a play of its
    // own instead, the match goes on the same way on every run.
    struct Hold {
        int plays = 0;
        std::filesystem::path file;
        std::optional<size_t> leftAt;
        bool due = false;
        bool done = false;
    };
    auto hold = std::make_shared<Hold>(Hold{.plays = plays, .file = file});
    return [hold] {
        if (hold->done) return;
        const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
        if (!book) return;
        const size_t inBook =
            book->Records(Korvex::HomeAway::AWAY).size() + book->Records(Korvex::HomeAway::HOME).size();
        if (!hold->leftAt) {
            if (Korvex::InGameNet::IsTargetDisconnected()) hold->leftAt = inBook;
            return;
        }
        if (!hold->due) {
            hold->due = inBook >= *hold->leftAt + static_cast<size_t>(hold->plays);
            return;
        }
        if (!IsInState("BatterNext")) return;
        hold->done = true;
        const Ref<Korvex::RealtimeManager> realtime = Korvex::RealtimeManager::I();
        if (!realtime || !realtime->Active()) throw Failure{"hold: this client has no relay connection to wait on"};
        const uint64_t received = realtime->ReceiveCount();
        WriteMark(hold->file);
        constexpr auto kLongest = std::chrono::seconds(180);
        constexpr auto kLook = std::chrono::milliseconds(20);
        const auto since = std::chrono::steady_clock::now();
        while (realtime->ReceiveCount() == received) {
            if (std::chrono::steady_clock::now() > since + kLongest) throw Failure{"hold: nothing came from the relay"};
            std::this_thread::sleep_for(kLook);
        }
        const std::chrono::duration<double> held = std::chrono::steady_clock::now() - since;
        std::cout << Engine::Format("hold: {0} plays in the book, held {1:0.0} s", inBook, held.count()) << std::endl;
    };
}

}  // namespace Testing::Drive::ScriptCommands
