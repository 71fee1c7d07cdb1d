#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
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

/// What the relay carried of one room, both ways, in the order in which it forwarded it: the match as the two clients'
/// inputs made it, for the server's referee. A promised packet that its sender sent again is taped once. The tape
/// holds at most a bound of bytes; past it, it takes nothing more and says that it was cut, since a referee that
/// missed a packet cannot know the match from it.
class RoomTape {
public:
    explicit RoomTape(size_t mostBytes) : m_MostBytes(mostBytes) {}

    /// Tapes `carried`, which arrived `at` after the room's first packet; a copy of one already taped is skipped.
    void Take(const RelayCarried& carried, std::chrono::milliseconds at);
    /// Takes up the packets of a tape kept from before the server started again. No connection of the relay that
    /// runs now carried them, so none of its packets is a copy of one of them.
    void Restore(std::vector<TapedPacket> packets);

    const std::vector<TapedPacket>& Packets() const { return m_Packets; }
    /// The bytes of the packets taped.
    size_t Bytes() const { return m_Bytes; }
    /// A packet was left out because the tape was full.
    bool Cut() const { return m_Cut; }

private:
    size_t m_MostBytes;
    size_t m_Bytes = 0;
    bool m_Cut = false;
    std::vector<TapedPacket> m_Packets;
    /// The sequences taped, by sender, connection and sequence.
    std::set<std::tuple<uint8_t, uint32_t, uint32_t>> m_Seen;
};

/// The tapes of the rooms that the relay carries, by the rooms' session keys. The relay's thread takes packets, the
/// server's threads read tapes. Each tape holds at most `mostBytesARoom`, and all together at most `mostBytes`: past
/// that the tape that took a packet the longest time ago goes first.
///
/// The tapes live in memory; a TapeStore keeps them on disk, for a server that starts again.
class RoomTapes {
public:
    static constexpr size_t kMostBytesARoom = size_t{4} << 20;
    static constexpr size_t kMostBytes = size_t{256} << 20;
    /// The moment of the relay's time, on a steady clock.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Takes the times of its packets from `clock`, the steady clock when empty.
    explicit RoomTapes(size_t mostBytesARoom = kMostBytesARoom, size_t mostBytes = kMostBytes, Clock clock = {})
        : m_MostBytesARoom(mostBytesARoom), m_MostBytes(mostBytes), m_Clock(std::move(clock)) {}

    /// What became of a carried packet.
    struct Taking {
        /// The packet as taped; none for a copy of one taped before, or one that the full tape left out.
        std::optional<TapedPacket> packet;
        /// The room's tape is cut: it missed a packet.
        bool cut = false;
    };

    /// Tapes a packet that the relay forwarded in the room of `sessionKey`.
    Taking Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried);
    /// The same, stamped at `now` of the relay's time (as the referees read it, `Referees::Carried`).
    Taking Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried,
                   std::chrono::steady_clock::time_point now);
    /// The relay's time now, in the milliseconds of the room's tape: since its first packet. None for a room that
    /// nothing was carried of.
    std::optional<std::chrono::milliseconds> Since(const std::vector<uint8_t>& sessionKey) const;
    /// A copy of the room's tape, or none for a room that nothing was carried of (or whose tape has gone).
    std::optional<RoomTape> Tape(const std::vector<uint8_t>& sessionKey) const;
    /// The session keys of the tapes held, the one that took a packet last first.
    std::vector<std::vector<uint8_t>> Rooms() const;
    /// Takes up the room's tape kept from before the server started again, its milliseconds counted from `first`.
    void Restore(const std::vector<uint8_t>& sessionKey, std::vector<TapedPacket> packets,
                 std::chrono::steady_clock::time_point first);
    /// Drops the room's tape, once nothing asks of its match any more.
    void Forget(const std::vector<uint8_t>& sessionKey);

private:
    struct Held {
        RoomTape tape;
        std::chrono::steady_clock::time_point first;
        /// Counts up with every packet taken, in any room.
        uint64_t lastTaken = 0;
    };

    void DropOldest();
    std::chrono::steady_clock::time_point Now() const { return m_Clock ? m_Clock() : std::chrono::steady_clock::now(); }

    const size_t m_MostBytesARoom;
    const size_t m_MostBytes;
    const Clock m_Clock;
    mutable std::mutex m_Lock;
    std::map<std::vector<uint8_t>, Held> m_Tapes;
    size_t m_Bytes = 0;
    uint64_t m_Taken = 0;
};

/// A tape as text, one JSON object a line for each packet: the room's session key in hex on the first line, then the
/// sender, connection, sequence, the type's name, the milliseconds, the body's fields in their order and the packet's
/// bytes in hex. For the drivers of
/// tests, which keep it beside the clients' traces of the same match.
std::string TapeText(const std::vector<uint8_t>& sessionKey, const RoomTape& tape);

}  // namespace Korvex::Server
