#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "server/relay/Relay.h"

namespace Korvex::Server {

/// One packet of a room's tape: a packet that the relay carried from one member to the other, once.
struct TapedPacket {
    /// The sender's peer id: 1 the host, 2 the guest.
    uint8_t from = 0;
    /// The relay's number of the connection that carried it: a member who comes back comes on another.
    uint32_t connection = 0;
    uint32_t sequence = 0;
    uint8_t type = 0;
    /// Since the room's first taped packet.
    std::chrono::milliseconds at{0};
    /// The packet as its sender wrote it, before the cipher.
    std::vector<uint8_t> packet;

    bool operator==(const TapedPacket&) const = default;
};

/// What a room's tape holds at most of one member's packets, each part apart, and of all rooms together.
struct TapeBounds {
    /// Bytes of one member's packets of the match, which the referee plays: some 23 times what each member of a
    /// real nine-inning match sent (44.7 kB).
    size_t matchAMember = size_t{1} << 20;
    /// Bytes of one member's packets beside the match (chat, cheers, the lobby's greetings and handshake): what a
    /// member says beside his play is a few bytes a message.
    size_t besideAMember = size_t{256} << 10;
    /// Bytes of the tapes of all rooms together. Past it, a room's packet is taped only while its tape holds no more
    /// than its even share of this bound among the rooms taped, so that no room's tape is dropped, or left short, for
    /// what the others hold.
    size_t all = size_t{256} << 20;
};

/// What the relay carried of one room, both ways, in the order in which it forwarded it: the match as the two clients'
/// inputs made it, for the server's referee, and what the members sent each other beside it, which the referee does
/// not play. A promised packet that its sender sent again is taped once. Each member's packets of each part are held
/// to a bound of their own, so that what a member sends beside the match never takes the room of the match: a packet
/// past its sender's bound is not taped, and the relay then does not carry it either (`RoomTapes::Taking::refused`),
/// so that the tape is always the whole of what the other member was given.
class RoomTape {
public:
    /// The two parts of a tape.
    enum class Part { Match, Beside };
    /// The part of a packet of that type: the match's packets (its barriers, pitches, swings, views and the rest that
    /// the referee plays) or the others (chat, cheers, the lobby's).
    static Part PartOf(uint8_t type);

    explicit RoomTape(TapeBounds bounds = {}) : m_Bounds(bounds) {}

    /// What became of a packet given to the tape.
    enum class Took {
        Taped,
        /// A copy of one taped before.
        Copy,
        /// Its sender's packets of its part have reached their bound.
        Full,
    };
    /// Tapes `carried`, which arrived `at` after the room's first packet.
    Took Take(const RelayCarried& carried, std::chrono::milliseconds at);
    /// Whether `carried` would be taped, as `Take` would find it, and taping nothing.
    Took Would(const RelayCarried& carried) const;
    /// Takes up the packets of a tape kept from before the server started again. No connection of the relay that
    /// runs now carried them, but one that a reopened socket sends as it was, under its sender's sequence, is one sent
    /// again by a client whose socket the restart broke, and a copy.
    void Restore(std::vector<TapedPacket> packets);

    /// Both parts, in the order in which the relay forwarded them.
    const std::vector<TapedPacket>& Packets() const { return m_Packets; }
    /// The bytes of the packets taped.
    size_t Bytes() const { return m_Bytes; }
    /// The bytes taped of one part of the member `from` (1 the host, 2 the guest).
    size_t Bytes(Part part, uint8_t from) const;
    /// The packets left out because their sender's part was full, which the relay then did not carry.
    size_t Refused() const { return m_Refused; }
    /// Counts a packet left out, for its sender's bound or that of all the rooms' tapes together.
    void LeaveOut() { ++m_Refused; }

private:
    TapeBounds m_Bounds;
    size_t m_Bytes = 0;
    /// By part, then by peer id; 0 for any other sender.
    std::array<std::array<size_t, 3>, 2> m_PartBytes{};
    size_t m_Refused = 0;
    std::vector<TapedPacket> m_Packets;
    /// The sequences taped, by sender, connection and sequence.
    std::set<std::tuple<uint8_t, uint32_t, uint32_t>> m_Seen;
    /// The packets taken up from before a restart, by sender and sequence: a member's client that opens its socket
    /// again on the new relay sends again, as it was, what it had not had acknowledged, a copy whatever its connection.
    std::map<std::pair<uint8_t, uint32_t>, std::vector<uint8_t>> m_Restored;
};

/// The tapes of the rooms that the relay carries, by the rooms' session keys. The relay's thread takes packets, the
/// server's threads read tapes. Each tape holds at most its bounds of each member, and all together hold about
/// `TapeBounds::all`: past that a room takes a packet only while its tape is within its share of it. No tape is ever
/// dropped for another's; a room's tape goes once its results are booked (`End`).
///
/// The tapes live in memory; a TapeStore keeps them on disk, for a server that starts again.
class RoomTapes {
public:
    /// The moment of the relay's time, on a steady clock.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Takes the times of its packets from `clock`, the steady clock when empty. `keptEnded` tapes of rooms that
    /// have ended are kept, the one that ended last first, for tests and drivers that look at a match after it;
    /// the server keeps none.
    explicit RoomTapes(TapeBounds bounds = {}, Clock clock = {}, size_t keptEnded = 0)
        : m_Bounds(bounds), m_Clock(std::move(clock)), m_KeptEnded(keptEnded) {}

