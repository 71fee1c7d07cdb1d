#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/data/records/BattleRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/UserRecords.h"

namespace Korvex {

/// What the server last said of the user's match against another player that is still open: who plays it, where it
/// stands, and the room to go back into. The global data keeps it; the check of a running match fills it.
struct RunningRoomInfo {
    std::optional<std::vector<std::shared_ptr<UserModel>>> userList;  ///< visitor first; absent when there is no match
    std::vector<int> teamSoulList;
    std::vector<int> totalScore;
    std::shared_ptr<StepInConditionModel> stepInCondition;  ///< absent once the match has ended
    std::shared_ptr<QuickRoomModel> quickRoom;
};

}  // namespace Korvex
