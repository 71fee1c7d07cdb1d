#pragma once

#include <cstdint>
#include <memory>

#include "src/data/records/RecordsFwd.h"

namespace Korvex {

class PlayerInfo;

/// The players of both teams, by id.
class PlayerDataList {
public:
    PlayerDataList(const CardList& my, const CardList& target);

    std::shared_ptr<PlayerInfo> GetPlayerData(uint64_t playerId) const;
};

}  // namespace Korvex
