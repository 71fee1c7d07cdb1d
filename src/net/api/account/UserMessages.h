/*
 * Defines pairs of a request and a response, where the request holds the endpoint path, the type
 * of its answer as Reply, and the values to send. Most of the answers bring back a UserModel, so
 * the caller can replace the user he holds instead of patching the changed value into it. The
 * pairs share no state and fix no order among themselves. Their fields have neutral defaults,
 * zero, empty or null, which the caller overwrites before sending.
 */
#pragma once

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Changing the user's profile and account switches.
namespace Korvex {

struct UserNameChangeResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserNameChangeResponse, Network::Response, user)
};

// The new name is the one value this request adds. The record does not check it for length or
// emptiness, so an empty string is sent as it is.
struct UserNameChangeRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/change-name"};
    using Reply = UserNameChangeResponse;

    std::string name;

    REFLECT_RECORD(UserNameChangeRequest, Network::Api, name)
};

struct UserTeamNameChangeResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserTeamNameChangeResponse, Network::Response, user)
};

struct UserTeamNameChangeRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/change-team-name"};
    using Reply = UserTeamNameChangeResponse;

    std::string teamName;

    REFLECT_RECORD(UserTeamNameChangeRequest, Network::Api, teamName)
};

struct UserCommentChangeResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserCommentChangeResponse, Network::Response, user)
};

struct UserCommentChangeRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/change-comment"};
    using Reply = UserCommentChangeResponse;

    std::string comment;

    REFLECT_RECORD(UserCommentChangeRequest, Network::Api, comment)
};

// Besides the user, a change of team brings a manager card, so a caller that keeps both has to
// take both from the same answer.
struct UserTeamChangeResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    CardPtr manager;

    REFLECT_RECORD(UserTeamChangeResponse, Network::Response, user, manager)
};

struct UserTeamChangeRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/change-team"};
    using Reply = UserTeamChangeResponse;

    // The braces give the enum its zero value, so the caller has to set the team before sending.
    Baseball::Team teamId{};

    REFLECT_RECORD(UserTeamChangeRequest, Network::Api, teamId)
};

// The one answer here that is purely a list: a condition record per entry and no user, since
// asking for the list changes nothing in the profile held by the client.
struct UserSelectTeamListResponse : Network::Response {
    std::vector<TeamConditionModel> teamConditions;

    REFLECT_RECORD(UserSelectTeamListResponse, Network::Response, teamConditions)
};

// Has no fields of its own; the endpoint says all there is to ask.
struct UserSelectTeamListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/select-team-list"};
    using Reply = UserSelectTeamListResponse;

    REFLECT_RECORD(UserSelectTeamListRequest, Network::Api)
};

struct UserBirthdayResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserBirthdayResponse, Network::Response, user)
};

struct UserBirthdayRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/birthday"};
    using Reply = UserBirthdayResponse;

    // The date travels as three plain numbers. The defaults 0, 0, 0 form no calendar date, so all
    // three have to be filled; 5 April 1990 is year 1990, month 4, day 5.
    int year = 0;
    int month = 0;
    int day = 0;

    REFLECT_RECORD(UserBirthdayRequest, Network::Api, year, month, day)
};

struct UserSetPasswordResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserSetPasswordResponse, Network::Response, user)
};

// Sends the password and its confirmation as two separate fields, while the reset request below
// has a single password field. The two requests are therefore not interchangeable, although both
// answer with a user.
struct UserSetPasswordRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/set-password"};
    using Reply = UserSetPasswordResponse;

    std::string password;
    std::string confirmPassword;

    REFLECT_RECORD(UserSetPasswordRequest, Network::Api, password, confirmPassword)
};

struct UserResetPasswordResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserResetPasswordResponse, Network::Response, user)
};

struct UserResetPasswordRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/reset-password"};
    using Reply = UserResetPasswordResponse;

    std::string password;

    REFLECT_RECORD(UserResetPasswordRequest, Network::Api, password)
};

struct UserSetStopperResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserSetStopperResponse, Network::Response, user)
};

// Setting and resetting are two endpoints rather than one request with a flag, so the choice of
// request type is the whole message and there is no value to fill in.
struct UserSetStopperRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/set-stopper"};
    using Reply = UserSetStopperResponse;

    REFLECT_RECORD(UserSetStopperRequest, Network::Api)
};

struct UserResetStopperResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UserResetStopperResponse, Network::Response, user)
};

struct UserResetStopperRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/reset-stopper"};
    using Reply = UserResetStopperResponse;

    REFLECT_RECORD(UserResetStopperRequest, Network::Api)
};

// Brings three numbers and no UserModel, unlike most answers here. A caller that keeps a user has
// to copy the numbers into it himself.
struct UserAddPackMaxNumResponse : Network::Response {
    int packMaxNum = 0;
    int goldForAdd = 0;
    int gold = 0;

    REFLECT_RECORD(UserAddPackMaxNumResponse, Network::Response, packMaxNum, goldForAdd, gold)
};

struct UserAddPackMaxNumRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/add-pack-max-num"};
    using Reply = UserAddPackMaxNumResponse;

    // The caller sends the gold and the pack limit he holds at present, not the values he wants.
    // Both default to 0, so leaving them out reports a client with no gold and no room.
    int nowGold = 0;
    int nowPackMaxNum = 0;

    REFLECT_RECORD(UserAddPackMaxNumRequest, Network::Api, nowGold, nowPackMaxNum)
};

// Returns the deck and the user together, so both can be replaced from one answer and stay in step
// with each other.
struct UseRefreshIntervalItemResponse : Network::Response {
    CardList myDeck;
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UseRefreshIntervalItemResponse, Network::Response, myDeck, user)
};

struct UseRefreshIntervalItemRequest : Network::Api {
    // The path lies under /ajax/item, although the message is declared among the user calls.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/item/use-refresh-interval-item"};
    using Reply = UseRefreshIntervalItemResponse;

    // An empty optional means that no deck is named, which is different from naming deck 0. Test
    // it with has_value rather than against zero.
    std::optional<uint16_t> deck;
    int nowGold = 0;

    REFLECT_RECORD(UseRefreshIntervalItemRequest, Network::Api, deck, nowGold)
};

// Adds nothing to the base response, so the caller learns no more than whether the call succeeded,
// for example through HasError.
struct UserFriendMatchAliveResponse : Network::Response {
    REFLECT_RECORD(UserFriendMatchAliveResponse, Network::Response)
};

struct UserFriendMatchAliveRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/alive"};
    using Reply = UserFriendMatchAliveResponse;

    REFLECT_RECORD(UserFriendMatchAliveRequest, Network::Api)
};

}  // namespace Korvex
