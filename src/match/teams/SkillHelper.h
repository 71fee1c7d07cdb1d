#pragma once

#include <deque>

#include "src/core/base/Singleton.h"

namespace Korvex {

class PlayerInfo;

/// Applies the skills of player cards to their match parameters.
class SkillHelper final : public Singleton<SkillHelper> {
public:
    /// Adds every skill's first enhance value to each parameter that the skill names (meet, power, top speed,
    /// control) and returns the sum of what was added. `refActiveSkillIds` is refilled with the skills' ids. A skill
    /// without enhance values adds nothing.
    int Run(PlayerInfo& playerInfo, std::deque<int>& refActiveSkillIds);
};

}  // namespace Korvex
