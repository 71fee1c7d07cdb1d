#include "src/outgame/dugout/DugoutDeck.h"

#include <algorithm>
#include <set>

namespace Korvex {

Baseball::Position DugoutDeck::GetPosition(uint64_t userCharaId) const {
    const auto found = m_Positions.find(userCharaId);
    return found == m_Positions.end() ? Baseball::Position::NONE : found->second;
}

void DugoutDeck::SetPosition(uint64_t userCharaId, Baseball::Position position) {
    if (position == Baseball::Position::NONE) {
        m_Positions.erase(userCharaId);
    } else {
        m_Positions[userCharaId] = position;
    }
}

bool DugoutDeck::IsModified() const {
    return m_Positions != m_SavedPositions || m_Lineup != m_SavedLineup;
}

void DugoutDeck::MarkSaved() {
    m_SavedPositions = m_Positions;
    m_SavedLineup = m_Lineup;
}

std::vector<UserCharaModifyModel> DugoutDeck::GetModifyList() const {
    const auto slotOf = [](const std::vector<uint64_t>& lineup, uint64_t id) -> std::optional<int> {
        const auto found = std::ranges::find(lineup, id);
        if (id == 0 || found == lineup.end() || found - lineup.begin() >= 9) return std::nullopt;
        return static_cast<int>(found - lineup.begin()) + 1;
    };
    std::set<uint64_t> ids;
    for (const auto& [id, position] : m_Positions) ids.insert(id);
    for (const auto& [id, position] : m_SavedPositions) ids.insert(id);
    std::vector<UserCharaModifyModel> changes;
    for (const uint64_t id : ids) {
        const auto saved = m_SavedPositions.find(id);
        const Baseball::Position was = saved == m_SavedPositions.end() ? Baseball::Position::NONE : saved->second;
        const Baseball::Position now = GetPosition(id);
        const std::optional<int> slot = slotOf(m_Lineup, id);
        if (now == was && slot == slotOf(m_SavedLineup, id)) continue;
        auto place = std::make_shared<UserCharaDeckModel>();
        place->deck = Deck;
        place->position = now;
        if (now != Baseball::Position::NONE) place->lineup = slot;
        changes.push_back({.userCharaId = id, .d = place});
    }
    return changes;
}

}  // namespace Korvex
