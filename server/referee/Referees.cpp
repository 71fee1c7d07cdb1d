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

/// A bound as a why says it.
std::string Spoken(milliseconds bound) {
    const int64_t ms = bound.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

std::string MemberName(uint8_t peer) {
    return peer == 1 ? "the host" : "the guest";
}

}  // namespace

std::string RefereedMatch::ConductWords() const {
    if (!lost) return {};
    switch (lostBy) {
        case 1: return " (by the host's conduct)";
        case 2: return " (by the guest's conduct)";
        case 3: return " (by both members' conduct)";
        default: return {};
    }
}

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
                    EndStalled(room, relayNow);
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
    const std::string within = Spoken(firstPitchWithin);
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

void Referees::Impl::EndStalled(Room& room, Clock::time_point relayNow) {
    if (!HoldsPlace(room) || room.match.lost || room.match.set || room.ended || room.restartedAt) return;
    // A member away from its match, while the other plays on alone, comes back within the time in which its next play
    // would be due, or has given it up.
    if (room.match.absent != 0) {
        if (room.awaySince && relayNow >= *room.awaySince + nextPlayWithin) {
            const uint8_t peer = room.match.absent;
            Lose(room,
                 MemberName(peer) + " was away from its match for " + Spoken(nextPlayWithin) +
                     ", as long as its next play may take, while the other played on alone",
                 peer);
        }
        return;
    }
    // The other member's client would have given the match up by now, and left.
    if (room.match.waiting.size() == 1 && room.waitingSince &&
        relayNow >= *room.waitingSince + Referees::kLongestClientWait) {
        const uint8_t peer = room.match.waiting.front();
        Lose(room,
             "its match still waited for " + MemberName(peer) + " alone " + Spoken(Referees::kLongestClientWait) +
                 " after its referee named him, longer than a client waits for the other before it gives the match up",
             peer);
        return;
    }
    if (!room.playedAt || !room.first) return;
    const Clock::time_point due = *room.playedAt + nextPlayWithin;
    if (relayNow < due) return;
    const std::string within = Spoken(nextPlayWithin);
    // As for the first pitch: a referee that plays the room may yet come to a play that the relay carried before then.
    if (!room.match.caughtUp || *room.match.caughtUp < HeardAt(room, due)) {
        if (relayNow < due + nextPlayWithin) return;
        Lose(room, "it had not played what the relay carried within " + within +
                       " of its match's last play, to tell whether another came, as long again after it");
        return;
    }
    // Both members kept it from its next play, unless its match waits for one alone.
    const uint8_t by = room.match.waiting.size() == 1 ? room.match.waiting.front() : 3;
    Lose(room, "no play of its match came within " + within + " of the one before", by);
}

Referees::Referees(std::filesystem::path program, std::filesystem::path contentDir, size_t places, Logger log,
                   RoomTapes::Clock relayClock, bool serving, milliseconds firstPitchWithin,
                   milliseconds nextPlayWithin)
    : m_Impl(std::make_unique<Impl>(std::move(program), std::move(contentDir), places, std::move(log),
                                    std::move(relayClock), serving, firstPitchWithin, nextPlayWithin)) {}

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
