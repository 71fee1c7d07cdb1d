#pragma once

#include "engine/base/DateTime.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The present box and the rewards that wait on the home screen.
namespace Korvex {

struct UserPresentModel {
    uint64_t id = 0;
    std::string name;
    std::string comment;
    PresentType type{};
    std::string params;
    std::string timeInfo;
    std::string expire;
    CardPtr chara;
    bool bulkAcceptFlag = false;  ///< may be taken by accept-all

    REFLECT_RECORD(UserPresentModel, void, id, name, comment, type, params, timeInfo, expire, chara, bulkAcceptFlag)
};

struct LoginBonusModel {
    int id = 0;
    Engine::DateTime startAt;
    Engine::DateTime endAt;

    REFLECT_RECORD(LoginBonusModel, void, id, startAt, endAt)
};

struct UserLoginBonusModel {
    int userId = 0;
    int loginBonusId = 0;
    int lastNumber = 0;  ///< the last step received
    Engine::DateTime lastAcceptedAt;

    REFLECT_RECORD(UserLoginBonusModel, void, userId, loginBonusId, lastNumber, lastAcceptedAt)
};

struct LoginBonusItemDetailModel {
    PresentType type{};
    std::string params;
    CardPtr chara;

    REFLECT_RECORD(LoginBonusItemDetailModel, void, type, params, chara)
};

struct LoginBonusItemModel {
    int loginBonusId = 0;
    int presentOrder = 0;
    std::string itemText;
    std::string message;
    std::vector<LoginBonusItemDetailModel> items;

    REFLECT_RECORD(LoginBonusItemModel, void, loginBonusId, presentOrder, itemText, message, items)
};

struct PresentListResponse : Network::Response {
    std::vector<UserPresentModel> userPresents;
    uint32_t userPresentNum = 0;
    uint32_t pageNumMax = 0;

    REFLECT_RECORD(PresentListResponse, Network::Response, userPresents, userPresentNum, pageNumMax)
};

struct PresentListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/present-list"};
    using Reply = PresentListResponse;

    uint32_t page = 0;  ///< from 0; ten presents a page

    REFLECT_RECORD(PresentListRequest, Network::Api, page)
};

struct AcceptPresentResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    CardList userCharaDatas;
    std::vector<UserItemModel> userItems;
    uint32_t userPresentNum = 0;
    std::vector<uint64_t> acceptedIds;
    int sp = 0;  ///< points gained with the packs
    std::vector<UserCardPackModel> userCardPacks;
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::vector<UserCardPackModel> addCardPacks;
    std::vector<CardPackModel> cardPacks;
    std::vector<DrawCharaGachaModel> charaPackResults;

    REFLECT_RECORD(AcceptPresentResponse, Network::Response, user, userCharaDatas, userItems, userPresentNum,
                   acceptedIds, sp, userCardPacks, userPackOpeners, addCardPacks, cardPacks, charaPackResults)
};

struct AcceptPresentRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/accept-present"};
    using Reply = AcceptPresentResponse;

    std::vector<uint64_t> ids;
    bool bulkAcceptFlag = false;

    REFLECT_RECORD(AcceptPresentRequest, Network::Api, ids, bulkAcceptFlag)
};

struct RewardResponse : Network::Response {
    std::shared_ptr<LoginBonusModel> loginBonus;
    std::shared_ptr<UserLoginBonusModel> userLoginBonus;
    std::shared_ptr<LoginBonusItemModel> loginBonusItem;
    std::optional<int> presentNum;  ///< absent when unchanged
    std::vector<UserChallengeDataModel> autoDistributedUserChallenges;
    std::shared_ptr<UserBadgeModel> badge;
    int achieveWeeklyRankingIncentiveCount = 0;

    REFLECT_RECORD(RewardResponse, Network::Response, loginBonus, userLoginBonus, loginBonusItem, presentNum,
                   autoDistributedUserChallenges, badge, achieveWeeklyRankingIncentiveCount)
};

struct RewardRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/reward"};
    using Reply = RewardResponse;

    REFLECT_RECORD(RewardRequest, Network::Api)
};

}  // namespace Korvex
