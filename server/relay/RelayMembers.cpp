#include <utility>

#include "engine/net/Crypto.h"
#include "server/relay/RelayRooms.h"

// The members' places: a join, a socket opened again, the place kept for one who is away, and leaving.

namespace Korvex::Server::RelayInternal {

using Network::Packet;

void RelayRooms::Join(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, const Packet& packet) {
    ++m_Joins;
    const bool valid = IsPeer(packet.From) && (packet.Sequence >> 24) == packet.From &&
                       (member->peer == 0 || member->peer == packet.From) && IsMember(*room, packet.From, *member);
    if (!valid) {
        Refuse("a join in a place that is not the connection's own");
        Network::Ack refused;
        refused.ErrorCode = kJoinRefused;
        refused.Sequence = packet.Sequence;
        SendOwn(*room, member, packet.From, refused);
        return;
    }
    // A new app's join where his connection broke off on this relay: the other hears first that he left. After a
    // restart his join takes his place back as a return would.
    bool returns = false;
    if (room->awayUntil[packet.From]) {
        if (room->awayBroke[packet.From]) {
            EndAway(room, packet.From);
        } else {
            returns = true;
        }
    }
    Take(member, room, packet.From, false);
    Network::Ack ack;
    ack.Sequence = packet.Sequence;
    ack.Count = 1;
    SendOwn(*room, member, packet.From, ack);
    if (returns) GiveHeld(room, packet.From);
}

/// A connection that says `NOOP` before anything else is a member's socket opened again: it takes his place back,
/// as the same connection where his old one is still known, with what was held for him meanwhile. Nothing answers
/// it.
void RelayRooms::Retake(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room,
                        const Packet& packet) {
    const uint8_t peer = packet.From;
    const bool valid =
        IsPeer(peer) && (packet.Sequence >> 24) == peer && packet.To == peer && IsMember(*room, peer, *member);
    if (!valid) {
        Refuse("a reopened socket in a place that is not the connection's own");
        return;
    }
    Take(member, room, peer, true);
    member->reopened = true;
    GiveHeld(room, peer);
    Note("a member's socket opened again and took his place back");
}

/// Makes `member` the room's member `peer`: the connection that he had there, still open or broken off, is dropped
/// without a word to the other, and with `goesOn` the new one goes on as it, with its number and sequences.
void RelayRooms::Take(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, uint8_t peer,
                      bool goesOn) {
    std::shared_ptr<Member> before = room->members[peer].lock();
    if (before && before != member) {
        before->room = nullptr;
        before->peer = 0;
        Drop(before);
    }
    if (!before || before == member) before = std::exchange(room->away[peer], nullptr);
    room->away[peer].reset();
    room->awayUntil[peer].reset();
    room->awayBroke[peer] = false;
    if (goesOn && before && before != member) {
        member->connection = before->connection;
        member->sequences = before->sequences;
        member->allowance = before->allowance;
        member->allowanceAt = before->allowanceAt;
    }
    Joined(member);
    if (member->connection == 0) member->connection = ++m_Connections;
    member->room = room;
    member->session = room->session;
    member->peer = peer;
    room->members[peer] = member;
}

/// What was held for the member `peer` while he was away goes to him, in order.
void RelayRooms::GiveHeld(const std::shared_ptr<Room>& room, uint8_t peer) {
    const std::shared_ptr<Member> member = room->members[peer].lock();
    std::deque<std::vector<uint8_t>> held = std::exchange(room->held[peer], {});
    room->heldBytes[peer] = 0;
    if (!member) return;
    for (std::vector<uint8_t>& frame : held) Write(member, std::move(frame));
}

/// Holds a frame for the member `peer`, who is away; past what a member may have waiting he has left.
void RelayRooms::Hold(const std::shared_ptr<Room>& room, uint8_t peer, const std::vector<uint8_t>& frame) {
    if (room->heldBytes[peer] + frame.size() > m_Limits.mostWaiting) {
        Note("a member who is away had more sent to him than is held: he has left");
        EndAway(room, peer);
        return;
    }
    room->heldBytes[peer] += frame.size();
    room->held[peer].push_back(frame);
}

/// The place of the member `peer`, who is away, is kept no longer: he has left, and the other, where he is there,
/// hears it with FORCE. Where neither is there after a restart, nothing is told: nobody has seen either go.
void RelayRooms::EndAway(std::shared_ptr<Room> room, uint8_t peer) {
    if (!room->awayUntil[peer]) return;
    const bool broke = room->awayBroke[peer];
    room->awayUntil[peer].reset();
    room->awayBroke[peer] = false;
    room->away[peer].reset();
    room->held[peer].clear();
    room->heldBytes[peer] = 0;
    const uint8_t other = peer == 1 ? 2 : 1;
    if (!broke && !room->members[other].lock()) {
        if (!room->awayUntil[other] && m_Rooms.erase(room->session) > 0) m_RoomCount = m_Rooms.size();
        return;
    }
    Departed(room, peer, Network::RealtimeCode::FORCE);
}

/// Ends the places kept whose time has come, and waits for the next.
void RelayRooms::ArmReturns(const std::shared_ptr<Room>& room) {
    std::optional<Clock::time_point> next;
    for (uint8_t peer = 1; peer <= 2; ++peer) {
        if (room->awayUntil[peer] && (!next || *room->awayUntil[peer] < *next)) next = room->awayUntil[peer];
    }
    if (!next) {
        room->returning->Cancel();
        return;
    }
    room->returning->At(*next, [self = shared_from_this(), room](bool cancelled) {
        if (cancelled) return;
        const auto now = Clock::now();
        for (uint8_t peer = 1; peer <= 2; ++peer) {
            if (room->awayUntil[peer] && *room->awayUntil[peer] <= now) {
                self->Note("a member who was away did not come back in time: he has left");
                self->EndAway(room, peer);
            }
        }
        if (self->m_Rooms.contains(room->session)) self->ArmReturns(room);
    });
}

/// Whether the connection names the token of the room's member `peer`.
bool RelayRooms::IsMember(const Room& room, uint8_t peer, const Member& member) {
    const std::string& token = room.keys.memberTokens[peer];
    return !token.empty() && Engine::Crypto::SecureEquals(Engine::AsBytes(token), Engine::AsBytes(member.token));
}

void RelayRooms::Cut(const std::shared_ptr<Member>& member, int code) {
    if (member->closed) return;
    Left(member, code);
    Shut(member, code);
}

void RelayRooms::Left(const std::shared_ptr<Member>& member, int code) {
    if (member->closed) return;
    member->closed = true;
    --m_MemberCount;
    const std::shared_ptr<Room> room = member->room;
    if (!room || room->members[member->peer].lock() != member) return;
    const uint8_t other = member->peer == 1 ? 2 : 1;
    // The other, whose connection broke off before, went first, while this member was still there.
    if (room->awayUntil[other] && room->awayBroke[other]) EndAway(room, other);
    room->members[member->peer].reset();
    TellCarried(*room, member->peer);
    if (code == 0 && m_Limits.brokenReturnTime.count() > 0) {
        const uint8_t peer = member->peer;
        room->away[peer] = member;
        room->awayBroke[peer] = true;
        room->awayUntil[peer] = Clock::now() + m_Limits.brokenReturnTime;
        Note("a member's connection broke off: his place is kept for his return");
        ArmReturns(room);
        return;
    }
    // The other, whom the relay waits for after a restart and who has not come back, is not known to have gone.
    if (room->awayUntil[other]) {
        room->awayUntil[other].reset();
        room->away[other].reset();
        room->held[other].clear();
        room->heldBytes[other] = 0;
    }
    Departed(room, member->peer, code);
}

/// The member `peer` has left the room: what he should have acknowledged is answered as undelivered, the other
/// member hears of it with the close code, and a room that both have left goes.
void RelayRooms::Departed(std::shared_ptr<Room> room, uint8_t peer, int code) {
    const uint8_t other = peer == 1 ? 2 : 1;
    // What the departed member should have acknowledged is answered as undelivered.
    for (auto entry = room->pending.begin(); entry != room->pending.end();) {
        if (entry->second.receiver == peer) {
            const uint32_t sequence = entry->first;
            const uint8_t sender = entry->second.sender;
            entry = room->pending.erase(entry);
            Answer(*room, sender, sequence, 0);
        } else {
            ++entry;
        }
    }
    const std::shared_ptr<Member> stays = room->members[other].lock();
    const int told = code >= Network::RealtimeCode::NORMAL && code <= Network::RealtimeCode::SYNC_TIMEOUT
                         ? code
                         : Network::RealtimeCode::FORCE;
    if (m_Departures) {
        m_Departures(room->keys.sessionKey, peer, told, stays != nullptr || room->awayUntil[other].has_value());
    }
    if (stays) {
        Network::Disconnect disconnect;
        disconnect.Code = told;
        SendOwn(*room, stays, other, disconnect);
        return;
    }
    Network::Disconnect disconnect;
    disconnect.Code = told;
    // The other, who is away, hears of it when he is back.
    if (room->awayUntil[other]) {
        Hold(room, other, OwnFrame(*room, other, disconnect));
        return;
    }
    room->returning->Cancel();
    m_Rooms.erase(room->session);
    m_RoomCount = m_Rooms.size();
}

}  // namespace Korvex::Server::RelayInternal
