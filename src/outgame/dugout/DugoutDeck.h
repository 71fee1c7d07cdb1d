#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardGrowthRecords.h"

namespace Korvex {

/// The deck that the dugout edits: where each card stands, and the batting order, beside what was last saved.
class DugoutDeck {
public:
    explicit DugoutDeck(Baseball::Deck deck = Baseball::Deck::Default1) : Deck(deck) {}

    /// The card's position in the deck, NONE when it is not in it.
    Baseball::Position GetPosition(uint64_t userCharaId) const;
    void SetPosition(uint64_t userCharaId, Baseball::Position position);
    void SetLineup(std::vector<uint64_t> lineup) { m_Lineup = std::move(lineup); }
    /// Whether the positions or the batting order differ from the saved ones.
    bool IsModified() const;
    /// What stands now becomes what was saved.
    void MarkSaved();
    /// One record for each card whose position or batting slot differs from the saved ones, in the order of their
    /// ids: where the card stands now (NONE for a card sent to the farm) and its slot, 1 to 9, if it bats.
    std::vector<UserCharaModifyModel> GetModifyList() const;
    const std::map<uint64_t, Baseball::Position>& Positions() const { return m_Positions; }

    Baseball::Deck Deck;

private:
    std::map<uint64_t, Baseball::Position> m_Positions;
    std::map<uint64_t, Baseball::Position> m_SavedPositions;
    std::vector<uint64_t> m_Lineup;
    std::vector<uint64_t> m_SavedLineup;
};

}  // namespace Korvex
