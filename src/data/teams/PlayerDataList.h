#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/OrderedMap.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

class PlayerInfo;

/// The players of both teams of a match, by id. Of two cards with one id the first counts.
class PlayerDataList {
public:
    PlayerDataList(const CardList& my, const CardList& target);

    /// The player, or null.
    std::shared_ptr<PlayerInfo> GetPlayerData(uint64_t playerId) const;

private:
    Engine::OrderedMap<uint64_t, std::shared_ptr<PlayerInfo>> m_DicPlayer;
};

}  // namespace Korvex
