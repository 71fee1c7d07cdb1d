#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>

#include "engine/base/Text.h"
#include "engine/reflect/Encoding.h"
#include "server/referee/RefereesImpl.h"
#include "src/pvp/net/Packet.h"

namespace Korvex::Server {
namespace {

/// A referee that has closed its output but not exited is stopped after this.
constexpr std::chrono::seconds kSilentGrace{5};
/// What may wait for a referee that does not read, beyond which it is stopped: the most that a room's tape holds,
/// written in hex, and more.
constexpr size_t kMostUnwrittenBytes = size_t{16} << 20;

}  // namespace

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
    if (room.awaySince) {
        // The time away counts towards none of its other bounds.
        const auto away = m_Impl->RelayNow() - *room.awaySince;
        if (m_Impl->log) {
            m_Impl->log("a member came back to his room's match " +
                        std::to_string(std::chrono::duration_cast<milliseconds>(away).count()) +
                        " ms of the relay's time after the relay lost him");
        }
        for (std::optional<Clock::time_point>* since : {&room.begunAt, &room.playedAt, &room.waitingSince}) {
            if (*since) **since += away;
        }
    }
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

}  // namespace Korvex::Server
