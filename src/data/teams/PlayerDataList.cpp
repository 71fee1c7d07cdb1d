/*
 * Wraps each distinct card of both teams in one shared PlayerInfo and finds it again by id; null
 * cards are skipped.
 */
#include "src/data/teams/PlayerDataList.h"

#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"

namespace Korvex {

PlayerDataList::PlayerDataList(const CardList& my, const CardList& target) {
    // The order matters: when both teams hold an id, the card from `my` is kept.
    for (const CardList* cards : {&my, &target}) {
        for (const CardPtr& card : *cards) {
            // The first card of an id wins.
            if (card && !m_DicPlayer.contains(card->id))
                m_DicPlayer.emplace(card->id, std::make_shared<PlayerInfo>(card));
        }
    }
}

std::shared_ptr<PlayerInfo> PlayerDataList::GetPlayerData(uint64_t playerId) const {
    const std::shared_ptr<PlayerInfo>* player = m_DicPlayer.Find(playerId);
    return player ? *player : nullptr;
}

}  // namespace Korvex
