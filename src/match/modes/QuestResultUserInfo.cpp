/*
 * Copies the user's progress by value, so the figures stay put when the user later changes; the
 * remaining experience is the required amount minus the gained one.
 */
#include "src/match/modes/QuestResultUserInfo.h"

#include "src/data/records/UserRecords.h"

namespace Korvex {

QuestResultUserInfo::QuestResultUserInfo(const UserModel& user)
    : money(user.money),
      level(user.level),
      experience(static_cast<uint32_t>(user.experience)),
      experienceRate(user.experienceRate()),
      nextLevelRequiredExperience(static_cast<uint32_t>(user.levelRequiredExperience - user.levelExperience)) {}

}  // namespace Korvex