    /// What became of a carried packet.
    struct Taking {
        /// The packet as taped; none for a copy of one taped before, one refused, or one of a room that has ended.
        std::optional<TapedPacket> packet;
        /// Its part of the tape, for a packet taped.
        RoomTape::Part part = RoomTape::Part::Match;
        /// The tape had no room for it: its sender's part is full, or every tape together is and the room's holds
        /// more than its share. The relay does not carry it.
        bool refused = false;
    };

    /// Tapes a packet that the relay forwards in the room of `sessionKey`, unless it is refused: the one place at
    /// which a tape grows.
    Taking Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried);
    /// The same, stamped at `now` of the relay's time (as the referees read it, `Referees::Carried`).
    Taking Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried,
                   std::chrono::steady_clock::time_point now);
    /// The relay's time now, in the milliseconds of the room's tape: since its first packet. None for a room that
    /// nothing was carried of.
    std::optional<std::chrono::milliseconds> Since(const std::vector<uint8_t>& sessionKey) const;
    /// How long, in the relay's time, the room's tape has taken no packet; none for a room that nothing was carried of.
    std::optional<std::chrono::milliseconds> QuietFor(const std::vector<uint8_t>& sessionKey) const;
    /// A copy of the room's tape, or none for a room that nothing was carried of (or whose tape has gone).
    std::optional<RoomTape> Tape(const std::vector<uint8_t>& sessionKey) const;
    /// The session keys of the tapes held, the one that took a packet last first.
    std::vector<std::vector<uint8_t>> Rooms() const;
    /// Takes up the room's tape kept from before the server started again, its milliseconds counted from `first`.
    void Restore(const std::vector<uint8_t>& sessionKey, std::vector<TapedPacket> packets,
                 std::chrono::steady_clock::time_point first);
    /// The session keys of the tapes of rooms that have not ended.
    std::vector<std::vector<uint8_t>> LiveRooms() const;
    /// The room's results are booked: its tape is forgotten (or kept among the `keptEnded`), and what the relay still
    /// carries of the room is not taped, though it is carried.
    void End(const std::vector<uint8_t>& sessionKey);
    /// Drops the room's tape, once nothing asks of its match any more.
    void Forget(const std::vector<uint8_t>& sessionKey);
    /// The bytes of all tapes held.
    size_t Bytes() const;

private:
    struct Held {
        RoomTape tape;
        std::chrono::steady_clock::time_point first;
        /// Counts up with every packet taken, in any room.
        uint64_t lastTaken = 0;
        /// The room has ended; counts up with every room that ends.
        uint64_t ended = 0;
    };

    std::chrono::steady_clock::time_point Now() const { return m_Clock ? m_Clock() : std::chrono::steady_clock::now(); }

    const TapeBounds m_Bounds;
    const Clock m_Clock;
    const size_t m_KeptEnded;
    mutable std::mutex m_Lock;
    std::map<std::vector<uint8_t>, Held> m_Tapes;
    /// Rooms that have ended whose tapes are not held, that their later packets start no tape: the latest of them.
    std::set<std::vector<uint8_t>> m_Gone;
    std::deque<std::vector<uint8_t>> m_GoneOrder;
    size_t m_Bytes = 0;
    size_t m_Live = 0;
    uint64_t m_Taken = 0;
    uint64_t m_Ended = 0;
};

/// A tape as text, one JSON object a line for each packet: the room's session key in hex on the first line, then the
/// sender, connection, sequence, the type's name, the milliseconds, the body's fields in their order and the packet's
/// bytes in hex. For the drivers of
/// tests, which keep it beside the clients' traces of the same match.
std::string TapeText(const std::vector<uint8_t>& sessionKey, const RoomTape& tape);

}  // namespace Korvex::Server
