#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/MasterTables.h"

namespace Korvex {

/// What the sign-in's download of the user gives the global data: the user, the configuration, the pitches and the
/// master tables that are kept for the whole run. The network layer fills it from the server's answer.
struct UserDownload {
    std::shared_ptr<UserModel> user;
    std::string userIdHash;
    std::shared_ptr<QuickRoomModel> quickRoom;
    std::vector<UserItemModel> userItems;
    std::vector<ConfigModel> configs;
    std::vector<BreakingModel> breakings;
    std::vector<BreakingPathModel> breakingPaths;
    MasterTables masters;
    CardList managerList;
    CardList coachers;
};

}  // namespace Korvex
