#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "src/pvp/net/Packet.h"

namespace Korvex {

/// What the relay carried of one room, both ways, played to a referee: a client that plays the match from the two
/// members' packets and sends nothing. The packets are handed over in the order in which the relay forwarded them,
/// paced as the members met:
///
/// - a barrier's Go waits until the referee's match stands at a barrier, as the member who received it did;
/// - any other packet comes once the referee's game time since the last Go it was handed is as long as the relay's
///   time between that Go and the packet, so that a packet of a pitch never arrives before the pitch's own barrier or
///   before the pitch has begun.
///
/// The lobby's packets and the relay's own are left out: the referee's match starts at its first barrier.
class RefereeTape {
public:
    struct Frame {
        /// The sender's peer id: 1 the host, 2 the guest.
        uint8_t from = 0;
        /// The relay's milliseconds since the room's first packet.
        int64_t ms = 0;
        Network::Packet packet;
    };

    explicit RefereeTape(std::vector<Frame> frames);

    /// The match stands at a barrier in this frame.
    void Awaited() { m_Awaited = true; }

    /// Hands `deliver` what is due at game time `now`, in seconds; once a frame.
    void Feed(double now, const std::function<void(const Network::Packet&)>& deliver);

    /// The seeds of the room's verdicts, in the order of the disputes: the members went on from each after it.
    void SetVerdictSeeds(std::vector<int> seeds) { m_VerdictSeeds = std::move(seeds); }
    /// The seed of the next dispute; none when the server gave no more verdicts.
    std::optional<int> NextVerdictSeed();

    /// Every packet has been handed over.
    bool Done() const { return m_Next >= m_Frames.size(); }
    size_t Delivered() const { return m_Next; }
    size_t Size() const { return m_Frames.size(); }

    /// Whether the packet takes part in the match, rather than the lobby's handshake or the relay's bookkeeping.
    static bool IsMatchPacket(Network::PacketType type);

private:
    std::vector<Frame> m_Frames;
    size_t m_Next = 0;
    bool m_Awaited = false;
    std::vector<int> m_VerdictSeeds;
    size_t m_NextVerdict = 0;
    /// The relay's time of the last Go handed over, and the referee's game time then; none before the first.
    int64_t m_GoMs = -1;
    double m_GoAt = 0;
};

}  // namespace Korvex
