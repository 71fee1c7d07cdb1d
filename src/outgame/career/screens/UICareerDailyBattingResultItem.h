#pragma once

#include <string>

#include "src/data/records/ScoreRecords.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

/// One result caption: the big one of the slot, and a row of the day's results list. Hits, walks and the rest each
/// have a label of their own, and only the one used is shown.
class UICareerDailyBattingResultItem final : public UIItemBase {
public:
    /// A dead ball is shown, and kept in the record, as a walk.
    void SetData(BattingResultType type, BattingRecord& record);
    /// Shows the row with its sound.
    void Open();

    /// The caption of a record: the result, and the runs batted in as a circled number from 1 to 4.
    static std::string CaptionOf(const BattingRecord& record);

private:
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_WalkNameLabel;
    Ref<Engine::Label> m_HitNameLabel;

    REFLECT(UICareerDailyBattingResultItem, UIItemBase, m_NameLabel, m_WalkNameLabel, m_HitNameLabel)
};

}  // namespace Korvex
