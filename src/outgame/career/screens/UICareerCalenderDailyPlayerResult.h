#pragma once

#include <vector>

#include "src/data/records/ScoreRecords.h"
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

class UIOTodayResult;

/// A count of the day's results on the match's today-result widget; nothing on the calendar drives it.
class UICareerCalenderDailyPlayerResult final : public KuiObject {
public:
    NESTED_ENUM(ItemType, int, AtBat = 0, Hit = 1, Hr = 2, Rbi = 3, Coach = 4, Num = 5)

    void Clear();
    void PlayCount(const std::vector<BattingRecord>& records);

protected:
    void Initialize() override;

private:
    Ref<UIOTodayResult> m_TodayResult;
    Color m_ColNormal;
    Color m_ColHit;
    Color m_ColGood;
    Color m_ColBad;
    int m_ResultCount = 0;

    REFLECT(UICareerCalenderDailyPlayerResult, KuiObject, m_TodayResult, m_ColGood, m_ColBad)
};

}  // namespace Korvex
