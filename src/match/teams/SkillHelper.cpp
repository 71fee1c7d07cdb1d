/*
 * Raises a player's match parameters by his card's skill values in one pass and collects the skill
 * ids on the way. The values go on top of the current ones, so a second run for the same player
 * adds them again.
 */
#include "src/match/teams/SkillHelper.h"

#include <algorithm>

#include "src/data/records/CardRecords.h"
#include "src/match/teams/PlayerInfo.h"

namespace Korvex {

int SkillHelper::Run(PlayerInfo& playerInfo, std::deque<int>& refActiveSkillIds) {
    // Cleared before the data check, so that a player without data leaves no ids from an earlier
    // run.
    refActiveSkillIds.clear();
    int sum = 0;
    if (!playerInfo.Data()) return sum;
    for (const UserCharaSkillModel& skill : playerInfo.Data()->s) {
        const int id = static_cast<int>(skill.id);
        // A skill that appears twice is listed once, but its values are still added both times.
        if (std::ranges::find(refActiveSkillIds, id) == refActiveSkillIds.end()) refActiveSkillIds.push_back(id);
        if (skill.enhanceValues.empty()) continue;
        // Every parameter that the skill names gets its first value.
        const int value = skill.enhanceValues.front();
        for (const HexMap::HexType type : skill.EnhanceTypes()) {
            switch (type) {
                case HexMap::HexType::P_MEET: playerInfo.SetMeet(playerInfo.Meet() + value); break;
                case HexMap::HexType::P_POWER: playerInfo.SetPower(playerInfo.Power() + value); break;
                case HexMap::HexType::T_MAX_SPEED: playerInfo.SetSpeed(playerInfo.Speed() + value); break;
                case HexMap::HexType::T_CONTROL: playerInfo.SetControl(playerInfo.Control() + value); break;
                default: break;
            }
            // A value of 5 for meet and power raises each by 5 and gives a sum of 10; a type that
            // lands in the default case is counted here too.
            sum += value;
        }
    }
    return sum;
}

}  // namespace Korvex
