#pragma once

#include <functional>

#include "src/core/base/Singleton.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class PlayerInfo;

/// Rates a side of the match in one ability, over its starting and bench members.
class TeamAbilityHelper final : public Singleton<TeamAbilityHelper> {
public:
    NESTED_ENUM(Type, int, Batting, Running, Fielding, Pitching, BreakingBall, Defense, Throwing)

    /// The average scaled to 0..1; 0 for the kinds without an average.
    float GetNormalizedAbilityValue(HomeAway homeAway, Type type) const;
    /// The team average per player; 0 for the kinds without one.
    int GetAverageAbilityValue(HomeAway homeAway, Type type) const;
    /// The team total of running, defense or throwing; 0 for the other kinds.
    int GetAmountAbilityValue(HomeAway homeAway, Type type) const;

    int GetBattingAbililtyValue(HomeAway homeAway) const;
    int GetRunningAbililtyValue(HomeAway homeAway) const;
    int GetFieldingAbililtyValue(HomeAway homeAway) const;
    int GetPitchingAbililtyValue(HomeAway homeAway) const;
    int GetBreakingBallAbililtyValue(HomeAway homeAway) const;
    int GetRunningAmountAbililtyValue(HomeAway homeAway) const;
    int GetDefenseAmountAbililtyValue(HomeAway homeAway) const;
    int GetThrowingAmountAbililtyValue(HomeAway homeAway) const;

private:
    using PlayerValue = std::function<int(const PlayerInfo&)>;
    static int Average(HomeAway homeAway, const PlayerValue& value);
    static int Total(HomeAway homeAway, const PlayerValue& value);
};

}  // namespace Korvex
