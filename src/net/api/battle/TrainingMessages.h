/*
 * Declares the three exchanges of a practice match: list the opponents, start against one, then
 * report the end. The start and end requests both carry toUserId, difficulty and isFriend, so the
 * caller has to keep these from the start until the result is sent.
 */
#pragma once

#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// A practice match against another user's team.
namespace Korvex {

struct TrainingListResponse : Network::Response {
    std::shared_ptr<UserModel> friendUser;
    // The users, their status, soul and difficulty come as separate lists. The record does not tie
    // their lengths together, so check an index against each list that it is used on.
    std::vector<std::shared_ptr<UserModel>> trainingUsers;
    std::vector<UserPvpStatusModel> trainingUsersPvpStatus;
    std::vector<int> trainingUsersSoul;
    std::vector<int> trainingDifficulty;
    std::vector<std::string> incentives;

    REFLECT_RECORD(TrainingListResponse, Network::Response, friendUser, trainingUsers, trainingUsersPvpStatus,
                   trainingUsersSoul, trainingDifficulty, incentives)
};

struct TrainingListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/training/list"};
    using Reply = TrainingListResponse;

    REFLECT_RECORD(TrainingListRequest, Network::Api)
};

// The deck, combo and target user fields match the first five of BattleMatchingDigestResponse, but
// there is no room, seed or home side here.
struct TrainingStartResponse : Network::Response {
    CardList myDeck;
    CardList targetDeck;
    std::vector<ApplyCharaComboModel> myCharaComboList;
    std::vector<ApplyCharaComboModel> targetCharaComboList;
    std::shared_ptr<TargetUserModel> targetUser;

    REFLECT_RECORD(TrainingStartResponse, Network::Response, myDeck, targetDeck, myCharaComboList, targetCharaComboList,
                   targetUser)
};

struct TrainingStartRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/training/start"};
    using Reply = TrainingStartResponse;

    // Ids are 32 bits wide in the training requests, while starterId in the matching requests has
    // 64.
    uint32_t toUserId = 0;
    int difficulty = 0;
    int isFriend = 0;

    REFLECT_RECORD(TrainingStartRequest, Network::Api, toUserId, difficulty, isFriend)
};

struct TrainingEndResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(TrainingEndResponse, Network::Response, user)
};

struct TrainingEndRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/training/end"};
    using Reply = TrainingEndResponse;

    uint32_t toUserId = 0;
    int difficulty = 0;
    int isFriend = 0;
    // The default equals a draw, so a caller that forgets to set it reports one; a lost match has
    // to send -1, not 0.
    int win = 0;  ///< 1 won, -1 lost, 0 drawn

    REFLECT_RECORD(TrainingEndRequest, Network::Api, toUserId, difficulty, isFriend, win)
};

}  // namespace Korvex
