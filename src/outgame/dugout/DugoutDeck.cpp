#include "src/outgame/dugout/DugoutDeck.h"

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

}  // namespace Korvex
