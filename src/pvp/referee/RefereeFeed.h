#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvex {

class RefereeTape;
struct BattleLoadDigestResponse;
struct BattleMatchingDigestResponse;

/// The lines in which a server feeds a referee program a room's match as its relay carries it, one message a line:
///
///     start {"seed":S,"innings":K,"digest":{...}}   first: the room's shared seed, its innings and the matching
///                                                   digest of the room's host, as he receives it
///     packet FROM MS HEX    a packet that the relay carried from peer FROM (1 host, 2 guest), MS its milliseconds
///                           since the room's first, HEX the packet as it was sent, before the cipher
///     clock MS              the relay has carried, and fed, every packet up to MS
///     verdict SEED [MS]     the seed of the room's next verdict, in the server's order, and the relay's milliseconds
///                           when the server gave it: it is of the next play that the members dispute from which
///                           they had not both gone on by then
///     left PEER MS          the relay lost member PEER at MS while the other stayed, who plays on alone against the
///                           computer and sends nothing until the member is back
///     back PEER MS P JSON   the member who left is back: at MS he took the match up again as the server handed it to
///                           him (JSON, the answer of his load-digest call), where the other had reported P pitches
///     end                   the room has ended: nothing more comes
namespace RefereeFeed {

struct Start {
    int seed = 0;
    int innings = 0;
    std::shared_ptr<BattleMatchingDigestResponse> digest;
};

/// The start line's room; none, with `error` set, when the line is not one.
std::optional<Start> ReadStart(std::string_view line, std::string& error);
/// Takes any later line into the live tape. False, with `error` set, for a line that is not one of them or whose
/// packet does not read.
bool Take(std::string_view line, RefereeTape& tape, std::string& error);

std::string StartLine(int seed, int innings, const BattleMatchingDigestResponse& digest);
std::string BackLine(uint8_t peer, int64_t ms, int pitches, const BattleLoadDigestResponse& situation);
std::string PacketLine(uint8_t from, int64_t ms, std::span<const uint8_t> packet);

}  // namespace RefereeFeed
}  // namespace Korvex
