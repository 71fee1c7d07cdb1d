/*
 * Registers the league records and resolves the asset word, stadium and logo of groups and
 * regions. Both types go through GroupWord and MasterDataUtil, so equal ids give equal answers.
 */
#include "src/data/records/LeagueRecords.h"

#include "src/data/records/MasterRecords.h"

namespace Korvex {

namespace {

// Ids 0 to 9 pick a word, so 3 gives "kanto"; any other value gives an empty string instead of
// reading past the table.
std::string GroupWord(GroupId group) {
    const auto index = static_cast<size_t>(group);
    return index < GroupMasterModel::GROUP_TBL.size() ? GroupMasterModel::GROUP_TBL[index] : "";
}

}  // namespace

REGISTER(GroupMasterModel)
REGISTER(RegionMasterModel)
REGISTER(UserLeagueRecordModel)
REGISTER(UserLeagueGroupRecordModel)
REGISTER(LeagueGroupFlowModel)
REGISTER(LeagueIncentiveDataModel)
REGISTER(LeagueRecodeDataModel)

std::string GroupMasterModel::GroupName() const {
    return GroupWord(id);
}

int GroupMasterModel::StadiumLogoId() const {
    return MasterDataUtil::GetStadiumLogoId(static_cast<int>(teamId), stadiumId);
}

int GroupMasterModel::SafeStadiumId() const {
    return MasterDataUtil::GetSafeStadiumId(static_cast<int>(teamId), stadiumId);
}

// Looks up by groupId, as GROUP_TBL has no words for single regions.
std::string RegionMasterModel::GroupName() const {
    return GroupWord(groupId);
}

int RegionMasterModel::StadiumLogoId() const {
    return MasterDataUtil::GetStadiumLogoId(static_cast<int>(teamId), stadiumId);
}

int RegionMasterModel::SafeStadiumId() const {
    return MasterDataUtil::GetSafeStadiumId(static_cast<int>(teamId), stadiumId);
}

}  // namespace Korvex
