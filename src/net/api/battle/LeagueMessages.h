/*
 * Declares the messages for rankings, league help, titles and regions as plain data records. A
 * request derives from Network::Api, carries its path in EntryPoint and names its answer type as
 * Reply; the answer derives from Network::Response and holds the data. A record repeats its fields
 * in REFLECT_RECORD after its base type, so a new field has to be added in both places. Except for
 * the region change, the requests add no fields of their own.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/RegionIds.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"
#include "src/net/api/social/FriendMessages.h"

// Rankings, the help desk, titles and the user's regions.
namespace Korvex {

/// The rewards for one place in the ranking.
struct PvpRankingIncentives {
    int id = 0;
    int rankingNum = 0;
    std::vector<UserIncentiveModel> incentives;

    // void stands where the other records name their base, because this one is a part of an answer
    // and not a message itself.
    REFLECT_RECORD(PvpRankingIncentives, void, id, rankingNum, incentives)
};

struct BattleRankingListResponse : Network::Response {
    std::vector<UserPvpStatusModel> userRanking;
    std::vector<UserPvpStatusModel> bestRanking;
    std::vector<UserPvpStatusModel> friendRanking;
    std::vector<SoulRankingsModel> soulRanking;
    std::vector<SoulRankingsModel> userSoulRanking;
    // Pointers to the user models are keyed by text, so a numeric id has to be turned into decimal
    // digits before a lookup: id 42 is found under "42".
    Engine::OrderedMap<std::string, std::shared_ptr<FriendUserModel>> users;  ///< by user id in decimal

    REFLECT_RECORD(BattleRankingListResponse, Network::Response, userRanking, bestRanking, friendRanking, soulRanking,
                   userSoulRanking, users)
};

struct BattleRankingListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/ranking-list"};
    using Reply = BattleRankingListResponse;

    REFLECT_RECORD(BattleRankingListRequest, Network::Api)
};

// The path sits on the answer itself here, and no Reply alias links a request type to it. Code
// that looks for EntryPoint on the request type will not find this one.
struct BattleUserRankingListResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/user-ranking-list"};

    std::vector<UserPvpStatusModel> userRanking;
    std::vector<std::shared_ptr<UserModel>> users;

    REFLECT_RECORD(BattleUserRankingListResponse, Network::Response, userRanking, users)
};

struct BattleFriendTopResponse : Network::Response {
    // Starts null and stays so unless an answer fills it, so test it before use.
    std::shared_ptr<FriendInvitationStatusModel> friendInvitationStatus;

    REFLECT_RECORD(BattleFriendTopResponse, Network::Response, friendInvitationStatus)
};

struct BattleFriendTopRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/friend-top"};
    using Reply = BattleFriendTopResponse;

    REFLECT_RECORD(BattleFriendTopRequest, Network::Api)
};

struct BattleHelpResponse : Network::Response {
    std::vector<LeagueIncentiveDataModel> LeagueIncentives;
    std::vector<LeagueRecodeDataModel> LeagueRecords;
    // The field has the same name as its element type. The Korvex:: qualifier keeps the two apart,
    // since a class may not use a plain name as a type and then declare a member with that name.
    std::vector<Korvex::PvpRankingIncentives> PvpRankingIncentives;

    REFLECT_RECORD(BattleHelpResponse, Network::Response, LeagueIncentives, LeagueRecords, PvpRankingIncentives)
};

struct BattleHelpRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/league/help"};
    using Reply = BattleHelpResponse;

    REFLECT_RECORD(BattleHelpRequest, Network::Api)
};

struct GetAchievedTitleResponse : Network::Response {
    // An unset optional differs from a set but empty list, so check that it holds a value before
    // reading the ids.
    std::optional<std::vector<int>> achievedRewardIds;
    // vector<bool> packs its elements into bits, so an element cannot be bound to a bool
    // reference; read it by value.
    std::vector<bool> visibleInList;
    std::vector<TitleProgressModel> progressList;

    REFLECT_RECORD(GetAchievedTitleResponse, Network::Response, achievedRewardIds, visibleInList, progressList)
};

struct GetAchievedTitleRequest : Network::Api {
    // The trailing slash is part of this path; the other entry points in this header have none.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/league-title/get-achieved-title/"};
    using Reply = GetAchievedTitleResponse;

    REFLECT_RECORD(GetAchievedTitleRequest, Network::Api)
};

struct UserRegionResponse : Network::Response {
    std::vector<UserLeagueRecordModel> leagueRecords;
    std::vector<std::shared_ptr<TargetUserModel>> targetUsers;
    std::vector<WeeklyRankingUserInfoModel> rankingUserInfoList;
    // One entry of the same type as the list above, held apart from it. It may be null, so do not
    // assume that the user has a ranking entry.
    std::shared_ptr<WeeklyRankingUserInfoModel> myRankingInfo;
    std::shared_ptr<WeeklyRankingInfoModel> weeklyRankingInfo;
    std::vector<TitleRewardModel> titleRewardList;
    std::vector<LeagueGroupFlowModel> leagueGroupFlowList;
    std::string latestNewsVersion;
    std::shared_ptr<FriendInvitationStatusModel> friendInvitationStatus;

    REFLECT_RECORD(UserRegionResponse, Network::Response, leagueRecords, targetUsers, rankingUserInfoList,
                   myRankingInfo, weeklyRankingInfo, titleRewardList, leagueGroupFlowList, latestNewsVersion,
                   friendInvitationStatus)
};

struct UserRegionRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/region"};
    using Reply = UserRegionResponse;

    REFLECT_RECORD(UserRegionRequest, Network::Api)
};

// These four fields have the same names and types as in UserRegionResponse. The league records,
// title rewards, group flow, news version and invitation status are not part of this answer, so
// values of those taken from the earlier answer are not renewed by it.
struct UserChangeRegionResponse : Network::Response {
    std::vector<std::shared_ptr<TargetUserModel>> targetUsers;
    std::vector<WeeklyRankingUserInfoModel> rankingUserInfoList;
    std::shared_ptr<WeeklyRankingUserInfoModel> myRankingInfo;
    std::shared_ptr<WeeklyRankingInfoModel> weeklyRankingInfo;

    REFLECT_RECORD(UserChangeRegionResponse, Network::Response, targetUsers, rankingUserInfoList, myRankingInfo,
                   weeklyRankingInfo)
};

struct UserChangeRegionRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/change-region"};
    using Reply = UserChangeRegionResponse;

    // The braces give it a defined start value, but that is no choice of region: the caller has to
    // set it before sending.
    RegionId regionId{};

    REFLECT_RECORD(UserChangeRegionRequest, Network::Api, regionId)
};

}  // namespace Korvex
