/*
 * Declares development calls that reset matching, set league data, switch battle validation and
 * change the wait between games. Most requests have no fields, so the path alone tells the server
 * what to do. Most answers are empty too and report nothing beyond what Network::Response holds;
 * two bring the user back. Each request names its answer in Reply, so the answer is declared
 * first.
 */
#pragma once

#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Development endpoints for matches and leagues. No screen sends them.
namespace Korvex {

// Holds its own path, as the only answer in this header to do so; the other paths are on the
// requests.
struct ClearRoomResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/clear-room"};

    REFLECT_RECORD(ClearRoomResponse, Network::Response)
};

struct ResetMatchingUserResponse : Network::Response {
    // With no field names after the base, the record adds nothing of its own. The type still has
    // to exist, because the request names it as Reply.
    REFLECT_RECORD(ResetMatchingUserResponse, Network::Response)
};

struct ResetMatchingUserRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/reset-matching-user"};
    using Reply = ResetMatchingUserResponse;

    REFLECT_RECORD(ResetMatchingUserRequest, Network::Api)
};

struct ChangeLeagueRecordResponse : Network::Response {
    REFLECT_RECORD(ChangeLeagueRecordResponse, Network::Response)
};

struct ChangeLeagueRecordRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/change-league-record"};
    using Reply = ChangeLeagueRecordResponse;

    // Both fields are text, count included, so the caller has to turn a number into a string
    // before setting it.
    std::string regions;
    std::string count;

    REFLECT_RECORD(ChangeLeagueRecordRequest, Network::Api, regions, count)
};

// Brings the user, unlike the league record answer above, so a stored user can be refreshed from
// it. Test the pointer first.
struct UpdatePvpLeagueResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(UpdatePvpLeagueResponse, Network::Response, user)
};

struct UpdatePvpLeagueRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/update-pvp-league"};
    using Reply = UpdatePvpLeagueResponse;

    // Rank and class travel as two separate strings, and nothing in this type checks that they fit
    // together.
    std::string leagueRank;
    std::string leagueClass;

    REFLECT_RECORD(UpdatePvpLeagueRequest, Network::Api, leagueRank, leagueClass)
};

struct StrongestTownResponse : Network::Response {
    REFLECT_RECORD(StrongestTownResponse, Network::Response)
};

struct StrongestTownRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/strongest-town"};
    using Reply = StrongestTownResponse;

    REFLECT_RECORD(StrongestTownRequest, Network::Api)
};

// Tells nothing of the resulting state, so a caller that shows the switch has to remember which of
// the two calls last succeeded.
struct EnableBattleValidateSkipResponse : Network::Response {
    REFLECT_RECORD(EnableBattleValidateSkipResponse, Network::Response)
};

struct EnableBattleValidateSkipRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/enable-battle-validate-skip"};
    using Reply = EnableBattleValidateSkipResponse;

    REFLECT_RECORD(EnableBattleValidateSkipRequest, Network::Api)
};

struct DisableBattleValidateSkipResponse : Network::Response {
    REFLECT_RECORD(DisableBattleValidateSkipResponse, Network::Response)
};

// Differs from the enabling request only in path and Reply. There is no flag to set, so choosing
// the type is choosing the direction.
struct DisableBattleValidateSkipRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/disable-battle-validate-skip"};
    using Reply = DisableBattleValidateSkipResponse;

    REFLECT_RECORD(DisableBattleValidateSkipRequest, Network::Api)
};

struct AddGameIntervalResponse : Network::Response {
    REFLECT_RECORD(AddGameIntervalResponse, Network::Response)
};

// Sends no length of time: the caller cannot choose how much is added.
struct AddGameIntervalRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/add-game-interval"};
    using Reply = AddGameIntervalResponse;

    REFLECT_RECORD(AddGameIntervalRequest, Network::Api)
};

struct ResetGameIntervalResponse : Network::Response {
    REFLECT_RECORD(ResetGameIntervalResponse, Network::Response)
};

struct ResetGameIntervalRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/reset-game-interval"};
    using Reply = ResetGameIntervalResponse;

    REFLECT_RECORD(ResetGameIntervalRequest, Network::Api)
};

// Brings the user where ResetGameIntervalResponse is empty, so a caller should refresh its stored
// user after this reset.
struct ResetGameIntervalGoldResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(ResetGameIntervalGoldResponse, Network::Response, user)
};

struct ResetGameIntervalGoldRequest : Network::Api {
    // The path says "with-gold" in full while the type name is shorter; search for both when
    // tracing the call.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/debug/reset-game-interval-with-gold"};
    using Reply = ResetGameIntervalGoldResponse;

    REFLECT_RECORD(ResetGameIntervalGoldRequest, Network::Api)
};

}  // namespace Korvex
