#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "server/referee/RefereesImpl.h"

namespace Korvex::Server {
namespace {

/// How long a stopped room's process forked by the serving process may take to be seen to end.
constexpr milliseconds kStoppedEnd{5'000};
/// Rooms whose referee no longer runs are kept for the calls that judge by them, this many at the most; past that the
/// one that changed the longest time ago goes.
constexpr size_t kMostKeptRooms = 1024;

}  // namespace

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

}  // namespace Korvex::Server
