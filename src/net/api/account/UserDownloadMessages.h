/*
 * Carries the exchange with /ajax/user/my, whose single answer brings the user's own records, such
 * as his items and managers, together with lists of master records for cards, items, card packs
 * and teams. The request names its answer through Reply, and ToUserDownload turns that answer into
 * the form the global data takes. Shared pointers start null and vectors start empty, so a pointer
 * needs a check before use when the answer may not have filled it.
 */
#pragma once

#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/UserDownload.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The signed-in user together with the master data that is kept for the whole run.
namespace Korvex {

struct UserResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::vector<UserItemModel> userItems;
    std::string userIdHash;
    CardList managerList;
    CardList coachers;
    std::shared_ptr<QuickRoomModel> quickRoom;
    std::vector<ConfigModel> c;
    std::vector<CharaComboModel> cc;
    std::vector<BreakingModel> b;
    std::vector<BreakingPathModel> bp;
    std::vector<LevelUpExperienceModel> le;
    std::vector<CharaLevelUpModel> cl;
    std::vector<CharaEvolveModel> ce;
    std::vector<TipsModel> t;
    std::vector<ItemModel> i;
    std::vector<CardPackModel> cp;
    std::vector<LevelCapModel> lc;
    std::shared_ptr<AiDataModel> aiData;
    std::shared_ptr<CharaParamsModel> cParams;
    std::vector<StadiumModel> s;
    std::vector<TeamMasterModel> tm;
    std::vector<RegionMasterModel> r;
    std::vector<GroupMasterModel> g;
    std::vector<TitleMasterModel> titleMaster;

    /// The part of the answer that the global data keeps, for `GlobalDataManager::ApplyUserDownload`.
    UserDownload ToUserDownload() const;

    // A field added above has to be named in this list as well, or reflection does not know of it.
    REFLECT_RECORD(UserResponse, Network::Response, user, userItems, userIdHash, managerList, coachers, quickRoom, c,
                   cc, b, bp, le, cl, ce, t, i, cp, lc, aiData, cParams, s, tm, r, g, titleMaster)
};

struct UserRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/my"};
    using Reply = UserResponse;

    // Goes out as 1 unless the caller sets another value.
    uint8_t m = 1;

    REFLECT_RECORD(UserRequest, Network::Api, m)
};

}  // namespace Korvex
