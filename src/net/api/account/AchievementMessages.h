#pragma once

#include "engine/base/DateTime.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Achievements and their mirror in the platform's game service.
namespace Korvex {

struct AchievementModel {
    int id = 0;
    std::string key;  ///< its id in the game service

    REFLECT_RECORD(AchievementModel, void, id, key)
};

struct UserAchievementModel {
    NESTED_ENUM(Status, int, Progress = 1, Cleard = 2, Accept = 3)

    int achievementId = 0;
    std::string key;
    std::string name;
    std::string description;
    std::string shortDescription;
    Status status{};
    int currentValue = 0;
    int64_t targetValue = 0;
    std::vector<UserIncentiveModel> incentives;
    std::shared_ptr<UserIncentiveModel> trophy;
    Engine::DateTime clearedAt;

    REFLECT_RECORD(UserAchievementModel, void, achievementId, key, name, description, shortDescription, status,
                   currentValue, targetValue, incentives, trophy, clearedAt)
};

struct AchievementNativeListResponse : Network::Response {
    std::vector<AchievementModel> achievements;

    REFLECT_RECORD(AchievementNativeListResponse, Network::Response, achievements)
};

struct AchievementNativeListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/achievement/native-list"};
    using Reply = AchievementNativeListResponse;

    REFLECT_RECORD(AchievementNativeListRequest, Network::Api)
};

struct AchievementMasterResponse : Network::Response {
    std::vector<UserAchievementModel> userAchievements;

    REFLECT_RECORD(AchievementMasterResponse, Network::Response, userAchievements)
};

struct AchievementMasterRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/achievement/master"};
    using Reply = AchievementMasterResponse;

    REFLECT_RECORD(AchievementMasterRequest, Network::Api)
};

struct AchievementDetailResponse : Network::Response {
    std::vector<UserAchievementModel> userAchievements;

    REFLECT_RECORD(AchievementDetailResponse, Network::Response, userAchievements)
};

struct AchievementDetailRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/achievement/detail"};
    using Reply = AchievementDetailResponse;

    uint32_t achievementId = 0;

    REFLECT_RECORD(AchievementDetailRequest, Network::Api, achievementId)
};

struct AchievementAcceptIncentiveResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::vector<UserAchievementModel> newUserAchievements;

    REFLECT_RECORD(AchievementAcceptIncentiveResponse, Network::Response, user, newUserAchievements)
};

struct AchievementAcceptIncentiveRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/achievement/accept-incentive"};
    using Reply = AchievementAcceptIncentiveResponse;

    uint32_t achievementId = 0;

    REFLECT_RECORD(AchievementAcceptIncentiveRequest, Network::Api, achievementId)
};

}  // namespace Korvex
