#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

struct SaveDataUmpire;

/// The umpire: for now, where each side stands in its batting order, and which side bats.
class InGameUmpire final : public SingletonComponent<InGameUmpire> {
public:
    static constexpr int BattingOrderMax = 9;

    /// At the start of a match with (8, 8), so that the first batter is the first of the order.
    void SetupBattingIndex(int away, int home);
    /// Advances the batting side's cursor and returns it.
    int NextBattingIndex();
    void ClearCurrentInningWork();
    int HomeBattingCurrentIndex() const { return Read(m_HomeBattingCurrentCursor); }
    int AwayBattingCurrentIndex() const { return Read(m_AwayBattingCurrentCursor); }
    int AtkBattingCurrentIndex() const;
    int HomeBattingCurrentIncrimentCount() const { return m_HomeBattingCurrentIncrimentCount; }
    int AwayBattingCurrentIncrimentCount() const { return m_AwayBattingCurrentIncrimentCount; }
    HomeAway AtkBattingTeamIndex() const;
    HomeAway DefTeamIndex() const;

    /// The batting side's cursor is stored one back, so that the batter at bat comes up again on resume; the
    /// fielding side's is stored as it is, since its batter is still due.
    SaveDataUmpire Save() const;
    void Load(const SaveDataUmpire& data);

    /// The play was judged a foul.
    bool JudgeFoul = false;

private:
    static int Read(int cursor) { return cursor < 0 ? BattingOrderMax - 1 : cursor; }
    static bool IsTop();

    int m_HomeBattingCurrentCursor = 0;
    int m_AwayBattingCurrentCursor = 0;
    int m_HomeBattingCurrentIncrimentCount = 0;
    int m_AwayBattingCurrentIncrimentCount = 0;

    REFLECT(InGameUmpire, Component)
};

}  // namespace Korvex
