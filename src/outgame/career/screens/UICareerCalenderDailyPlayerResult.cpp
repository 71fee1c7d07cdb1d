/*
 * Hands the day's at-bat records to a today-result widget for display, and resets that widget
 * together with a count of its own; without a widget both calls leave the display alone.
 */
#include "src/outgame/career/screens/UICareerCalenderDailyPlayerResult.h"

#include "src/match/hud/production/UIOTodayResult.h"

namespace Korvex {

REGISTER(UICareerCalenderDailyPlayerResult)

void UICareerCalenderDailyPlayerResult::Initialize() {
    m_ColNormal = Color(1, 1, 1, 1);
    m_ColHit = Color(Color32{255, 255, 216, 0});
    Clear();
}

void UICareerCalenderDailyPlayerResult::Clear() {
    if (m_TodayResult) m_TodayResult->Clear();
    m_ResultCount = 0;
}

void UICareerCalenderDailyPlayerResult::PlayCount(const std::vector<BattingRecord>& records) {
    if (m_TodayResult) m_TodayResult->UpdateResult(&records);
}

}  // namespace Korvex
