#pragma once

#include <cstdint>

namespace Korvex {

struct UserModel;

/// What the result screen compares with the user after the quest: money, level and experience.
struct QuestResultUserInfo {
    QuestResultUserInfo() = default;
    explicit QuestResultUserInfo(const UserModel& user);

    int64_t money = 0;
    uint32_t level = 0;
    uint32_t experience = 0;
    float experienceRate = 0;
    uint32_t nextLevelRequiredExperience = 0;
};

}  // namespace Korvex
