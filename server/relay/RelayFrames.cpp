#include <algorithm>
#include <mutex>

#include "server/relay/RelayRooms.h"

// What a member's frame does in his room: refused, forwarded, held for the other or answered; the acknowledgements,
// the test switches on what is forwarded, and what the server is told of what went through.

namespace Korvex::Server::RelayInternal {

using Network::Packet;
using Network::PacketType;

void RelayRooms::Receive(const std::shared_ptr<Member>& member, const std::vector<uint8_t>& frame) {
    ++m_FramesIn;
    uint32_t session = 0;
    if (!Network::RealtimeCipher::ReadSession(frame, session)) {
        Refuse("a frame too short for its header");
        return;
    }
    if (member->room && member->session != session) {
        Refuse("a frame of another room on a joined connection");
        return;
    }
    const std::shared_ptr<Room> room = member->room ? member->room : RoomOf(session, frame);
    if (!room) {
        Refuse("a frame of no open room");
        return;
    }
    std::vector<uint8_t> bytes;
    uint32_t sequence = 0;
    std::string error;
    if (!room->cipher->Decrypt(frame, bytes, sequence, error)) {
        Refuse(error);
        return;
    }
    const std::optional<Packet> packet = Packet::Deserialize(bytes, error);
    if (!packet) {
        Refuse(error);
        return;
    }
    if (packet->Sequence != sequence || packet->Room != room->keys.room || !packet->Body) {
        Refuse("a packet whose sequence, room or body does not hold");
        return;
    }
    if (packet->Type == PacketType::JOIN) {
        Join(member, room, *packet);
        return;
    }
    if (packet->Type == PacketType::NOOP && member->peer == 0) {
        Retake(member, room, *packet);
        return;
    }
    if (member->peer == 0 || packet->From != member->peer || (packet->Sequence >> 24) != member->peer) {
        Refuse("a packet from a connection that has not joined as its sender");
        return;
    }
    if (packet->Type == PacketType::ACK) {
        if (packet->To == kRoomId) Acknowledged(room, *member, static_cast<const Network::Ack&>(*packet->Body));
        return;
    }
    if (packet->To == member->peer || packet->To == kRoomId) return;
    for (uint8_t to = 1; to <= 2; ++to) {
        if (to == member->peer || (packet->To != to && packet->To != kEverybody)) continue;
        const std::shared_ptr<Member> target = room->members[to].lock();
        // What is sent to a member who is away waits for his return.
        if (!target && !room->awayUntil[to]) {
            if (packet->Promise) Answer(*room, member->peer, packet->Sequence, 0);
            continue;
        }
        if (!Passes(*room, *member, *packet, bytes)) continue;
        if (!Allowed(*member, frame.size())) {
            Refuse("a frame past what its sender may send at once (a flood)");
            continue;
        }
        // What the server keeps no more of is not carried either: the other member is given what the room's tape
        // holds, and nothing else.
        if (m_Packets && !m_Packets(room->keys.sessionKey, RelayCarried{.from = member->peer,
                                                                        .connection = member->connection,
                                                                        .sequence = packet->Sequence,
                                                                        .type = static_cast<uint8_t>(packet->Type),
                                                                        .packet = bytes,
                                                                        .reopened = member->reopened})) {
            Refuse("a packet past what the room's tape keeps of its sender");
            continue;
        }
        MarkPassed(*member, packet->Sequence);
        if (packet->Promise) {
            room->pending[packet->Sequence] = {
                .sender = member->peer, .receiver = to, .connection = member->connection, .packet = bytes};
        }
        // The server hears of a view of the match, or of a give-up, before the other member does.
        if (const std::optional<RelayTold> told = ToldOf(*packet); told && m_Statuses) {
            m_Statuses(room->keys.sessionKey, member->peer, *told);
        }
        if (target) {
            Forward(target, frame);
        } else {
            Hold(room, to, frame);
        }
        ++room->untold[member->peer];
        if (!room->carried[member->peer]) {
            TellCarried(*room, member->peer);
        } else if (!room->tellingArmed) {
            room->tellingArmed = true;
            room->telling->At(Clock::now() + m_Limits.tellingDelay, [self = shared_from_this(), room](bool cancelled) {
                room->tellingArmed = false;
                if (cancelled) return;
                for (uint8_t peer = 1; peer <= 2; ++peer) self->TellCarried(*room, peer);
            });
        }
    }
}

/// Whether a packet of the member goes on to the other member. The first under its sequence on his connection
/// does, and so does a promised packet sent again as it was while the other has not acknowledged it, as its sender
/// resends it until then. Any other under a sequence that has gone before is dropped: the other member's client
/// takes every packet that is not promised, and a promised one again once its sequence has left what it
/// remembers, while the room's tape, from which its referee plays the match, holds one packet a sequence. So both
/// take the same packets.
bool RelayRooms::Passes(Room& room, Member& member, const Packet& packet, const std::vector<uint8_t>& bytes) {
    const auto block = member.sequences.find(packet.Sequence / kSequenceBlock);
    if (block == member.sequences.end() || !block->second.test(packet.Sequence % kSequenceBlock)) return true;
    if (!packet.Promise) {
        Refuse("a packet under a sequence that its sender has used");
        return false;
    }
    const auto pending = room.pending.find(packet.Sequence);
    if (pending == room.pending.end() || pending->second.connection != member.connection) {
        // Acknowledged, or answered while its receiver was gone: the relay's answer is on its way to him.
        return false;
    }
    if (pending->second.packet != bytes) {
        Refuse("a promised packet sent again with another content");
        return false;
    }
    return true;
}

/// The packet of that sequence of the member's connection has been forwarded.
void RelayRooms::MarkPassed(Member& member, uint32_t sequence) {
    member.sequences[sequence / kSequenceBlock].set(sequence % kSequenceBlock);
}

/// Whether the member may send the other a frame of `bytes` now, which it then counts: he may send
/// `RelayLimits::mostBurst` at once, and his allowance grows again by `mostBytesASecond` each second, up to that.
bool RelayRooms::Allowed(Member& member, size_t bytes) {
    const auto now = Clock::now();
    const auto burst = static_cast<double>(m_Limits.mostBurst);
    if (member.allowance < 0) {
        member.allowance = burst;
    } else {
        const double seconds = std::chrono::duration<double>(now - member.allowanceAt).count();
        member.allowance = std::min(burst, member.allowance + seconds * static_cast<double>(m_Limits.mostBytesASecond));
    }
    member.allowanceAt = now;
    if (static_cast<double>(bytes) > member.allowance) return false;
    member.allowance -= static_cast<double>(bytes);
    return true;
}

/// What the server keeps of a packet that a member sends the other: his view of the match or his give-up.
std::optional<RelayTold> RelayRooms::ToldOf(const Packet& packet) {
    switch (packet.Type) {
        case PacketType::MATCH_STATUS: {
            const auto& status = static_cast<const Network::MatchStatus&>(*packet.Body);
            return RelayTold{.view = {.awayScore = status.AwayScore,
                                      .homeScore = status.HomeScore,
                                      .strike = status.Strike,
                                      .ball = status.Ball,
                                      .outs = status.Out,
                                      .runners = {status.FirstId, status.SecondId, status.ThirdId}}};
        }
        case PacketType::GIVE_UP:
            // The answer that accepts the other's give-up is no give-up of the sender's.
            if (static_cast<const Network::GiveUp&>(*packet.Body).IsAccept) return std::nullopt;
            return RelayTold{.givesUp = true};
        case PacketType::REALTIME_BATTLE_PARTICIPANT: {
            const auto& participant = static_cast<const Network::RealtimeBattleParticipant&>(*packet.Body);
            if (participant.Status != Network::RealtimeBattleParticipant::StatusKind::GiveUp) return std::nullopt;
            return RelayTold{.givesUp = true};
        }
        default: return std::nullopt;
    }
}

/// Tells the carriage handler of the frames of the member `peer` forwarded since it was last told.
void RelayRooms::TellCarried(Room& room, uint8_t peer) {
    if (room.untold[peer] == 0) return;
    room.carried[peer] = true;
    const uint64_t frames = std::exchange(room.untold[peer], 0);
    // Counted once the handler has returned: frames counted as told are frames that the server has kept.
    if (m_Carried) m_Carried(room.keys.sessionKey, peer, frames);
    m_FramesTold += frames;
}

/// The receiver's acknowledgement of a promised packet reaches its sender as the relay's. A socket opened again
/// says again the acknowledgements of what it took last on the broken one, which a relay started since has
/// forwarded nothing of: each is the other member's answer all the same, and goes to him in its place among what
/// the reopened socket sends, held for him while he is away, so that he has it before what the receiver sent after
/// taking the packet.
void RelayRooms::Acknowledged(const std::shared_ptr<Room>& room, const Member& member, const Network::Ack& ack) {
    const auto found = room->pending.find(ack.Sequence);
    if (found != room->pending.end()) {
        const uint8_t sender = found->second.sender;
        room->pending.erase(found);
        Answer(*room, sender, ack.Sequence, 1);
        return;
    }
    const auto sender = static_cast<uint8_t>(ack.Sequence >> 24);
    if (!member.reopened || !IsPeer(sender) || sender == member.peer) return;
    Network::Ack answer;
    answer.Sequence = ack.Sequence;
    answer.Count = 1;
    if (const std::shared_ptr<Member> to = room->members[sender].lock()) {
        SendOwn(*room, to, sender, answer);
    } else if (room->awayUntil[sender]) {
        ++m_Acks;
        Hold(room, sender, OwnFrame(*room, sender, answer));
    }
}

void RelayRooms::Answer(Room& room, uint8_t to, uint32_t sequence, uint32_t count) {
    const std::shared_ptr<Member> member = room.members[to].lock();
    if (!member) return;
    Network::Ack ack;
    ack.Sequence = sequence;
    ack.Count = count;
    SendOwn(room, member, to, ack);
}

void RelayRooms::Forward(const std::shared_ptr<Member>& target, const std::vector<uint8_t>& frame) {
    RelayFault fault;
    {
        const std::lock_guard lock(m_FaultLock);
        RelayFault& live = m_Faults[target->peer];
        fault = live;
        if (live.dropNext > 0) --live.dropNext;
        if (live.corruptNext > 0 && fault.dropNext == 0) --live.corruptNext;
    }
    ++target->forwarded;
    ++m_FramesForwarded;
    if (fault.dropNext > 0) return;
    std::vector<uint8_t> sent = frame;
    if (fault.corruptNext > 0) sent[Network::RealtimeCipher::HeaderSize - 1] ^= 0x5A;
    const int copies = fault.duplicateEvery > 0 && target->forwarded % fault.duplicateEvery == 0 ? 2 : 1;
    const bool holdBack = fault.reorderEvery > 0 && target->forwarded % fault.reorderEvery == 0 && !target->heldBack;
    const auto deliver = [self = shared_from_this(), target, sent, copies, holdBack] {
        if (holdBack) {
            target->heldBack = sent;
            return;
        }
        for (int i = 0; i < copies; ++i) self->Write(target, sent);
        if (target->heldBack) {
            self->Write(target, *target->heldBack);
            target->heldBack.reset();
        }
    };
    if (fault.delay.count() <= 0) {
        deliver();
        return;
    }
    std::shared_ptr<RelayTimer> timer = MakeTimer();
    timer->At(Clock::now() + fault.delay, [timer, deliver](bool cancelled) {
        if (!cancelled) deliver();
    });
}

void RelayRooms::Write(const std::shared_ptr<Member>& member, std::vector<uint8_t> frame) {
    if (member->closed) return;
    if (member->waiting + frame.size() > m_Limits.mostWaiting) {
        Note("closed a member who does not take his frames");
        Cut(member, Network::RealtimeCode::FORCE);
        return;
    }
    member->waiting += frame.size();
    Send(member, std::move(frame));
}

}  // namespace Korvex::Server::RelayInternal
