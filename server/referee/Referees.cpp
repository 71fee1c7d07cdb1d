#include "server/referee/Referees.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/base/Text.h"
#include "engine/reflect/Encoding.h"
#include "server/referee/RefereeLines.h"
#include "server/referee/RefereeRestarts.h"
#include "src/pvp/net/Packet.h"

extern char** environ;  // NOLINT: the server's environment, handed to the referees it starts

namespace Korvex::Server {
namespace {

using namespace RefereeLines;

using Key = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// How often each running referee hears the relay's time.
constexpr milliseconds kClockEvery{50};
/// The relay's time that a referee hears lags this far behind the relay's clock: the relay stamps each packet and hands
/// it over under the lock under which that clock is read, so that only a packet of the millisecond under way may still
/// come. One that comes after a time that it heard all the same loses the match.
constexpr milliseconds kClockLag{1};
/// A referee that has heard nothing of its room for this long is ended as though its room had: its members are gone.
constexpr std::chrono::minutes kIdle{15};
/// After `end` a referee plays what it was given to its end and exits; past this it is stopped.
constexpr std::chrono::seconds kEndGrace{60};
/// How long the serving process may take to answer a request for a room's process: its first answer waits for what
/// it loads for every room.
constexpr milliseconds kServingReply{30'000};
/// How long the serving process may take to end once its socket has closed.
constexpr milliseconds kServingEnd{2'000};
/// How long a stopped room's process forked by the serving process may take to be seen to end.
constexpr milliseconds kStoppedEnd{5'000};
/// A referee that has closed its output but not exited is stopped after this.
constexpr std::chrono::seconds kSilentGrace{5};
/// What one referee may write: its lines are short, and there are a few hundred plays to a match.
constexpr size_t kMostLineBytes = size_t{64} << 10;
constexpr size_t kMostPlays = 10'000;
constexpr size_t kMostPitches = 40'000;
constexpr size_t kMostDisputes = 100;
constexpr size_t kMostWhyBytes = 300;
/// What may wait for a referee that does not read, beyond which it is stopped: the most that a room's tape holds,
/// written in hex, and more.
constexpr size_t kMostUnwrittenBytes = size_t{16} << 20;
/// Rooms whose referee no longer runs are kept for the calls that judge by them, this many at the most; past that the
/// one that changed the longest time ago goes.
constexpr size_t kMostKeptRooms = 1024;
constexpr Engine::DecodeLimits kLineLimits{.depth = 16, .values = 4'000};

/// What a referee said, quoted in a why: bounded, and no control characters.
std::string Quoted(std::string_view text) {
    std::string quoted(text.substr(0, kMostWhyBytes));
    std::ranges::replace_if(quoted, [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ' ');
    return quoted;
}

void SetNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

/// One room and its referee, if one runs.
struct Room {
    Key key;
    RefereedMatch match;
    /// Set for a test: no program runs for it.
    bool forTest = false;
    /// The room has ended: `end` has been queued, or is to be once the referee runs.
    bool ended = false;
    /// Lines for the referee, from its start line on; what has been written of them is gone.
    std::string unwritten;
    /// Every line told to it, for one started again after its process died, and how many times it has been.
    RefereeHistory history;
    int restarts = 0;
    /// The process that runs now was started again: what it tells of the match again is held to what was told.
    std::optional<Retelling> retelling;
    /// When it was last started again, until it has told again all that the one before it had told.
    std::optional<Clock::time_point> restartedAt;
    /// Tests: nothing is written to it until then.
    std::optional<Clock::time_point> heldUntil;
    bool started = false;
    /// Its program is being started, outside the lock.
    bool spawning = false;
    /// Its program is to be stopped at once.
    bool stop = false;
    /// The stdin of the referee has been closed after its `end`.
    bool closedIn = false;
    pid_t pid = -1;
    /// Where the serving process forked it: its pidfd, by which it is stopped and seen to end, the serving process
    /// that made it (counted from 1), and its wait status once that process has told it.
    int pidfd = -1;
    uint64_t servedBy = 0;
    std::optional<int> status;
    int in = -1;
    int out = -1;
    int err = -1;
    std::string outLine;
    /// The last line of its standard error, kept for the why of a referee that stops unasked.
    std::string errLine;
    std::string errLast;
    /// The moment from which the relay's milliseconds count, as far as this side can tell.
    std::optional<Clock::time_point> first;
    int64_t lastAt = 0;
    int64_t lastClock = -1;
    int nextVerdict = 1;
    Clock::time_point touched = Clock::now();
    std::optional<Clock::time_point> endedAt;
    /// Since when both its output pipes have been closed.
    std::optional<Clock::time_point> silentSince;
    /// Since a member's leave: he has said on the relay again that he waits to take part, and the other has let him
    /// in after it, as their clients do before he takes the match up again.
    bool noticeSinceLeft = false;
    bool acceptedSinceLeft = false;
    /// Counts up with every change of any room: the order in which they are dropped.
    uint64_t changed = 0;
    /// When it was formed, in the relay's time: its first pitch is due within the referees' `firstPitchWithin`.
    std::optional<Clock::time_point> begunAt;
    /// The members (by peer id) whose packets the relay has carried, and whether it carried a pitch.
    std::array<bool, 3> heard{};
    bool pitchCarried = false;
    /// Since when, in the relay's time, a member has been away while the other plays alone: that time does not count
    /// towards its first pitch.
    std::optional<Clock::time_point> awaySince;
};

/// Whether the room holds one of the referees' places: from its forming until its referee has been seen to end, or
/// its match was lost or set before its referee started.
bool HoldsPlace(const Room& room) {
    if (room.forTest || room.key.empty()) return false;
    if (room.pid > 0 || room.spawning) return true;
    return !room.started && !room.match.lost && !room.match.set;
}

/// Queues a line for the room's referee and keeps it for one started again.
void Tell(Room& room, const std::string& line) {
    room.unwritten += line;
    room.history.Add(line);
}

/// Since a member's leave, his notice that he waits to take part, and then the other's answer to it, as their clients
/// exchange them before he takes the match up again; under the lock.
void NoteParticipant(Room& room, const TapedPacket& packet) {
    if (room.match.absent == 0 ||
        packet.type != static_cast<uint8_t>(Network::PacketType::REALTIME_BATTLE_PARTICIPANT)) {
        return;
    }
    if (packet.from == room.match.absent) {
        room.noticeSinceLeft = true;
    } else if (room.noticeSinceLeft) {
        room.acceptedSinceLeft = true;
    }
}

}  // namespace

class Referees::Impl {
public:
    Impl(std::filesystem::path program, std::filesystem::path contentDir, size_t places, Logger log,
         RoomTapes::Clock relayClock, bool serving, milliseconds firstPitchWithin)
        : program(std::move(program)),
          contentDir(std::move(contentDir)),
          places(places),
          log(std::move(log)),
          relayClock(std::move(relayClock)),
          serving(serving),
          firstPitchWithin(firstPitchWithin) {
        if (this->program.empty()) return;
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make the referees' wake pipe");
        wakeRead = ends[0];
        wakeWrite = ends[1];
        thread = std::thread(&Impl::Run, this);
    }

    ~Impl() {
        if (thread.joinable()) {
            {
                const std::scoped_lock held(lock);
                stopping = true;
                Wake();
            }
            thread.join();
        }
        Close(wakeRead);
        Close(wakeWrite);
    }

    RefereedMatch MatchOf(const Key& key) const {
        const auto found = rooms.find(key);
        if (found != rooms.end()) {
            const Room& room = found->second;
            if (room.forTest || room.first || room.match.lost || room.match.set) {
                RefereedMatch match = room.match;
                if (!room.forTest) match.carried = room.heard;
                return match;
            }
            return {.lost = true, .why = "the relay has carried nothing of the room's match yet"};
        }
        return {.lost = true, .why = program.empty() ? "the server runs no referee" : "no referee began for this room"};
    }

    /// Under the lock.
    void Lose(Room& room, const std::string& why, uint8_t by = 0) {
        if (room.match.lost || room.match.set) return;
        room.match.lost = true;
        room.match.lostBy = by >= 1 && by <= 3 ? by : 0;
        room.match.running = false;
        room.match.why = why;
        Touch(room);
        if (log) log("a referee lost its match: " + why);
        // A match lost to the server's own stopping is played on after its restart.
        if (keeper.lost && !stopping && !room.key.empty()) keeper.lost(room.key, why, room.match.lostBy);
        // Nothing more that it says counts: the thread stops it.
        room.unwritten.clear();
        room.history.Clear();
        room.ended = true;
        room.stop = true;
        changed.notify_all();
        Wake();
    }

    /// Under the lock.
    void Touch(Room& room) {
        room.changed = ++changes;
        room.touched = Clock::now();
    }

    /// The relay's time now, by which the rooms' tapes count their packets.
    Clock::time_point RelayNow() const { return relayClock ? relayClock() : Clock::now(); }

    /// The relay's time at `now` as the room's referee hears it, in the milliseconds of its tape.
    static int64_t HeardAt(const Room& room, Clock::time_point now) {
        return std::chrono::duration_cast<milliseconds>(now - *room.first).count() - kClockLag.count();
    }

    /// Under the lock: a `clock` for the room's referee, if the relay's time has moved on.
    void QueueClock(Room& room, Clock::time_point now) {
        if (!room.first || room.ended || room.match.lost || room.match.set) return;
        const int64_t at = HeardAt(room, now);
        if (at <= room.lastClock) return;
        room.lastClock = at;
        Tell(room, "clock " + std::to_string(at) + '\n');
    }

    /// Under the lock.
    void Wake() {
        if (wakeWrite < 0 || woken) return;
        woken = true;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);  // a full pipe is awake already
    }

    void Carried(Room& room, const TapedPacket& packet, Clock::time_point now);
    /// The rooms that hold a place; under the lock.
    size_t Held() const {
        return static_cast<size_t>(
            std::ranges::count_if(rooms, [](const auto& entry) { return HoldsPlace(entry.second); }));
    }
    /// Loses the match of a room that has held its place past `firstPitchWithin` of the relay's time with no pitch
    /// thrown, once its referee has played everything that the relay carried until then; under the lock.
    void EndUnplayed(Room& room, Clock::time_point relayNow);
    void Run();
    void StartDue();
    bool Start(const Key& key);
    std::optional<std::string> Spawn(const std::array<int, 3>& fds, pid_t& pid,
                                     const std::vector<std::string>& extra = {}) const;
    /// The serving process's pid and socket, started where none runs; false where it cannot be. Outside the lock.
    bool StartServing(std::string& why);
    /// Hands the room's pipes to the serving process for a process of its own; its pid and pidfd, or why not.
    /// Outside the lock.
    std::optional<std::pair<pid_t, int>> Fork(const std::array<int, 3>& fds, std::string& why);
    /// Takes what the serving process has said, waiting at most `within` for a record; the reply to a request where
    /// one came. Under the lock where `locked`.
    std::optional<std::string> Hear(int within, int* fd, bool locked);
    /// A word of the serving process's of how a room's process ended, held by its room; under the lock.
    void Note(std::string_view record);
    /// The serving process has ended: its socket is closed and it is reaped. Its rooms' processes live on.
    void LoseServing();
    void Exchange();
    void Read(Room& room, int& fd, std::string& line, bool output);
    void Said(Room& room, std::string_view line);
    void Write(Room& room);
    /// Reaps the room's process; one that ended unasked before its match was set is started again where `restart`.
    void Reap(Room& room, bool force, bool restart = true);
    bool Restart(Room& room, const std::string& how);
    void DropOld();
    bool Open(Room& room, const Referees::Start& start);

    const std::filesystem::path program;
    const std::filesystem::path contentDir;
    const size_t places;
    const Logger log;
    const RoomTapes::Clock relayClock;
    /// The program serves the rooms from one process (`--serve`) that forks each room's, rather than running once for
    /// each room.
    const bool serving;
    const milliseconds firstPitchWithin;
    /// The serving process, its end of the socket, and how many have been started. The thread's own.
    pid_t servingPid = -1;
    int servingControl = -1;
    uint64_t servings = 0;
    uint64_t requests = 0;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<Key, Room> rooms;
    Keeper keeper;
    uint64_t changes = 0;
    size_t running = 0;
    bool stopping = false;
    /// The thread has been woken and has not yet drained its pipe.
    bool woken = false;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;
};

void Referees::Impl::Run() {
    // A referee that has gone makes a write to it fail with EPIPE, and not stop the server.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    // The serving process loads what every room loads alike before the first room asks for its process, so that the
    // first room's referee comes as soon as the later ones'.
    if (serving) {
        std::string why;
        if (!StartServing(why) && log) log("the serving referee does not start: " + why);
    }
    Clock::time_point lastClock = Clock::now();
    for (;;) {
        {
            std::unique_lock held(lock);
            if (stopping) break;
            const Clock::time_point now = Clock::now();
            if (now - lastClock >= kClockEvery) {
                lastClock = now;
                const Clock::time_point relayNow = RelayNow();
                for (auto& [key, room] : rooms) {
                    EndUnplayed(room, relayNow);
                    if (room.pid > 0) QueueClock(room, relayNow);
                    if (room.pid > 0 && !room.ended && now - room.touched > kIdle) {
                        room.ended = true;
                        Tell(room, "end\n");
                    }
                    if (room.pid > 0 && room.endedAt && now - *room.endedAt > kEndGrace) {
                        room.match.running = false;
                        if (!room.match.set && !room.match.lost) Lose(room, "the referee did not stop after its end");
                        Reap(room, true);
                    }
                }
            }
        }
        StartDue();
        Exchange();
        const timespec none{};
        siginfo_t info;
        while (sigtimedwait(&pipe, &info, &none) > 0) {
        }
    }
    {
        const std::scoped_lock held(lock);
        for (auto& [key, room] : rooms) {
            if (room.pid > 0) Reap(room, true);
        }
    }
    // The serving process ends with its socket.
    LoseServing();
}

void Referees::Impl::EndUnplayed(Room& room, Clock::time_point relayNow) {
    if (!HoldsPlace(room) || !room.begunAt || room.match.pitch || room.match.lost || room.match.set ||
        room.match.absent != 0) {
        return;
    }
    const Clock::time_point due = *room.begunAt + firstPitchWithin;
    if (relayNow < due) return;
    const int64_t ms = firstPitchWithin.count();
    const std::string within = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
    // A referee that plays the room may yet come to a pitch that the relay carried before then: it is waited for, as
    // long again, until it has played everything carried until then. One that has not by then fell behind.
    if (room.first) {
        const int64_t dueAt = HeardAt(room, due);
        if (!room.match.caughtUp || *room.match.caughtUp < dueAt) {
            if (relayNow < due + firstPitchWithin) return;
            Lose(room, "it had not played what the relay carried within " + within +
                           " of the room's forming, to tell whether a pitch was thrown, as long again after it");
            return;
        }
    }
    // Nobody plays a room of which the relay carried nothing: its members never met there. Otherwise the member who
    // never sent anything or for whom alone its match waits at a barrier kept it from its first pitch; where none is,
    // both did.
    // A referee that never told the pitch that the relay carried failed its room: that is nobody's conduct.
    if (room.pitchCarried) {
        Lose(room,
             "it told no pitch of its match within " + within + " of the room's forming, though the relay carried one");
        return;
    }
    uint8_t by = 3;
    if (!room.first) {
        by = 0;
    } else if (room.heard[1] != room.heard[2]) {
        by = room.heard[1] ? 2 : 1;
    } else if (room.match.waiting.size() == 1) {
        by = room.match.waiting.front();
    }
    Lose(room, "no pitch of its match was thrown within " + within + " of the room's forming", by);
}

/// Starts the referees of the rooms that have had their first packet, outside the lock.
void Referees::Impl::StartDue() {
    std::vector<Key> due;
    {
        const std::scoped_lock held(lock);
        for (auto& [key, room] : rooms) {
            // Its place has been held since its forming.
            if (room.started || room.forTest || room.match.lost || room.match.set || !room.first) continue;
            room.started = true;
            room.spawning = true;
            ++running;
            due.push_back(key);
        }
    }
    for (const Key& key : due) {
        if (Start(key)) continue;
        const std::scoped_lock held(lock);
        --running;
    }
}

/// Runs the room's referee; false where it could not start, and the room is lost.
bool Referees::Impl::Start(const Key& key) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    const auto fail = [&](const std::string& why) {
        for (int* ends : {in, out, err}) {
            Close(ends[0]);
            Close(ends[1]);
        }
        const std::scoped_lock held(lock);
        Room& room = rooms.at(key);
        room.spawning = false;
        Lose(room, why);
        return false;
    };
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return fail(std::string("no pipes for the referee: ") + std::strerror(errno));
    }
    pid_t pid = -1;
    int pidfd = -1;
    if (serving) {
        std::string why;
        const std::optional<std::pair<pid_t, int>> forked = Fork({in[0], out[1], err[1]}, why);
        if (!forked) return fail(why);
        pid = forked->first;
        pidfd = forked->second;
    } else if (const std::optional<std::string> why = Spawn({in[0], out[1], err[1]}, pid)) {
        return fail(*why);
    }
    Close(in[0]);
    Close(out[1]);
    Close(err[1]);
    SetNonBlocking(in[1]);
    SetNonBlocking(out[0]);
    SetNonBlocking(err[0]);
    const std::scoped_lock held(lock);
    Room& room = rooms.at(key);
    room.spawning = false;
    room.pid = pid;
    room.pidfd = pidfd;
    room.servedBy = serving ? servings : 0;
    room.status.reset();
    room.in = in[1];
    room.out = out[0];
    room.err = err[0];
    room.match.running = !room.match.lost && !room.match.set && room.match.absent == 0;
    Touch(room);
    changed.notify_all();
    return true;
}

/// Runs the program on these three descriptors as its standard ones, `extra` after them; why not, where it cannot.
std::optional<std::string> Referees::Impl::Spawn(const std::array<int, 3>& fds, pid_t& pid,
                                                 const std::vector<std::string>& extra) const {
    const int* in = &fds[0];
    const int* out = &fds[1];
    const int* err = &fds[2];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, *in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, *out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, *err, STDERR_FILENO);
    // Nothing else of the server's, its sockets and database above all, reaches the referee.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so that a stop signal of the terminal reaches the server, which stops it; none of the
    // signals that the server's threads block stays blocked in it.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    const std::string path = program.string();
    const std::string content = contentDir.string();
    std::vector<char*> arguments = {const_cast<char*>(path.c_str()), const_cast<char*>("--content"),
                                    const_cast<char*>(content.c_str())};
    for (const std::string& argument : extra) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return "the referee " + path + " does not start: " + std::strerror(spawned);
    return std::nullopt;
}

bool Referees::Impl::StartServing(std::string& why) {
    if (servingControl >= 0) return true;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        why = std::string("no socket for the serving referee: ") + std::strerror(errno);
        return false;
    }
    // Its output says nothing; what it says of itself goes where the server's own errors go.
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = -1;
    const std::optional<std::string> failed = Spawn({ends[1], nothing, STDERR_FILENO}, pid, {"--serve"});
    close(ends[1]);
    if (nothing >= 0) close(nothing);
    if (failed) {
        close(ends[0]);
        why = *failed;
        return false;
    }
    servingPid = pid;
    servingControl = ends[0];
    ++servings;
    return true;
}

void Referees::Impl::LoseServing() {
    Close(servingControl);
    if (servingPid > 0) {
        // It ends once its socket has, and is reaped here, the one process that the server spawned; one that does not
        // end in a while is stopped.
        int status = 0;
        const Clock::time_point until = Clock::now() + kServingEnd;
        while (waitpid(servingPid, &status, WNOHANG) == 0) {
            if (Clock::now() > until) {
                kill(servingPid, SIGKILL);
                waitpid(servingPid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
    servingPid = -1;
}

void Referees::Impl::Note(std::string_view record) {
    // "exited PID CODE" or "killed PID SIGNAL", of a room's process that the serving process has reaped.
    const size_t first = record.find(' ');
    const size_t second = record.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return;
    const std::string_view word = record.substr(0, first);
    int pid = 0;
    int value = 0;
    if (std::from_chars(record.data() + first + 1, record.data() + second, pid).ec != std::errc() ||
        std::from_chars(record.data() + second + 1, record.data() + record.size(), value).ec != std::errc()) {
        return;
    }
    // A wait status as the C library makes it.
    const std::optional<int> status = word == "exited"   ? std::optional<int>((value & 0xFF) << 8)
                                      : word == "killed" ? std::optional<int>(value & 0x7F)
                                                         : std::nullopt;
    if (!status) return;
    // Only a room whose process that is now: the word of one stopped and reaped here already goes nowhere, and the
    // serving process tells of a process's end before it can fork another of the same id.
    for (auto& [key, room] : rooms) {
        if (room.pid == pid && room.servedBy == servings) room.status = status;
    }
}

std::optional<std::string> Referees::Impl::Hear(int within, int* fd, bool locked) {
    for (;;) {
        pollfd ready{.fd = servingControl, .events = POLLIN, .revents = 0};
        if (servingControl < 0 || poll(&ready, 1, within) <= 0) return std::nullopt;
        char bytes[512];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        iovec part{.iov_base = bytes, .iov_len = sizeof bytes};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(servingControl, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got <= 0) {
            LoseServing();
            return std::nullopt;
        }
        int passed = -1;
        if (cmsghdr* header = CMSG_FIRSTHDR(&message);
            header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
            std::memcpy(&passed, CMSG_DATA(header), sizeof(int));
        }
        std::string record(bytes, static_cast<size_t>(got));
        if (record.starts_with("child ") || record.starts_with("failed ")) {
            if (fd) {
                *fd = passed;
            } else if (passed >= 0) {
                close(passed);
            }
            return record;
        }
        if (passed >= 0) close(passed);
        if (locked) {
            Note(record);
        } else {
            const std::scoped_lock held(lock);
            Note(record);
        }
        within = 0;
    }
}

std::optional<std::pair<pid_t, int>> Referees::Impl::Fork(const std::array<int, 3>& fds, std::string& why) {
    // A serving process that has ended is started again; the rooms whose processes it had made lose nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!StartServing(why)) return std::nullopt;
        const std::string tag = std::to_string(++requests);
        const std::string text = "room " + tag;
        iovec part{.iov_base = const_cast<char*>(text.data()), .iov_len = text.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 3)] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * 3);
        std::memcpy(CMSG_DATA(header), fds.data(), sizeof(int) * 3);
        if (sendmsg(servingControl, &message, MSG_NOSIGNAL) < 0) {
            LoseServing();
            continue;
        }
        int pidfd = -1;
        const std::optional<std::string> reply = Hear(static_cast<int>(kServingReply.count()), &pidfd, false);
        if (!reply) {
            // No answer in time, or it has ended: a new one serves from now on.
            if (servingPid > 0) kill(servingPid, SIGKILL);
            LoseServing();
            continue;
        }
        const std::string prefix = "child " + tag + ' ';
        int pid = 0;
        if (reply->starts_with(prefix) && pidfd >= 0 &&
            std::from_chars(reply->data() + prefix.size(), reply->data() + reply->size(), pid).ec == std::errc() &&
            pid > 0) {
            return std::pair(pid, pidfd);
        }
        if (pidfd >= 0) close(pidfd);
        why = "the serving referee made no process for the room: " + Quoted(*reply);
        return std::nullopt;
    }
    why = "the serving referee " + program.string() + " does not answer";
    return std::nullopt;
}

/// Writes what waits for each referee and reads what each has written, waiting for either at most until the next
/// clock.
void Referees::Impl::Exchange() {
    struct Watch {
        const Key* key;
        int fd;
    };
    std::vector<pollfd> watched{{.fd = wakeRead, .events = POLLIN, .revents = 0}};
    std::vector<Watch> watches{{nullptr, wakeRead}};
    if (servingControl >= 0) {
        watched.push_back({.fd = servingControl, .events = POLLIN, .revents = 0});
        watches.push_back({nullptr, servingControl});
    }
    {
        const std::scoped_lock held(lock);
        for (auto& [key, room] : rooms) {
            if (room.pid <= 0) continue;
            // Keys stay put in the map while the thread is outside the lock: only this thread drops rooms.
            const bool held = room.heldUntil && Clock::now() < *room.heldUntil;
            for (const int fd : {room.out, room.err, room.in}) {
                if (fd < 0 || (fd == room.in && (room.unwritten.empty() || held))) continue;
                watched.push_back({.fd = fd, .events = static_cast<short>(fd == room.in ? POLLOUT : POLLIN)});
                watches.push_back({&key, fd});
            }
        }
    }
    poll(watched.data(), watched.size(), static_cast<int>(kClockEvery.count()));
    const std::scoped_lock held(lock);
    if (watched.front().revents != 0) {
        char bytes[256];
        while (read(wakeRead, bytes, sizeof bytes) > 0) {
        }
        woken = false;
    }
    for (size_t at = 1; at < watched.size(); ++at) {
        if (watched[at].revents == 0) continue;
        if (!watches[at].key) {
            // The serving process's word of the rooms' processes that have ended.
            if (const std::optional<std::string> stray = Hear(0, nullptr, true)) {
                if (log) log("the serving referee said what nobody asked: " + Quoted(*stray));
            }
            continue;
        }
        const auto found = rooms.find(*watches[at].key);
        if (found == rooms.end()) continue;
        Room& room = found->second;
        if (watches[at].fd == room.out) Read(room, room.out, room.outLine, true);
        if (watches[at].fd == room.err) Read(room, room.err, room.errLine, false);
    }
    for (auto& [key, room] : rooms) {
        if (room.pid <= 0) continue;
        if (room.stop) {
            Reap(room, true);
            continue;
        }
        if (!room.heldUntil || Clock::now() >= *room.heldUntil) Write(room);
        if (room.out < 0 && room.err < 0) {
            // A referee that has closed its output has nothing more to say: it is waited for, a while.
            if (!room.silentSince) room.silentSince = Clock::now();
            Reap(room, Clock::now() - *room.silentSince > kSilentGrace);
        }
    }
    DropOld();
}

void Referees::Impl::Write(Room& room) {
    // What it took goes from the front at once, not at each write, so that a long queue is not moved again and again.
    size_t taken = 0;
    while (room.in >= 0 && taken < room.unwritten.size()) {
        const ssize_t written = write(room.in, room.unwritten.data() + taken, room.unwritten.size() - taken);
        if (written > 0) {
            taken += static_cast<size_t>(written);
            continue;
        }
        if (written < 0 && (errno == EAGAIN || errno == EINTR)) break;
        // It has closed its input: it has stopped, or is stopping, and says why on its output.
        Close(room.in);
        room.unwritten.clear();
        taken = 0;
    }
    room.unwritten.erase(0, taken);
    if (room.in >= 0 && room.unwritten.size() > kMostUnwrittenBytes) {
        Lose(room, "the referee fell too far behind the relay");
        room.unwritten.clear();
        Close(room.in);
    }
    if (room.in >= 0 && room.ended && room.unwritten.empty()) {
        Close(room.in);
        room.closedIn = true;
        if (!room.endedAt) room.endedAt = Clock::now();
    }
}

void Referees::Impl::Read(Room& room, int& fd, std::string& line, bool output) {
    char bytes[16 << 10];
    while (fd >= 0) {
        const ssize_t got = read(fd, bytes, sizeof bytes);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) {
            Close(fd);
            return;
        }
        size_t from = 0;
        for (size_t at = 0; at < static_cast<size_t>(got); ++at) {
            if (bytes[at] != '\n') continue;
            line.append(bytes + from, at - from);
            from = at + 1;
            if (output) {
                Said(room, line);
            } else {
                room.errLast = Quoted(line);
            }
            line.clear();
        }
        line.append(bytes + from, static_cast<size_t>(got) - from);
        if (line.size() > kMostLineBytes) {
            if (output) {
                Lose(room, "the referee wrote a line longer than " + std::to_string(kMostLineBytes) + " bytes");
                Reap(room, true);
                return;
            }
            line.clear();  // what it says of itself is only kept short
        }
    }
}

/// A line that the room's referee wrote, under the lock.
void Referees::Impl::Said(Room& room, std::string_view line) {
    if (room.match.lost || room.match.set || line.empty()) return;
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (word == "lost") {
        // Lost at a barrier, it says whom its match waited for there.
        constexpr std::string_view kBarrier = "barrier ";
        if (rest.starts_with(kBarrier)) {
            try {
                if (std::optional<std::vector<uint8_t>> waiting =
                        WaitingOf(Engine::DecodeJson(rest.substr(kBarrier.size()), kLineLimits))) {
                    room.match.waiting = std::move(*waiting);
                }
            } catch (const Engine::DecodeError&) {
            }
        }
        // It writes nothing more, and nothing more is needed of it. Lost at a barrier for one member alone, it was
        // lost by his silence there.
        Lose(room, "the referee cannot go on: " + Quoted(rest),
             room.match.waiting.size() == 1 ? room.match.waiting.front() : 0);
        Reap(room, true);
        return;
    }
    Engine::Value object;
    try {
        object = Engine::DecodeJson(rest, kLineLimits);
    } catch (const Engine::DecodeError&) {
    }
    RefereedMatch& match = room.match;
    // A referee started again tells again what the one before it told: held to it, and taken only past it.
    const auto retold = [&](Retelling::Told told) {
        if (told == Retelling::Told::Departs) {
            Lose(room, "the referee started again departs from the one before: " + room.retelling->Why());
            Reap(room, true);
        } else if (room.restartedAt && !room.retelling->Behind(match)) {
            if (log) {
                log("the referee started again has told again all that the one before it had, " +
                    std::to_string(match.plays.size()) + " plays and " + std::to_string(match.pitches.size()) +
                    " pitches, in " +
                    std::to_string(std::chrono::duration_cast<milliseconds>(Clock::now() - *room.restartedAt).count()) +
                    " ms");
            }
            room.restartedAt.reset();
            match.retelling = false;
            changed.notify_all();
        }
        return told != Retelling::Told::New;
    };
    if (word == "play" && object.IsMap()) {
        if (std::optional<RefereedPlay> play = PlayOf(object); play && match.plays.size() < kMostPlays) {
            if (room.retelling && retold(room.retelling->Play(match, *play))) return;
            match.plays.push_back(std::move(*play));
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "pitch" && object.IsMap()) {
        if (std::optional<RefereedPitch> pitch = PitchOf(object); pitch && match.pitches.size() < kMostPitches) {
            if (room.retelling && retold(room.retelling->Pitch(match, *pitch))) return;
            if (match.pitch && pitch->pitch <= match.pitch->pitch) {
                Lose(room, "the referee told of pitch " + std::to_string(pitch->pitch) + " after pitch " +
                               std::to_string(match.pitch->pitch));
                Reap(room, true);
                return;
            }
            if (!match.pitch && room.begunAt && log) {
                const auto took = std::chrono::duration_cast<milliseconds>(RelayNow() - *room.begunAt);
                log("a referee saw the first pitch of its match " + std::to_string(took.count()) +
                    " ms of the relay's time after the room's forming");
            }
            match.pitch = *pitch;
            match.pitches.push_back(*pitch);
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "dispute" && object.IsMap()) {
        if (std::optional<RefereedDispute> dispute = DisputeOf(object);
            dispute && match.disputes.size() < kMostDisputes) {
            if (room.retelling && retold(room.retelling->Dispute(match, *dispute))) return;
            dispute->pitches = match.pitch ? match.pitch->pitch : 0;
            match.disputes.push_back(std::move(*dispute));
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "ruled" && object.IsMap()) {
        // The dispute took the verdict's seed: the verdict is of its play. Each takes one, each verdict goes to one.
        if (const std::optional<std::pair<int, int>> ruling = RulingOf(object)) {
            const auto dispute = std::ranges::find(match.disputes, ruling->first, &RefereedDispute::number);
            // Told again by a referee started again.
            if (room.retelling && dispute != match.disputes.end() && dispute->verdict == ruling->second) return;
            const bool taken = std::ranges::any_of(
                match.disputes, [&](const RefereedDispute& other) { return other.verdict == ruling->second; });
            if (dispute != match.disputes.end() && dispute->verdict == 0 && !taken) {
                dispute->verdict = ruling->second;
                Touch(room);
                changed.notify_all();
                return;
            }
        }
    } else if (word == "caught") {
        // Only ever on: a referee that says less than it said before has said nothing new.
        int64_t at = 0;
        const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), at);
        if (failed == std::errc() && end == rest.data() + rest.size() && at >= 0) {
            // It says so at each of the relay's clocks while it waits, which is no word of the room's: a room that
            // hears nothing more is idle all the same.
            if (!match.caughtUp || at > *match.caughtUp) {
                match.caughtUp = at;
                changed.notify_all();
            }
            return;
        }
    } else if (word == "wait" && object.IsMap()) {
        if (std::optional<std::vector<uint8_t>> waiting = WaitingOf(object)) {
            // What it says on its way to where the one before it stood was so then, and is no longer.
            if (room.retelling && room.retelling->Behind(match)) return;
            match.waiting = std::move(*waiting);
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "set" && object.IsMap()) {
        const std::optional<int> away = IntOf(object, "away");
        const std::optional<int> home = IntOf(object, "home");
        if (away && home) {
            match.set = true;
            match.away = *away;
            match.home = *home;
            match.running = false;
            Touch(room);
            // Nothing more is needed of it.
            if (!room.ended) {
                room.ended = true;
                Tell(room, "end\n");
            }
            changed.notify_all();
            return;
        }
    }
    Lose(room, "the referee wrote a line that does not read: " + Quoted(line.substr(0, 80)));
    Reap(room, true);
}

/// Waits for the room's referee once it has closed its output, or stops it at once where `force`; under the lock.
void Referees::Impl::Reap(Room& room, bool force, bool restart) {
    if (room.pid <= 0) return;
    int status = 0;
    pid_t reaped = 0;
    if (room.pidfd >= 0) {
        // A process of the serving one's: it reaps it and tells how it ended. One that the serving process before made
        // has nobody to tell: its pidfd alone says that it has ended.
        pollfd ended{.fd = room.pidfd, .events = POLLIN, .revents = 0};
        const bool gone = poll(&ended, 1, 0) == 1;
        const bool untold = room.servedBy != servings || servingControl < 0;
        if (room.status || (gone && untold)) {
            reaped = room.status ? room.pid : -1;
            status = room.status.value_or(0);
        }
        if (reaped == 0 && !force) return;
        if (reaped == 0) {
            syscall(SYS_pidfd_send_signal, room.pidfd, SIGKILL, nullptr, 0);
            poll(&ended, 1, static_cast<int>(kStoppedEnd.count()));
        }
        Close(room.pidfd);
    } else {
        reaped = waitpid(room.pid, &status, WNOHANG);
        if (reaped == 0 && !force) return;
        if (reaped == 0) {
            kill(room.pid, SIGKILL);
            waitpid(room.pid, &status, 0);
        }
    }
    const bool stopped = reaped == 0;
    room.pid = -1;
    room.status.reset();
    --running;
    Close(room.in);
    Close(room.out);
    Close(room.err);
    room.unwritten.clear();
    room.match.running = false;
    if (!room.match.set && !room.match.lost) {
        const std::string how = stopped                           ? "fell silent without exiting and was stopped"
                                : reaped > 0 && WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                : reaped > 0 && WIFSIGNALED(status)
                                    ? "was killed by signal " + std::to_string(WTERMSIG(status))
                                    : "stopped";
        // One that exited as it was made to, having been told everything, has played all that its room gave it; one
        // that fell silent and would not end was stopped here. Only one that died unasked is started again.
        const bool done = reaped > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!restart || done || stopped || !Restart(room, how)) {
            Lose(room, "the referee " + how + " before its match was set" +
                           (room.errLast.empty() ? "" : " (" + room.errLast + ")"));
        }
    }
    Touch(room);
    changed.notify_all();
}

/// The room's referee, whose process has ended before its match was set, started again on every line that its room
/// has been told, in the place that it held; false where it is not to be, and its match is lost. Under the lock.
bool Referees::Impl::Restart(Room& room, const std::string& how) {
    if (stopping || room.stop || room.restarts >= kMostRefereeRestarts || !room.history.Whole()) return false;
    ++room.restarts;
    room.started = false;
    room.spawning = false;
    room.closedIn = false;
    room.endedAt.reset();
    room.silentSince.reset();
    room.outLine.clear();
    room.errLine.clear();
    room.unwritten = room.history.Lines();
    room.retelling.emplace();
    room.restartedAt = Clock::now();
    room.match.retelling = !room.match.plays.empty() || !room.match.pitches.empty() || !room.match.disputes.empty();
    // Calls wait for it as for the one before, while it plays what that one had played.
    room.match.running = room.match.absent == 0;
    if (log) {
        log("the referee of a room " + how + " before its match was set" +
            (room.errLast.empty() ? "" : " (" + room.errLast + ")") + ": it is started again (" +
            std::to_string(room.restarts) + " of " + std::to_string(kMostRefereeRestarts) + ") and told its room's " +
            std::to_string(room.history.Lines().size()) + " bytes again");
    }
    room.errLast.clear();
    Wake();
    return true;
}

/// Drops the rooms whose referee does not run, past the most that are kept: those whose match is over before those
/// that wait for their first packet, the one that changed the longest time ago first; under the lock.
void Referees::Impl::DropOld() {
    // A room that holds a place is never dropped: its referee is still to start.
    const auto droppable = [](const Room& room) { return room.pid <= 0 && !HoldsPlace(room); };
    size_t kept = 0;
    for (const auto& [key, room] : rooms) kept += droppable(room) ? 1 : 0;
    while (kept > kMostKeptRooms) {
        auto oldest = rooms.end();
        const auto rank = [](const Room& room) {
            return std::pair(room.ended || room.match.lost || room.match.set ? 0 : 1, room.changed);
        };
        for (auto at = rooms.begin(); at != rooms.end(); ++at) {
            if (!droppable(at->second)) continue;
            if (oldest == rooms.end() || rank(at->second) < rank(oldest->second)) oldest = at;
        }
        rooms.erase(oldest);
        --kept;
    }
}

Referees::Referees(std::filesystem::path program, std::filesystem::path contentDir, size_t places, Logger log,
                   RoomTapes::Clock relayClock, bool serving, milliseconds firstPitchWithin)
    : m_Impl(std::make_unique<Impl>(std::move(program), std::move(contentDir), places, std::move(log),
                                    std::move(relayClock), serving, firstPitchWithin)) {}

Referees::~Referees() = default;

bool Referees::Runs() const {
    return !m_Impl->program.empty();
}

bool Referees::HasPlace() const {
    const std::scoped_lock lock(m_Impl->lock);
    return m_Impl->Held() < m_Impl->places;
}

size_t Referees::Places() const {
    return m_Impl->places;
}

size_t Referees::PlacesHeld() const {
    const std::scoped_lock lock(m_Impl->lock);
    return m_Impl->Held();
}

/// The room of `start` begun anew, under the lock: false where no referee is to play it, and it is lost.
bool Referees::Impl::Open(Room& room, const Referees::Start& start) {
    // A session key is used again only once its room has ended; a referee that still runs for it is stopped first.
    if (room.pid > 0) Reap(room, true, false);
    room = {};
    Touch(room);
    if (program.empty()) {
        room.match = {.lost = true, .why = "the server runs no referee"};
        return false;
    }
    room.key = start.sessionKey;
    room.begunAt = RelayNow();
    Engine::Value digest;
    try {
        digest = Engine::DecodeJson(start.digestJson);
    } catch (const Engine::DecodeError&) {
    }
    if (!digest.IsMap()) {
        Lose(room, "the room's matching digest does not read");
        return false;
    }
    Tell(room, "start " +
                   Engine::EncodeJson(
                       Engine::Value::Map({{"seed", start.seed}, {"innings", start.innings}, {"digest", digest}})) +
                   '\n');
    return true;
}

void Referees::Begin(const Start& start) {
    const std::scoped_lock lock(m_Impl->lock);
    Room& room = m_Impl->rooms[start.sessionKey];
    if (room.forTest || room.spawning) return;
    if (room.pid > 0) m_Impl->Reap(room, true, false);
    room.key.clear();  // it holds no place while it is begun anew
    if (m_Impl->Held() >= m_Impl->places) {
        // Nothing of it is kept to outlive the server: no referee ever began for it.
        room = {};
        m_Impl->Touch(room);
        m_Impl->Lose(room, "no place was free among the " + std::to_string(m_Impl->places) +
                               " referees that the server may run");
        return;
    }
    if (m_Impl->Open(room, start) && m_Impl->keeper.begun) m_Impl->keeper.begun(start);
    m_Impl->changed.notify_all();
}

void Referees::Resume(const Start& start, const Resumed& resumed) {
    const std::scoped_lock lock(m_Impl->lock);
    Room& room = m_Impl->rooms[start.sessionKey];
    if (room.forTest || room.spawning) return;
    if (resumed.lost) {
        if (room.pid > 0) m_Impl->Reap(room, true, false);
        room = {};
        m_Impl->Touch(room);
        room.match = {.lost = true,
                      .why = *resumed.lost,
                      .lostBy = resumed.lostBy >= 1 && resumed.lostBy <= 3 ? resumed.lostBy : uint8_t{0}};
        m_Impl->changed.notify_all();
        return;
    }
    if (!m_Impl->Open(room, start)) return;
    // The lines of the referee before, in the order in which it was given them: each verdict after the packets that
    // the relay had carried when it was given, at a clock of its time, as a live verdict comes, and each leave and
    // return after the packets that the tape holds before it.
    size_t packet = 0;
    size_t away = 0;
    const auto awaysBefore = [&](size_t packets) {
        for (; away < resumed.aways.size() && resumed.aways[away].packetsBefore <= packets; ++away) {
            const Away& told = resumed.aways[away];
            if (told.at.count() > room.lastClock) {
                room.lastClock = told.at.count();
                Tell(room, "clock " + std::to_string(room.lastClock) + '\n');
            }
            if (told.back) {
                Tell(room, "back " + std::to_string(told.peer) + ' ' + std::to_string(told.at.count()) + ' ' +
                               std::to_string(told.pitches) + ' ' + told.situationJson + '\n');
                room.match.absent = 0;
                room.match.running = true;
                room.match.pitchShift = told.pitchShift;
            } else {
                Tell(room, "left " + std::to_string(told.peer) + ' ' + std::to_string(told.at.count()) + '\n');
                room.match.absent = told.peer;
                room.match.running = false;
                room.noticeSinceLeft = false;
                room.acceptedSinceLeft = false;
            }
        }
    };
    const auto packetsUntil = [&](std::optional<int64_t> until) {
        for (; packet < resumed.packets.size() && (!until || resumed.packets[packet].at.count() <= *until); ++packet) {
            awaysBefore(packet);
            const TapedPacket& taped = resumed.packets[packet];
            NoteParticipant(room, taped);
            room.lastAt = taped.at.count();
            Tell(room, "packet " + std::to_string(taped.from) + ' ' + std::to_string(room.lastAt) + ' ' +
                           Engine::Text::ToHex(taped.packet) + '\n');
        }
    };
    if (resumed.first) {
        room.first = *resumed.first;
        room.match.running = true;
    }
    for (const Given& verdict : resumed.verdicts) {
        if (verdict.number != room.nextVerdict) break;
        ++room.nextVerdict;
        if (verdict.at && room.first) {
            packetsUntil(verdict.at->count());
            if (verdict.at->count() > room.lastClock) {
                room.lastClock = verdict.at->count();
                Tell(room, "clock " + std::to_string(room.lastClock) + '\n');
            }
        }
        Tell(room, "verdict " + std::to_string(verdict.seed) +
                       (verdict.at ? ' ' + std::to_string(verdict.at->count()) : "") + '\n');
    }
    if (room.first) {
        packetsUntil(std::nullopt);
        awaysBefore(resumed.packets.size());
        m_Impl->QueueClock(room, m_Impl->RelayNow());
        if (resumed.ended) {
            room.ended = true;
            Tell(room, "end\n");
        }
    }
    m_Impl->changed.notify_all();
    m_Impl->Wake();
}

void Referees::SetKeeper(Keeper keeper) {
    const std::scoped_lock lock(m_Impl->lock);
    m_Impl->keeper = std::move(keeper);
}

/// A packet of the room, taped at `now` of the relay's time; under the lock.
void Referees::Impl::Carried(Room& room, const TapedPacket& packet, Clock::time_point now) {
    if (room.forTest || room.ended || room.match.lost || room.match.set) return;
    const int64_t at = packet.at.count();
    if (!room.first) {
        room.first = now - packet.at;
        room.match.running = true;
    }
    if (at < room.lastAt || at <= room.lastClock) {
        Lose(room, "a packet came after the relay's clock had passed it");
        return;
    }
    room.lastAt = at;
    if (packet.from == 1 || packet.from == 2) room.heard[packet.from] = true;
    if (packet.type == static_cast<uint8_t>(Network::PacketType::PITCH)) room.pitchCarried = true;
    NoteParticipant(room, packet);
    Tell(room, "packet " + std::to_string(packet.from) + ' ' + std::to_string(at) + ' ' +
                   Engine::Text::ToHex(packet.packet) + '\n');
    room.touched = Clock::now();
    // The thread writes it with the next clock, which the referee needs before it can play past it anyway; a wait of
    // the server's calls wakes it at once. Only the first packet wakes it, to start the referee.
    if (!room.started) Wake();
}

void Referees::Carried(const std::vector<uint8_t>& sessionKey, const TapedPacket& packet) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    m_Impl->Carried(found->second, packet, m_Impl->RelayNow());
}

void Referees::Carried(const std::vector<uint8_t>& sessionKey,
                       const std::function<RoomTapes::Taking(std::chrono::steady_clock::time_point now)>& tape) {
    const std::scoped_lock lock(m_Impl->lock);
    // Stamped under the lock: no clock of the relay's time is read between the stamp and the hand-over.
    const Clock::time_point now = m_Impl->RelayNow();
    const RoomTapes::Taking taking = tape(now);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end() || found->second.forTest) return;
    // A packet that the tape refused is not carried either: the match goes on without it, on both sides.
    if (taking.packet) m_Impl->Carried(found->second, *taking.packet, now);
}

