#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "src/pvp/net/Packet.h"

namespace Testing {

/// A real-time league match that two drivers played through the relay, as scripts/record-match keeps it in
/// tests/server/recorded: what the relay carried of the room both ways, the battle calls that the two members made,
/// and the room as the server kept it. Two prepared accounts made in the order of `members` on a server of
/// `serverSeed` and `innings` meet the same room, of the same seed and decks, when they make the same calls.
struct RecordedMatch {
    /// A packet that the relay carried, with its milliseconds since the room's first.
    struct Sent {
        uint8_t from = 0;
        int64_t ms = 0;
        Korvex::Network::Packet packet;
        /// The relay's number of the sender's connection: a member who left and came back sends on a new one.
        int connection = 0;
    };
    /// A call that the server answered, at the second that its rules saw and at the tape's milliseconds.
    struct Call {
        uint32_t user = 0;
        std::string path;
        int64_t now = 0;
        int64_t ms = 0;
        Engine::Value request;
        int error = 0;
    };

    std::vector<Sent> packets;
    std::vector<Call> calls;
    uint64_t serverSeed = 0;
    /// The members' account ids, in the order in which their accounts were made.
    std::vector<uint32_t> members;
    uint32_t host = 0;
    int innings = 0;
    /// 1 when the host bats first.
    int battingFirst = 0;
    /// The room's shared seed and its verdicts' seeds, in the order of the disputes.
    int seed = 0;
    std::vector<int> verdicts;

    uint32_t Guest() const { return members.size() == 2 && members[0] == host ? members[1] : members[0]; }
    /// The peer id of a member: 1 the host, 2 the guest.
    uint8_t PeerOf(uint32_t user) const { return user == host ? 1 : 2; }

    /// Reads the recording of that name. Throws std::runtime_error when it is missing or does not read.
    static RecordedMatch Read(const std::string& name);
};

}  // namespace Testing
