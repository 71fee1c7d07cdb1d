#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"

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
    const std::map<uint64_t, Baseball::Position>& Positions() const { return m_Positions; }

    Baseball::Deck Deck;

private:
    std::map<uint64_t, Baseball::Position> m_Positions;
    std::map<uint64_t, Baseball::Position> m_SavedPositions;
    std::vector<uint64_t> m_Lineup;
    std::vector<uint64_t> m_SavedLineup;
};

}  // namespace Korvex
