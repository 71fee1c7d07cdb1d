#pragma once

#include "src/modes/quest/QuestBattingDirector.h"

namespace Korvex {

class QuestMissionRecorder;
class UIQuestBattingComboResult;
class UIQuestBattingConditionMeter;
class UIQuestBattingNormaAndScore;

/// A state of the batting and pitching mini-games that scores a play: it shows the points on the match interface's
/// score panels and adds them to the running mission's record. Each panel that is missing is left out.
class QuestMiniGameScoreStateBase : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;

protected:
    /// Finds the norma and score panel, the meter and the combo panel, and takes the running mission's recorder.
    void FetchScorePanels();
    /// The combo panel, the meter, the norma and score panel and the record, in that order.
    void ReportScore(int combo, int basePoint, int bonusPoint, int normaPoint);

    Ref<UIQuestBattingNormaAndScore> m_normaAndScoreUi;
    Ref<UIQuestBattingConditionMeter> m_scoreMeterUi;
    Ref<UIQuestBattingComboResult> m_comboResultUi;
    QuestMissionRecorder* m_recorder = nullptr;
};

}  // namespace Korvex