void Referees::Verdict(const std::vector<uint8_t>& sessionKey, int number, int seed,
                       std::optional<std::chrono::milliseconds> at) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    Room& room = found->second;
    if (room.forTest || room.ended || room.match.lost || room.match.set || number < room.nextVerdict) return;
    if (number > room.nextVerdict) {
        m_Impl->Lose(room, "the verdict " + std::to_string(number) + " came before the verdict " +
                               std::to_string(room.nextVerdict));
        return;
    }
    ++room.nextVerdict;
    // The relay's time has passed the verdict's: what it carried before the verdict was given comes first.
    m_Impl->QueueClock(room, m_Impl->RelayNow());
    Tell(room, "verdict " + std::to_string(seed) + (at ? ' ' + std::to_string(at->count()) : "") + '\n');
    m_Impl->Wake();
}

void Referees::End(const std::vector<uint8_t>& sessionKey) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    Room& room = found->second;
    // A room whose members have not yet met over the relay may still be played: it waits for its first packet.
    if (room.forTest || room.ended || !room.first) return;
    room.ended = true;
    Tell(room, "end\n");
    if (m_Impl->keeper.ended) m_Impl->keeper.ended(sessionKey);
    m_Impl->Touch(room);
    m_Impl->changed.notify_all();
    m_Impl->Wake();
}

