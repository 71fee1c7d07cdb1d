/*
 * Describes the calls that list challenges, start or cancel one and accept its reward. The two
 * listing calls return challenge records, and the other three act on a single challenge that the
 * request names by userChallengeId. Their responses bring back the user, so a caller can refresh
 * its copy without a further call.
 */
#pragma once

#include "src/data/records/AccountRecords.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Challenges and their rewards.
namespace Korvex {

// The count is a field of its own, so read it instead of taking the size of clearedUserChallenges;
// nothing here ties the two together.
struct ChallengeMasterResponse : Network::Response {
    std::vector<UserChallengeDataModel> dailyUserChallenges;
    std::vector<UserChallengeDataModel> clearedUserChallenges;
    uint32_t totalClearedChallengeCount = 0;

    REFLECT_RECORD(ChallengeMasterResponse, Network::Response, dailyUserChallenges, clearedUserChallenges,
                   totalClearedChallengeCount)
};

struct ChallengeMasterRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/challenge/master"};
    using Reply = ChallengeMasterResponse;

    REFLECT_RECORD(ChallengeMasterRequest, Network::Api)
};

struct ChallengeListResponse : Network::Response {
    std::vector<UserClearChallengeModel> userClearChallenges;

    REFLECT_RECORD(ChallengeListResponse, Network::Response, userClearChallenges)
};

struct ChallengeListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/challenge/list"};
    using Reply = ChallengeListResponse;

    // Value-initialised, so a request with no category set asks for the enum's zero value, not for
    // all categories.
    ChallengeModel::Category category{};

    REFLECT_RECORD(ChallengeListRequest, Network::Api, category)
};

struct ChallengeStartResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::vector<UserItemModel> userItems;
    std::vector<UserIncentiveModel> incentives;

    REFLECT_RECORD(ChallengeStartResponse, Network::Response, user, userItems, incentives)
};

struct ChallengeStartRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/challenge/start"};
    using Reply = ChallengeStartResponse;

    // The id of the user's own challenge entry, as in the cancel and accept requests. Zero is only
    // the unset default.
    uint64_t userChallengeId = 0;

    REFLECT_RECORD(ChallengeStartRequest, Network::Api, userChallengeId)
};

// Besides the user, this carries the challenge that takes the cancelled one's place. That pointer
// starts null, so test it before adding it to a list.
struct ChallengeCancelResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    // Stays 0 until the reply fills it, so treat 0 as unset.
    int64_t recancelAt = 0;
    std::shared_ptr<UserChallengeDataModel> newUserChallenge;

    REFLECT_RECORD(ChallengeCancelResponse, Network::Response, user, recancelAt, newUserChallenge)
};

struct ChallengeCancelRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/challenge/cancel"};
    using Reply = ChallengeCancelResponse;

    uint64_t userChallengeId = 0;

    REFLECT_RECORD(ChallengeCancelRequest, Network::Api, userChallengeId)
};

struct ChallengeAcceptIncentiveResponse : Network::Response {
    // Declared ahead of the fields because grantType below uses it.
    NESTED_ENUM(GrantType, int, Normal, Present)

    std::shared_ptr<UserModel> user;
    // A list in spite of its singular name: accepting one reward can change several challenges, or
    // none, so loop over it.
    std::vector<UserChallengeDataModel> updatedUserChallenge;
    GrantType grantType{};

    REFLECT_RECORD(ChallengeAcceptIncentiveResponse, Network::Response, user, updatedUserChallenge, grantType)
};

struct ChallengeAcceptIncentiveRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/challenge/accept-incentive"};
    using Reply = ChallengeAcceptIncentiveResponse;

    uint64_t userChallengeId = 0;

    REFLECT_RECORD(ChallengeAcceptIncentiveRequest, Network::Api, userChallengeId)
};

}  // namespace Korvex
