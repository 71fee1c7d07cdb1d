#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "src/core/base/Singleton.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

class BatterControllerSkelton;
class PitcherControllerSkelton;
class GameCharacterController;
class PlayerInfo;

/// Applies the skills of player cards to their match parameters.
class SkillHelper final : public Singleton<SkillHelper> {
public:
    /// The evaluation before a pitch: the batter's skills, then the pitcher's.
    static void Run(PitcherControllerSkelton& pitcher, BatterControllerSkelton& batter);
    /// One side's skills in the card's order. `condition` tells whether a category of the side fires, or nothing for
    /// a category that is not the side's, which leaves the flag as it stands. The skill balloon shows for each skill
    /// after which the flag holds. The flag as the last skill left it is returned.
    static bool EvaluateSkills(GameCharacterController& character,
                               const std::function<std::optional<bool>(UserCharaSkillModel::SkillCategory)>& condition);
    /// Adds every skill's first enhance value to each parameter that the skill names (meet, power, top speed,
    /// control) and returns the sum of what was added. `refActiveSkillIds` is refilled with the skills' ids. A skill
    /// without enhance values adds nothing.
    int Run(PlayerInfo& playerInfo, std::deque<int>& refActiveSkillIds);
};

}  // namespace Korvex
