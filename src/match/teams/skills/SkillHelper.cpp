/*
 * Holds the skill steps that batter and pitcher share. The static Run starts both sides' helpers,
 * and each of them calls back into EvaluateSkills and, if its flag holds, into the other Run. That
 * flag is a gate for the whole card: once it is open, the bonuses of all the card's skills are
 * added, not just those whose condition held.
 */
#include "src/match/teams/skills/SkillHelper.h"

#include <algorithm>

#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"

namespace Korvex {

void SkillHelper::Run(PitcherControllerSkelton& pitcher, BatterControllerSkelton& batter) {
    BatterSkillHelper::I()->Run(pitcher, batter, true);
    PitcherSkillHelper::I()->Run(pitcher, batter, true);
}

bool SkillHelper::EvaluateSkills(
    GameCharacterController& character,
    const std::function<std::optional<bool>(UserCharaSkillModel::SkillCategory)>& condition) {
    bool fired = false;
    const std::shared_ptr<PlayerInfo>& player = character.MyData();
    if (!player || !player->Data()) return fired;
    for (const UserCharaSkillModel& skill : player->Data()->s) {
        const UserCharaSkillModel::SkillCategory category = skill.skillCategory();
        // For answers of true, none and false in card order, the flag goes true, true, false: the
        // balloon shows for the first two skills and the result is false, so no bonuses follow.
        if (const std::optional<bool> fires = condition(category)) fired = *fires;
        if (!fired) continue;
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlaySkill(Ref<GameCharacterController>(&character), category);
    }
    return fired;
}

int SkillHelper::Run(PlayerInfo& playerInfo, std::deque<int>& refActiveSkillIds) {
    refActiveSkillIds.clear();
    int sum = 0;
    if (!playerInfo.Data()) return sum;
    for (const UserCharaSkillModel& skill : playerInfo.Data()->s) {
        const int id = static_cast<int>(skill.id);
        // A repeated id is listed once, in card order, but each copy of the skill still adds its
        // bonus below.
        if (std::ranges::find(refActiveSkillIds, id) == refActiveSkillIds.end()) refActiveSkillIds.push_back(id);
        // Guards front(), which is undefined on an empty container. The id is already listed, so
        // such a skill still counts as active.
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
            sum += value;
        }
    }
    return sum;
}

}  // namespace Korvex
