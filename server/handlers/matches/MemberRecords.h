#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/handlers/matches/PvpRules.h"
#include "src/data/records/ScoreRecords.h"

// The records that a member of a room has reported of its match, as his score book took them. For this folder alone.
namespace Korvex::Server::Battle {

/// A member's records of a running match, decoded, each with the side it belongs to: the side whose batter, or whose
/// player comes in or goes out, is in the member's deck, or else the other side. They are what his score book has
/// taken, in its order: the lists of the match that a rejoining client loads, and the plays as the two members'
/// records are compared.
struct MatchRecords {
    struct AtBat {
        BattingData data;
        HomeAway side = HomeAway::AWAY;
    };
    std::vector<AtBat> atBats;
    std::vector<std::pair<StealData, HomeAway>> steals;
    std::vector<std::pair<OrderChangeRecord, HomeAway>> changes;
    /// Which play of the match each at-bat and steal is, and what it did, as the two members' records are compared:
    /// at-bats by their side and id, steals also by their order within the at-bat.
    struct Play {
        std::string key;
        std::string told;
        /// It left the score as the member's view of the match that the relay carried after it, or it was played
        /// alone, where the relay carried none.
        bool vouched = true;
        /// The relay carried that view from the member.
        bool viewed = false;
        /// He played it alone: the relay had lost the other member, and not yet carried him again.
        bool alone = false;
        /// Where it left the match by the member's score book: the half, the score, the count, the outs and the
        /// runners; empty for a record kept before the book told it, which its record alone then tells.
        std::string status;
        /// The pitches that the member had reported before it.
        int pitch = 0;
    };
    std::vector<Play> plays;
};

template <class Record>
std::optional<Record> Decoded(const std::string& json) {
    Record record;
    try {
        if (Engine::FromValue(Engine::DecodeJson(json), record)) return record;
    } catch (const Engine::DecodeError&) {
    }
    return std::nullopt;
}

/// A member's records of the room's match, as his score book took them.
MatchRecords RecordsOf(const CallContext& call, const PvpRoom& room, uint32_t member);

/// Whether two members' records of one play leave the match alike: the same half, score, count, outs and runners,
/// whatever else they name (another fielder on a ground-out, the fielder of an error). Records kept before the books
/// told where they left the match are compared whole.
bool SameStatus(const MatchRecords::Play& first, const MatchRecords::Play& second);

}  // namespace Korvex::Server::Battle
