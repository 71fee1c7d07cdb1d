/*
 * Puts a play's points on the panels and into the mission's record through pointers that
 * FetchScorePanels has to take first, since ReportScore looks nothing up itself.
 */
#include "src/modes/quest/states/QuestMiniGameScoreStateBase.h"

#include "src/match/hud/InGameUI.h"
#include "src/match/hud/quest/UIQuestBattingComboResult.h"
#include "src/match/hud/quest/UIQuestBattingConditionMeter.h"
#include "src/match/hud/quest/UIQuestBattingNormaAndScore.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/QuestMissionRecord.h"

namespace Korvex {

void QuestMiniGameScoreStateBase::FetchScorePanels() {
    using UIType = InGameUI::UIType;
    m_normaAndScoreUi = InGameUI::ScreenAs<UIQuestBattingNormaAndScore>(UIType::QuestBattingNormaAndScore);
    m_scoreMeterUi = InGameUI::ScreenAs<UIQuestBattingConditionMeter>(UIType::QuestBattingConditionMeter);
    m_comboResultUi = InGameUI::ScreenAs<UIQuestBattingComboResult>(UIType::QuestBattingComboResult);
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    // Without a running quest the recorder is null, and ReportScore then still feeds the panels.
    m_recorder = quest ? quest->Recorder() : nullptr;
}

void QuestMiniGameScoreStateBase::ReportScore(int combo, int basePoint, int bonusPoint, int normaPoint) {
    const int points = basePoint + bonusPoint;
    QuestMissionRecord* record = m_recorder ? &m_recorder->Record() : nullptr;
    // Read before AddScore changes the record, so the panel gets both ends of the step: 300 on
    // record with 100 base and 50 bonus gives 300 and 450. Without a record it starts from 0.
    const int old = record ? record->Score() : 0;
    if (m_comboResultUi) m_comboResultUi->Play(combo, basePoint, bonusPoint, "", false);
    if (m_scoreMeterUi) m_scoreMeterUi->AddScore(points);
    if (m_normaAndScoreUi) {
        m_normaAndScoreUi->UpdateScore(old, old + points, 1.0f);
        m_normaAndScoreUi->UpdateNormaPoint(normaPoint);
    }
    if (record) record->AddScore(points);
}

}  // namespace Korvex
