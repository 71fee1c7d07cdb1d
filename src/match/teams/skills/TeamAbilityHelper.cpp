/*
 * Condenses the ratings of a team's members into single numbers per ability type. The getters pass
 * a per-player formula to Average or Total, which run it over the team through EachMember; nothing
 * is cached, so each call walks the members again. Averages can further be scaled to a share of at
 * most 1, while amounts stay raw sums.
 */
#include "src/match/teams/skills/TeamAbilityHelper.h"

#include <algorithm>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"

namespace Korvex {

namespace {

/// Walks the starting members, then the bench; the bench pitchers do not count.
template <class F>
void EachMember(HomeAway homeAway, F&& action) {
    const std::shared_ptr<TeamInfo> team =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetTeamInfo(homeAway) : nullptr;
    // Without a team the action never runs, so averages and totals both come out as 0.
    if (!team) return;
    for (const auto* players : {&team->StartingMember(), &team->BenchMember()}) {
        for (const std::shared_ptr<PlayerInfo>& player : *players) {
            if (player) action(*player);
        }
    }
}

int Truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

int TeamAbilityHelper::Average(HomeAway homeAway, const PlayerValue& value) {
    int sum = 0;
    int count = 0;
    EachMember(homeAway, [&](const PlayerInfo& player) {
        sum += value(player);
        ++count;
    });
    // Keeps a team with no members from dividing by zero.
    if (count == 0 || sum == 0) return sum;
    // Fractions are dropped: 7, 8 and 8 sum to 23, and 23 / 3 gives 7. Most formulas below have
    // already truncated once per player, so the order of the two steps affects the result.
    return Truncated(static_cast<float>(sum) / static_cast<float>(count));
}

// Grows with the number of members, unlike Average.
int TeamAbilityHelper::Total(HomeAway homeAway, const PlayerValue& value) {
    int sum = 0;
    EachMember(homeAway, [&](const PlayerInfo& player) { sum += value(player); });
    return sum;
}

int TeamAbilityHelper::GetBattingAbililtyValue(HomeAway homeAway) const {
    // Meet 71 and power 60 make 65.5, which counts as 65 for this player.
    return Average(homeAway, [](const PlayerInfo& p) { return Truncated((p.Meet() + p.Power()) * 0.5f); });
}

int TeamAbilityHelper::GetRunningAbililtyValue(HomeAway homeAway) const {
    return Average(homeAway, [](const PlayerInfo& p) { return Truncated(p.Running() * 0.5f); });
}

int TeamAbilityHelper::GetFieldingAbililtyValue(HomeAway homeAway) const {
    return Average(homeAway, [](const PlayerInfo& p) { return Truncated((p.Defense() + p.Throwing()) * 0.25f); });
}

int TeamAbilityHelper::GetPitchingAbililtyValue(HomeAway homeAway) const {
    return Average(homeAway, [](const PlayerInfo& p) {
        // A speed of 160 maps to 100 and anything faster is capped there; 144 maps to 90. With a
        // control of 71 that player then counts (90 + 71) * 0.5, truncated to 80.
        const int speed = std::min(100, Truncated(static_cast<float>(p.Speed()) * 100.0f / 160.0f));
        return Truncated((speed + p.Control()) * 0.5f);
    });
}

int TeamAbilityHelper::GetBreakingBallAbililtyValue(HomeAway homeAway) const {
    return Average(homeAway, [](const PlayerInfo& p) {
        int levels = 0;
        // NUM serves as the exclusive end of the pitch types.
        for (int type = 0; type < static_cast<int>(PitchType::NUM); ++type) {
            levels += p.GetBreakingLevel(static_cast<PitchType>(type));
        }
        // Truncation leaves 0 for a level sum up to 6, and a sum of 13 gives 2. Members with no
        // levels still count in the average and pull it down.
        return Truncated(levels * 0.166f);
    });
}

int TeamAbilityHelper::GetRunningAmountAbililtyValue(HomeAway homeAway) const {
    return Total(homeAway, [](const PlayerInfo& p) { return p.Running(); });
}

int TeamAbilityHelper::GetDefenseAmountAbililtyValue(HomeAway homeAway) const {
    return Total(homeAway, [](const PlayerInfo& p) { return p.Defense(); });
}

int TeamAbilityHelper::GetThrowingAmountAbililtyValue(HomeAway homeAway) const {
    return Total(homeAway, [](const PlayerInfo& p) { return p.Throwing(); });
}

int TeamAbilityHelper::GetAverageAbilityValue(HomeAway homeAway, Type type) const {
    switch (type) {
        case Type::Batting: return GetBattingAbililtyValue(homeAway);
        case Type::Running: return GetRunningAbililtyValue(homeAway);
        case Type::Fielding: return GetFieldingAbililtyValue(homeAway);
        case Type::Pitching: return GetPitchingAbililtyValue(homeAway);
        case Type::BreakingBall: return GetBreakingBallAbililtyValue(homeAway);
        // Defense and Throwing have no average here; they are served by GetAmountAbilityValue.
        // Running is available in both.
        default: return 0;
    }
}

float TeamAbilityHelper::GetNormalizedAbilityValue(HomeAway homeAway, Type type) const {
    const float average = static_cast<float>(GetAverageAbilityValue(homeAway, type));
    switch (type) {
        case Type::Batting:
        case Type::Running:
        case Type::Fielding:
        // An average of 65 becomes 0.65, and 100 or more becomes 1.
        case Type::Pitching: return std::min(average * 0.01f, 1.0f);
        // Breaking ball averages use a steeper scale: 7 becomes 0.35, and 20 already reaches 1.
        case Type::BreakingBall: return std::min(average * 0.05f, 1.0f);
        default: return 0.0f;
    }
}

int TeamAbilityHelper::GetAmountAbilityValue(HomeAway homeAway, Type type) const {
    switch (type) {
        case Type::Running: return GetRunningAmountAbililtyValue(homeAway);
        case Type::Defense: return GetDefenseAmountAbililtyValue(homeAway);
        case Type::Throwing: return GetThrowingAmountAbililtyValue(homeAway);
        // Types without a total give 0, which a caller cannot tell from a team whose sum is 0.
        default: return 0;
    }
}

}  // namespace Korvex
