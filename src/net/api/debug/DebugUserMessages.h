/*
 * Describes the debug calls as plain records, one request and one response for each endpoint. A
 * request holds its path in EntryPoint, the type of its answer in Reply and its arguments as
 * fields; the response holds what comes back, in most cases the changed user. The fields are named
 * again in the record's REFLECT_RECORD list, so adding or renaming one means editing both places.
 * EntryPoint and Reply belong to the type and stay out of that list.
 */
#pragma once

#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Development endpoints that change the user. No screen sends them.
namespace Korvex {

struct ChangeNameResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ChangeNameResponse, Network::Response, user)
};

// The one request here whose path lies under /ajax/user; the others go to /ajax/debug.
struct ChangeNameRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/change-name"};
    using Reply = ChangeNameResponse;

    std::string name;

    REFLECT_RECORD(ChangeNameRequest, Network::Api, name)
};

struct ChangeTeamResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ChangeTeamResponse, Network::Response, user)
};

struct ChangeTeamRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/change-team"};
    using Reply = ChangeTeamResponse;

    int teamId = 0;

    REFLECT_RECORD(ChangeTeamRequest, Network::Api, teamId)
};

// The user pointer starts null, as in the other responses here that carry one, so test it before
// reading the new level.
struct ChangeUserLevelResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ChangeUserLevelResponse, Network::Response, user)
};

struct ChangeUserLevelRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/change-user-level"};
    using Reply = ChangeUserLevelResponse;

    int userLevel = 0;

    REFLECT_RECORD(ChangeUserLevelRequest, Network::Api, userLevel)
};

struct ChangeUserResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::string p;
    std::string h;

    REFLECT_RECORD(ChangeUserResponse, Network::Response, user, p, h)
};

// Names the other user by a string id, while the item and tutorial requests use integer ids. An id
// left unset goes out as an empty string, not as zero.
struct ChangeUserRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/change-user"};
    using Reply = ChangeUserResponse;

    std::string userId;

    REFLECT_RECORD(ChangeUserRequest, Network::Api, userId)
};

struct GetExperienceResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(GetExperienceResponse, Network::Response, user)
};

// Despite its name this carries a number to the server instead of reading one: experience is an
// input, and the outcome comes back in the response's user. The coin, gold and money requests have
// the same shape.
struct GetExperienceRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-experience"};
    using Reply = GetExperienceResponse;

    int experience = 0;

    REFLECT_RECORD(GetExperienceRequest, Network::Api, experience)
};

// Declares no field of its own, so code that needs the user after this call cannot take it from
// here as it can from GetExperienceResponse.
struct GetItemResponse : Network::Response {
    REFLECT_RECORD(GetItemResponse, Network::Response)
};

struct GetItemRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-item"};
    using Reply = GetItemResponse;

    int itemId = 0;

    REFLECT_RECORD(GetItemRequest, Network::Api, itemId)
};

// Has no user field either; the point value travels only in the request.
struct GetScoutPointResponse : Network::Response {
    REFLECT_RECORD(GetScoutPointResponse, Network::Response)
};

struct GetScoutPointRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-scout-point"};
    using Reply = GetScoutPointResponse;

    int scoutPoint = 0;

    REFLECT_RECORD(GetScoutPointRequest, Network::Api, scoutPoint)
};

struct UpdateFanCountResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UpdateFanCountResponse, Network::Response, user)
};

struct UpdateFanCountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/update-fancount"};
    using Reply = UpdateFanCountResponse;

    // Text, unlike the other amounts in these requests, so a caller that holds a number has to
    // format it first, for example 1500 as "1500".
    std::string fanCount;

    REFLECT_RECORD(UpdateFanCountRequest, Network::Api, fanCount)
};

struct DeletePresentResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(DeletePresentResponse, Network::Response, user)
};

// Takes no argument, so the caller cannot pick out a single present.
struct DeletePresentRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/delete-present"};
    using Reply = DeletePresentResponse;

    REFLECT_RECORD(DeletePresentRequest, Network::Api)
};

// Unlike DeletePresentResponse, this brings no user back.
struct DeleteLoginBonusResponse : Network::Response {
    REFLECT_RECORD(DeleteLoginBonusResponse, Network::Response)
};

struct DeleteLoginBonusRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/delete-login-bonus"};
    using Reply = DeleteLoginBonusResponse;

    REFLECT_RECORD(DeleteLoginBonusRequest, Network::Api)
};

struct GetCoinResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(GetCoinResponse, Network::Response, user)
};

struct GetCoinRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-coin"};
    using Reply = GetCoinResponse;

    int coin = 0;

    REFLECT_RECORD(GetCoinRequest, Network::Api, coin)
};

struct GetGoldResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::string abc;

    REFLECT_RECORD(GetGoldResponse, Network::Response, user, abc)
};

struct GetGoldRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-gold"};
    using Reply = GetGoldResponse;

    int gold = 0;

    REFLECT_RECORD(GetGoldRequest, Network::Api, gold)
};

struct GetMoneyResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(GetMoneyResponse, Network::Response, user)
};

struct GetMoneyRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/get-money"};
    using Reply = GetMoneyResponse;

    // 64 bits wide, where coin and gold are int. An amount such as 3000000000 fits here but is
    // beyond a 32-bit int, whose largest value is 2147483647, so do not pass it through an int on
    // the way.
    int64_t money = 0;

    REFLECT_RECORD(GetMoneyRequest, Network::Api, money)
};

// Returns tutorial records in place of a user. Despite its plural name userTutorials is a single
// object that may be null, while nextTutorials is a list that may be empty, so the two need
// different checks.
struct DebugUpdateTutorialResponse : Network::Response {
    std::shared_ptr<UserTutorialModel> userTutorials;
    std::vector<TutorialModel> nextTutorials;

    REFLECT_RECORD(DebugUpdateTutorialResponse, Network::Response, userTutorials, nextTutorials)
};

struct DebugUpdateTutorialRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/update-tutorial"};
    using Reply = DebugUpdateTutorialResponse;

    // Holds 0 to 255; a larger value wraps when converted, so 256 would be sent as 0. The id
    // beside it has 32 bits.
    uint8_t tutorialType = 0;
    uint32_t tutorialId = 0;

    REFLECT_RECORD(DebugUpdateTutorialRequest, Network::Api, tutorialType, tutorialId)
};

}  // namespace Korvex
