#include "server/referee/Referees.h"

#include <signal.h>
#include <sys/syscall.h>

#include <cerrno>
#include <memory>
#include <mutex>

#include "server/referee/RefereesImpl.h"

namespace Korvex::Server {
namespace {

/// A referee that has heard nothing of its room for this long is ended as though its room had: its members are gone.
constexpr std::chrono::minutes kIdle{15};
/// After `end` a referee plays what it was given to its end and exits; past this it is stopped.
constexpr std::chrono::seconds kEndGrace{60};

}  // namespace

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

void Referees::SetKeeper(Keeper keeper) {
    const std::scoped_lock lock(m_Impl->lock);
    m_Impl->keeper = std::move(keeper);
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
