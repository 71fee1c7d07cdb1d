#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

/// The deck that the dugout edits: where each card stands, and the batting order, beside what was last saved.
class DugoutDeck {
public:
    explicit DugoutDeck(Baseball::Deck deck = Baseball::Deck::Default1, std::string name = {}, bool pvpFlag = false)
        : Deck(deck), Name(std::move(name)), PvPFlag(pvpFlag) {}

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
    /// Places a card as one of its deck records says, on the saved side and the current one.
    void RegisterUserChara(const CardPtr& card, const UserCharaDeckModel& record);
    /// What was saved stands again: unsaved edits are dropped.
    void Reset();
    /// Takes the server's auto order as an unsaved edit: every card of the list where it says, the others to the farm.
    void RegisterAutoOrder(const std::vector<UserCharaModifyModel>& order);
    const std::map<uint64_t, Baseball::Position>& Positions() const { return m_Positions; }

    Baseball::Deck Deck;
    std::string Name;
    /// The deck that plays league matches.
    bool PvPFlag = false;

private:
    std::map<uint64_t, Baseball::Position> m_Positions;
    std::map<uint64_t, Baseball::Position> m_SavedPositions;
    std::vector<uint64_t> m_Lineup;
    std::vector<uint64_t> m_SavedLineup;
};

}  // namespace Korvex
