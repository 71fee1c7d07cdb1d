#pragma once

#include <vector>

#include "src/data/records/ScoreRecords.h"
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

class UICareerDailyBattingResultItem;

/// The day's results list beside the line score: up to eight captions of the career player's at-bats, revealed one by
/// one as they are played.
class UICareerCalenderBattingResult final : public KuiObject {
public:
    static constexpr int BATTING_RESULT_MAX = 8;

    /// Fills the rows from the records, hidden; a dead ball becomes a walk in the record too.
    void SetData(std::vector<BattingRecord>& records);
    void ShowSingle();
    /// The same, the row popping from double size.
    void ShowSingleWithAnimation();
    /// The row that is revealed next, or the first once all are.
    Ref<UICareerDailyBattingResultItem> CurrentRecord() const;
    void Clear();
    int RevealedCount() const { return m_CurrenIdx; }
    const std::vector<Ref<UICareerDailyBattingResultItem>>& Rows() const { return m_UIRecords; }

protected:
    void Initialize() override;

private:
    Ref<UICareerDailyBattingResultItem> Reveal();

    Ref<SceneObject> m_Grid;
    std::vector<Ref<UICareerDailyBattingResultItem>> m_UIRecords;
    int m_CurrenIdx = 0;

    REFLECT(UICareerCalenderBattingResult, KuiObject, m_Grid)
};

}  // namespace Korvex
