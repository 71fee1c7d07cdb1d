#pragma once

#include <array>
#include <functional>

#include "src/core/base/Singleton.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class PlayerInfo;

/// The team soul duel: the side with the smaller total soul runs, fields and throws below its cards from the start of
/// the match, decided again after every substitution.
class TeamSoulHelper final : public Singleton<TeamSoulHelper> {
public:
    NESTED_ENUM(ResultType, int, Lose, Win, Draw)

    /// Both sides' totals and the correction; unless `dryRun`, every player's soul is written too.
    void InitTeamSoul(bool dryRun);
    /// Resets the side's players to their cards and lowers them when the side lost the duel.
    void InitInGamePlayerInfoWithSoul(HomeAway homeAway);
    void UpdateTeamSoul();
    int UpdateSoulWithBonus(HomeAway homeAway, bool dryRun);
    int GetRawSoulByPosition(HomeAway homeAway);
    int GetTeamSoul(HomeAway homeAway) const { return m_teamSouls.at(static_cast<size_t>(homeAway)); }
    int GetTeamComboBonus(HomeAway homeAway) { return GetTeamSoul(homeAway) - GetRawSoulByPosition(homeAway); }
    ResultType GetResultType(HomeAway homeAway) const;
    bool IsLose(HomeAway homeAway) const { return GetResultType(homeAway) == ResultType::Lose; }
    float GetCorrectionValue(HomeAway homeAway) const;
    /// Starting members, then the bench, then the bench pitchers.
    void EachTeamPlayerInfo(HomeAway homeAway, const std::function<void(PlayerInfo&)>& action) const;
    static bool IsSameTeam(const PlayerInfo& a, const PlayerInfo& b);
    int CalcConditionBonus(HomeAway) const { return 0; }

private:
    std::array<int, 2> m_teamSouls{};
    float m_correctionValue = 1.0f;
};

}  // namespace Korvex
