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

void DugoutDeck::RegisterUserChara(const CardPtr& card, const UserCharaDeckModel& record) {
    if (!card || record.deck != Deck || record.position == Baseball::Position::NONE) return;
    for (auto* positions : {&m_Positions, &m_SavedPositions}) (*positions)[card->id] = record.position;
    // A slot outside 1 to 9 is not one of the order's.
    if (record.lineup && *record.lineup >= 1 && *record.lineup <= 9) {
        for (auto* lineup : {&m_Lineup, &m_SavedLineup}) {
            if (lineup->size() < 9) lineup->resize(9, 0);
            (*lineup)[static_cast<size_t>(*record.lineup - 1)] = card->id;
        }
    }
}

void DugoutDeck::Reset() {
    m_Positions = m_SavedPositions;
    m_Lineup = m_SavedLineup;
}

void DugoutDeck::RegisterAutoOrder(const std::vector<UserCharaModifyModel>& order) {
    m_Positions.clear();
    m_Lineup.assign(9, 0);
    for (const UserCharaModifyModel& change : order) {
        if (!change.d || change.d->position == Baseball::Position::NONE) continue;
        m_Positions[change.userCharaId] = change.d->position;
        if (change.d->lineup && *change.d->lineup >= 1 && *change.d->lineup <= 9) {
            m_Lineup[static_cast<size_t>(*change.d->lineup - 1)] = change.userCharaId;
        }
    }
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