void Referees::Left(const std::vector<uint8_t>& sessionKey, uint8_t peer) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    Room& room = found->second;
    if (room.forTest || room.ended || !room.first || room.match.lost || room.match.set) return;
    if (room.match.absent != 0 || (peer != 1 && peer != 2)) {
        // Both have gone: the room has ended.
        room.ended = true;
        Tell(room, "end\n");
    } else {
        // What the relay carried before the leave comes first.
        m_Impl->QueueClock(room, m_Impl->RelayNow());
        const int64_t at = std::max<int64_t>(room.lastClock, 0);
        Tell(room, "left " + std::to_string(peer) + ' ' + std::to_string(at) + '\n');
        if (m_Impl->keeper.away) m_Impl->keeper.away(sessionKey, {.peer = peer, .at = milliseconds(at)});
        room.match.absent = peer;
        room.awaySince = m_Impl->RelayNow();
        room.match.running = false;
        room.noticeSinceLeft = false;
        room.acceptedSinceLeft = false;
    }
    m_Impl->Touch(room);
    m_Impl->changed.notify_all();
    m_Impl->Wake();
}

void Referees::Back(const std::vector<uint8_t>& sessionKey, uint8_t peer, int pitches, const std::string& situationJson,
                    std::array<int, 3> pitchShift) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    Room& room = found->second;
    // Only a member whom the other let in again over the relay plays the match with him again: one who loads the
    // match to play it alone, having given up waiting for the other, is not back.
    if (room.forTest || room.ended || room.match.lost || room.match.set || room.match.absent == 0 ||
        room.match.absent != peer || !room.acceptedSinceLeft || situationJson.find('\n') != std::string::npos) {
        return;
    }
    m_Impl->QueueClock(room, m_Impl->RelayNow());
    const int64_t at = std::max<int64_t>(room.lastClock, 0);
    Tell(room, "back " + std::to_string(peer) + ' ' + std::to_string(at) + ' ' + std::to_string(pitches) + ' ' +
                   situationJson + '\n');
    if (m_Impl->keeper.away) {
        m_Impl->keeper.away(sessionKey, {.peer = peer,
                                         .at = milliseconds(at),
                                         .back = true,
                                         .pitches = pitches,
                                         .situationJson = situationJson,
                                         .pitchShift = pitchShift});
    }
    room.match.absent = 0;
    if (room.awaySince && room.begunAt) *room.begunAt += m_Impl->RelayNow() - *room.awaySince;
    room.awaySince.reset();
    room.match.running = room.pid > 0 || room.spawning || (!room.started && room.restarts > 0);
    room.match.pitchShift = pitchShift;
    m_Impl->Touch(room);
    m_Impl->changed.notify_all();
    m_Impl->Wake();
}

