/*
 * Keeps each side's place in the batting order, tells which side bats or fields, and converts the
 * places to and from save data. The half of the inning held by the score manager picks the side,
 * so the score manager must exist before most of these calls. Load puts back exactly what Save
 * wrote.
 */
#include "src/match/rules/umpire/InGameUmpire.h"

#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

REGISTER(InGameUmpire)

bool InGameUmpire::IsTop() {
    return InGameScoreManager::I()->IsCurrentTop();
}

void InGameUmpire::SetupBattingIndex(int away, int home) {
    m_AwayBattingCurrentCursor = away;
    m_HomeBattingCurrentCursor = home;
}

int InGameUmpire::NextBattingIndex() {
    const bool isAway = IsTop();
    int& cursor = isAway ? m_AwayBattingCurrentCursor : m_HomeBattingCurrentCursor;
    int& count = isAway ? m_AwayBattingCurrentIncrimentCount : m_HomeBattingCurrentIncrimentCount;
    // Wraps after the ninth batter: 7 becomes 8, then 8 becomes 0. A cursor of -1 also moves to 0.
    cursor = cursor + 1 >= BattingOrderMax ? 0 : cursor + 1;
    ++count;
    return cursor;
}

void InGameUmpire::ClearCurrentInningWork() {
    m_HomeBattingCurrentIncrimentCount = 0;
    m_AwayBattingCurrentIncrimentCount = 0;
}

int InGameUmpire::AtkBattingCurrentIndex() const {
    return IsTop() ? AwayBattingCurrentIndex() : HomeBattingCurrentIndex();
}

HomeAway InGameUmpire::AtkBattingTeamIndex() const {
    return IsTop() ? HomeAway::AWAY : HomeAway::HOME;
}

HomeAway InGameUmpire::DefTeamIndex() const {
    return IsTop() ? HomeAway::HOME : HomeAway::AWAY;
}

SaveDataUmpire InGameUmpire::Save() const {
    const bool isTop = IsTop();
    SaveDataUmpire data;
    // A cursor of 0 is stored as -1, which must survive loading: the index getters show it as 8,
    // and the next advance returns 0, the same batter.
    data.AwayBattingCurrentCursor = m_AwayBattingCurrentCursor - (isTop ? 1 : 0);
    data.AwayBattingCurrentIncrimentCount = m_AwayBattingCurrentIncrimentCount;
    data.HomeBattingCurrentCursor = m_HomeBattingCurrentCursor - (isTop ? 0 : 1);
    data.HomeBattingCurrentIncrimentCount = m_HomeBattingCurrentIncrimentCount;
    return data;
}

void InGameUmpire::Load(const SaveDataUmpire& data) {
    m_HomeBattingCurrentCursor = data.HomeBattingCurrentCursor;
    m_AwayBattingCurrentCursor = data.AwayBattingCurrentCursor;
    m_HomeBattingCurrentIncrimentCount = data.HomeBattingCurrentIncrimentCount;
    m_AwayBattingCurrentIncrimentCount = data.AwayBattingCurrentIncrimentCount;
}

}  // namespace Korvex
