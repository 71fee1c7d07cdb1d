#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/RegionIds.h"
#include "src/data/records/UserRecords.h"

namespace Korvex {

/// A group of regions.
struct GroupMasterModel {
    using GroupId = Korvex::GroupId;

    /// The word that names each group's assets, by group id.
    static constexpr std::array<const char*, 10> GROUP_TBL{"yosen", "hokkaido", "tohoku",  "kanto",  "chubu",
                                                           "kinki", "chugoku",  "shikoku", "kyushu", "okinawa"};

    GroupId id{};
    std::string name;         ///< display name of the group
    Baseball::Team teamId{};  ///< club associated with the group (0 when none)
    int stadiumId = 0;        ///< stadium of the group

    std::string GroupName() const;
    int StadiumLogoId() const;
    int SafeStadiumId() const;

    REFLECT_RECORD(GroupMasterModel, void, id, name, teamId, stadiumId)
};

/// A region of the league map.
struct RegionMasterModel {
    using RegionId = Korvex::RegionId;

    RegionId id{};
    GroupId groupId{};                               ///< the group the region belongs to
    std::string name;                                ///< display name of the region
    Baseball::Team teamId{};                         ///< club associated with the region (0 when none)
    int stadiumId = 0;                               ///< stadium of the region
    std::shared_ptr<TargetUserModel> kingUserModel;  ///< the region's top user, shown on the league screen

    std::string GroupName() const;
    int StadiumLogoId() const;
    int SafeStadiumId() const;

    REFLECT_RECORD(RegionMasterModel, void, id, groupId, name, teamId, stadiumId, kingUserModel)
};

/// The user's record in one region.
struct UserLeagueRecordModel {
    RegionId regionId{};
    uint32_t totalWin = 0;       ///< wins in the region's league
    uint32_t winStreak = 0;      ///< current winning streak there
    uint32_t bestWinStreak = 0;  ///< best winning streak there

    REFLECT_RECORD(UserLeagueRecordModel, void, regionId, totalWin, winStreak, bestWinStreak)
};

/// The user's record in one group.
struct UserLeagueGroupRecordModel {
    GroupId groupId{};
    uint32_t totalWin = 0;  ///< wins in the group
    uint32_t winStreak = 0;
    uint32_t bestWinStreak = 0;

    REFLECT_RECORD(UserLeagueGroupRecordModel, void, groupId, totalWin, winStreak, bestWinStreak)
};

/// One step of the route through the group league.
struct LeagueGroupFlowModel {
    RegionId regionId{};  ///< a region of the group league route
    int tutorialId = 0;   ///< id of the tutorial event that the map plays at this step

    REFLECT_RECORD(LeagueGroupFlowModel, void, regionId, tutorialId)
};

/// A league reward, as the help desk lists it.
struct LeagueIncentiveDataModel {
    uint32_t leagueId = 0;  ///< league the reward belongs to
    std::string title;      ///< title text of the reward
    std::shared_ptr<UserIncentiveModel> incentive;

    REFLECT_RECORD(LeagueIncentiveDataModel, void, leagueId, title, incentive)
};

/// One match of the user's league history.
struct LeagueRecodeDataModel {
    uint32_t resultType = 0;  ///< result of the match
    uint32_t teamId = 0;
    uint32_t targetTeamId = 0;
    std::shared_ptr<FriendUserModel> opponentUser;
    uint32_t myScore = 0;
    uint32_t opponentScore = 0;
    bool isGiveUp = false;  ///< true when the match ended by give-up

    REFLECT_RECORD(LeagueRecodeDataModel, void, resultType, teamId, targetTeamId, opponentUser, myScore, opponentScore,
                   isGiveUp)
};

}  // namespace Korvex
