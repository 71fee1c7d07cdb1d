#pragma once

// What the parts of `Referees` share: the rooms and their referees, and the class that runs them. Only the
// referees' own files include it.

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/referee/RefereeLines.h"
#include "server/referee/RefereeRestarts.h"
#include "server/referee/Referees.h"
#include "src/pvp/net/Packet.h"

namespace Korvex::Server {
namespace RefereesInternal {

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
/// The most of what a referee said that a why quotes.
constexpr size_t kMostWhyBytes = 300;

/// What a referee said, quoted in a why: bounded, and no control characters.
inline std::string Quoted(std::string_view text) {
    std::string quoted(text.substr(0, kMostWhyBytes));
    std::ranges::replace_if(quoted, [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ' ');
    return quoted;
}

inline void SetNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

inline void Close(int& fd) {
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
    /// When, in the relay's time, its referee told its last play, or its first pitch before any play: its next play is
    /// due within the referees' `nextPlayWithin`.
    std::optional<Clock::time_point> playedAt;
    /// The longest time between two plays of its match (the first pitch counted as one) so far, and which play ended
    /// it.
    milliseconds longestBetweenPlays{0};
    size_t longestBefore = 0;
    /// Since when, in the relay's time, its referee has said that its match waits for one member alone.
    std::optional<Clock::time_point> waitingSince;
    /// Since when, in the relay's time, a member has been away while the other plays alone: that time does not count
    /// towards its first pitch.
    std::optional<Clock::time_point> awaySince;
};

/// Whether the room holds one of the referees' places: from its forming until its referee has been seen to end, or
/// its match was lost or set before its referee started.
inline bool HoldsPlace(const Room& room) {
    if (room.forTest || room.key.empty()) return false;
    if (room.pid > 0 || room.spawning) return true;
    return !room.started && !room.match.lost && !room.match.set;
}

/// Queues a line for the room's referee and keeps it for one started again.
inline void Tell(Room& room, const std::string& line) {
    room.unwritten += line;
    room.history.Add(line);
}

/// Since a member's leave, his notice that he waits to take part, and then the other's answer to it, as their clients
/// exchange them before he takes the match up again; under the lock.
inline void NoteParticipant(Room& room, const TapedPacket& packet) {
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

}  // namespace RefereesInternal

using namespace RefereesInternal;

class Referees::Impl {
public:
    Impl(std::filesystem::path program, std::filesystem::path contentDir, size_t places, Logger log,
         RoomTapes::Clock relayClock, bool serving, milliseconds firstPitchWithin, milliseconds nextPlayWithin)
        : program(std::move(program)),
          contentDir(std::move(contentDir)),
          places(places),
          log(std::move(log)),
          relayClock(std::move(relayClock)),
          serving(serving),
          firstPitchWithin(firstPitchWithin),
          nextPlayWithin(nextPlayWithin) {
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
        if (log) log("a referee lost its match: " + why + room.match.ConductWords());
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
    /// Loses the match of a room that holds its place and no longer plays: whose referee named one member alone as
    /// the one whom its match waits for `kLongestClientWait` ago, by his conduct, or who has been away as long as its
    /// next play may take, or whose next play has not come within `nextPlayWithin` of the one
    /// before (or of its first pitch), once its referee has played everything that the relay carried until then;
    /// under the lock.
    void EndStalled(Room& room, Clock::time_point relayNow);
    /// The room's referee told a play, or its match's first pitch, now; under the lock. Where it was the longest time
    /// since the one before of its match, that time is kept, and said at its game set.
    void NotePlayed(Room& room);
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
    const milliseconds nextPlayWithin;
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

}  // namespace Korvex::Server
