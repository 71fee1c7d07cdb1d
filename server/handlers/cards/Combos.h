#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"

namespace Korvex::Server {

class MasterData;

/// One deck's order held in memory: card by place, batting slot by card, and whose turn it is in the rotation.
struct DeckOrder {
    std::map<Baseball::Position, uint64_t> cards;
    std::map<uint64_t, int> lineup;
    std::map<uint64_t, bool> nextPitcher;

    /// The order of a deck as the wire carries it: each card in the place of its first deck entry.
    static DeckOrder Of(const CardList& deck);
};

/// The places of the nine batters, those of the starters, relievers and closer, and the twenty-five of a full deck in
/// the order in which auto order fills them.
bool IsBattingPlace(Baseball::Position position);
bool IsPitchingPlace(Baseball::Position position);
const std::vector<Baseball::Position>& AllDeckPlaces();

/// The combos of the master data that the order earns, in the order of the master rows, each with the cards that earn
/// it. `cards` holds every card of the order by id; `club` is the club of the deck's user, which the favourite-club
/// combos ask for.
std::vector<ApplyCharaComboModel> CombosOf(const MasterData& master, const DeckOrder& order,
                                           const std::map<uint64_t, CardPtr>& cards, Baseball::Team club);
/// The combos in force for a deck as the wire carries it, played by a user of that club.
std::vector<ApplyCharaComboModel> CombosInForce(const MasterData& master, const CardList& deck, Baseball::Team club);

}  // namespace Korvex::Server
