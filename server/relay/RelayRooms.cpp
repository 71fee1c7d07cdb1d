/*
 * Builds a room the first time a frame names its session, and afterwards finds it in m_Rooms.
 * CloseMember and EndAll work through that same map, the first leaving the departure itself to Cut
 * or EndAway. The map, the rooms and the held log lines have no lock and belong to the relay's
 * thread; only the faults, behind a mutex, and the atomic counts are for other threads too.
 */
#include "server/relay/RelayRooms.h"

// The rooms as frames name them, a member closed by the server, the end of them all, the counts and the log.

namespace Korvex::Server::RelayInternal {

RelayRooms::RelayRooms(Relay::RoomLookup lookup, Relay::Logger log, Relay::DepartureHandler departures,
                       Relay::CarriageHandler carried, RelayLimits limits, Relay::StatusHandler statuses,
                       Relay::PacketHandler packets)
    : m_Lookup(std::move(lookup)),
      m_Log(std::move(log)),
      m_Departures(std::move(departures)),
      m_Carried(std::move(carried)),
      m_Statuses(std::move(statuses)),
      m_Packets(std::move(packets)),
      m_Limits(limits) {}

// The map is keyed by session number, so a key is found by walking the rooms.
void RelayRooms::CloseMember(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code) {
    if (!IsPeer(peer)) return;
    for (const auto& [session, room] : m_Rooms) {
        if (room->keys.sessionKey != sessionKey) continue;
        if (const std::shared_ptr<Member> member = room->members[peer].lock()) {
            Cut(member, code);
        } else {
            EndAway(room, peer);
        }
        // Cut and EndAway may have erased this room from m_Rooms, so the loop must not take
        // another step.
        return;
    }
}

std::vector<std::shared_ptr<Member>> RelayRooms::EndAll() {
    std::vector<std::shared_ptr<Member>> members;
    for (auto& [session, room] : m_Rooms) {
        for (uint8_t peer = 1; peer <= 2; ++peer) TellCarried(*room, peer);
        for (const std::weak_ptr<Member>& weak : room->members) {
            // Rooms hold their members weakly; these strong references let the caller still reach
            // the connections after the clear.
            if (std::shared_ptr<Member> member = weak.lock()) members.push_back(std::move(member));
        }
    }
    m_Rooms.clear();
    return members;
}

void RelayRooms::SetFault(uint8_t to, RelayFault fault) {
    const std::lock_guard lock(m_FaultLock);
    if (IsPeer(to)) m_Faults[to] = fault;
}

// Each count is loaded by itself, so together they need not show one single moment.
Relay::Counts RelayRooms::GetCounts() const {
    Relay::Counts counts;
    counts.framesIn = m_FramesIn.load();
    counts.framesForwarded = m_FramesForwarded.load();
    counts.framesTold = m_FramesTold.load();
    counts.framesRefused = m_FramesRefused.load();
    counts.acks = m_Acks.load();
    counts.joins = m_Joins.load();
    counts.rooms = m_RoomCount.load();
    counts.members = m_MemberCount.load();
    return counts;
}

void RelayRooms::Refuse(const std::string& why) {
    ++m_FramesRefused;
    Note(why);
}

void RelayRooms::Note(const std::string& what) {
    if (!m_Log) return;
    const auto now = Clock::now();
    // While lines are held, a new one joins them even after the quiet time, so it cannot overtake
    // them. Of 500 equal notes within a second, the first is logged at once and the other 499
    // become one line.
    if (now >= m_QuietUntil && m_Held.empty()) {
        m_Log("relay: " + what);
        m_QuietUntil = now + kLogPeriod;
        return;
    }
    ++m_Held[what];
    if (m_Flushing) return;
    m_Flushing = true;
    if (!m_LogTimer) m_LogTimer = MakeTimer();
    m_LogTimer->At(m_QuietUntil, [self = shared_from_this()](bool cancelled) {
        // Reset even on a cancelled wait, or no later note would arm the timer again; the held
        // lines then stay for that next flush.
        self->m_Flushing = false;
        if (cancelled) return;
        for (const auto& [held, count] : self->m_Held) {
            self->m_Log("relay: " + held + " (" + std::to_string(count) + " times in the last second)");
        }
        self->m_Held.clear();
        self->m_QuietUntil = Clock::now() + kLogPeriod;
    });
}

std::shared_ptr<Room> RelayRooms::RoomOf(uint32_t session, const std::vector<uint8_t>& frame) {
    if (const auto found = m_Rooms.find(session); found != m_Rooms.end()) return found->second;
    // The frame must hold at least 1 + SessionSize bytes, since nothing here checks its length.
    const std::vector<uint8_t> key(frame.begin() + 1, frame.begin() + 1 + Network::RealtimeCipher::SessionSize);
    std::optional<RelayRoom> keys = m_Lookup ? m_Lookup(key) : std::nullopt;
    if (!keys) return nullptr;
    auto room = std::make_shared<Room>();
    std::string error;
    room->cipher = Network::RealtimeCipher::Make(keys->sessionKey, keys->cipherKey, keys->hmacKey, error);
    if (!room->cipher) {
        Refuse("a room with bad keys: " + error);
        return nullptr;
    }
    room->keys = std::move(*keys);
    room->telling = MakeTimer();
    room->returning = MakeTimer();
    // A room taken up again after a restart: its members who were on the relay come back to it.
    for (uint8_t peer = 1; peer <= 2; ++peer) {
        if (room->keys.returning[peer] && m_Limits.returnTime.count() > 0) {
            // awayBroke stays false, so a join within this time counts as a return and gets the
            // held frames.
            room->awayUntil[peer] = Clock::now() + m_Limits.returnTime;
        }
    }
    ArmReturns(room);
    room->session = session;
    m_Rooms[session] = room;
    m_RoomCount = m_Rooms.size();
    return room;
}

}  // namespace Korvex::Server::RelayInternal