void Referees::Lose(const std::vector<uint8_t>& sessionKey, const std::string& why, uint8_t by) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    m_Impl->Lose(found->second, why, by);
}

RefereedMatch Referees::Match(const std::vector<uint8_t>& sessionKey) const {
    const std::scoped_lock lock(m_Impl->lock);
    return m_Impl->MatchOf(sessionKey);
}

std::optional<milliseconds> Referees::RelayTime(const std::vector<uint8_t>& sessionKey) const {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end() || found->second.forTest || !found->second.first) return std::nullopt;
    return milliseconds(std::max<int64_t>(0, Impl::HeardAt(found->second, m_Impl->RelayNow())));
}

RefereedMatch Referees::WaitFor(const std::vector<uint8_t>& sessionKey,
                                const std::function<bool(const RefereedMatch&)>& ready, milliseconds within) {
    std::unique_lock lock(m_Impl->lock);
    if (const auto found = m_Impl->rooms.find(sessionKey); found != m_Impl->rooms.end()) {
        // What the relay has carried until now counts.
        m_Impl->QueueClock(found->second, m_Impl->RelayNow());
        m_Impl->Wake();
    }
    RefereedMatch match;
    m_Impl->changed.wait_for(lock, within, [&] {
        match = m_Impl->MatchOf(sessionKey);
        return match.set || match.lost || !match.running || ready(match);
    });
    return match;
}

void Referees::SetForTest(const std::vector<uint8_t>& sessionKey, RefereedMatch match) {
    const std::scoped_lock lock(m_Impl->lock);
    Room& room = m_Impl->rooms[sessionKey];
    if (room.pid > 0) m_Impl->Reap(room, true, false);
    room.stop = false;
    room.forTest = true;
    room.match = std::move(match);
    m_Impl->Touch(room);
    m_Impl->changed.notify_all();
}

bool Referees::KillForTest(const std::vector<uint8_t>& sessionKey) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end() || found->second.pid <= 0) return false;
    const Room& room = found->second;
    if (room.pidfd >= 0) return syscall(SYS_pidfd_send_signal, room.pidfd, SIGKILL, nullptr, 0) == 0;
    return kill(room.pid, SIGKILL) == 0;
}

void Referees::HoldForTest(const std::vector<uint8_t>& sessionKey, std::chrono::milliseconds hold) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found != m_Impl->rooms.end()) found->second.heldUntil = Clock::now() + hold;
    m_Impl->Wake();
}

}  // namespace Korvex::Server
