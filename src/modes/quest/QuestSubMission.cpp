/*
 * Decides when the extra goals of a quest attempt are won or lost. The factory picks a checker by
 * the goal's category, and the checker writes its verdict into the QuestSubMissionData that it
 * holds by reference, so that data must outlive it. A verdict falls only on a goal still being
 * explored, so a completed goal is not failed at the close.
 */
#include "src/modes/quest/QuestSubMission.h"

#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/modes/quest/InGameQuestManager.h"

namespace Korvex {

void QuestSubMissionChecker::Close() {
    if (m_Data.IsBeingExplored()) m_Data.Fail();
}

// Goal and record are compared as plain numbers: a RankA goal (3) is met by a recorded rank
// numbered 3 or higher. While there is no quest manager or recorder, the goal simply stays open.
bool QuestSubMissionCheckerScoreRank::IsRequestSatisfied() const {
    const int category = static_cast<int>(Data().Category());
    if (category < static_cast<int>(QuestSubMissionType::RankC) ||
        category > static_cast<int>(QuestSubMissionType::RankSS)) {
        return false;
    }
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    const QuestMissionRecorder* recorder = quest ? quest->Recorder() : nullptr;
    return recorder && static_cast<int>(recorder->Record().Rank()) >= category;
}

void QuestSubMissionCheckerScoreRank::Check() {
    if (Data().IsBeingExplored() && IsRequestSatisfied()) Data().Complete();
}

void QuestSubMissionCheckerPowerfulResult::SetupCount() {
    switch (Data().Category()) {
        case QuestSubMissionType::HrDerbyHr_5: m_RestCount = 5; break;
        case QuestSubMissionType::HrDerbyHr_7: m_RestCount = 7; break;
        case QuestSubMissionType::HrDerbyHr_10: m_RestCount = 10; break;
        default: break;
    }
}

bool QuestSubMissionCheckerPowerfulResult::IsRequestSatisfied() const {
    switch (Data().Category()) {
        case QuestSubMissionType::HrDerbyHr_5:
        case QuestSubMissionType::HrDerbyHr_7:
        case QuestSubMissionType::HrDerbyHr_10: {
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            return umpire && umpire->JudgeHomerun;
        }
        default: return false;
    }
}

void QuestSubMissionCheckerPowerfulResult::Check() {
    if (!Data().IsBeingExplored() || !IsRequestSatisfied()) return;
    // For HrDerbyHr_5 the count runs 5, 4, 3, 2, 1, and the fifth home run brings it to 0.
    if (--m_RestCount <= 0) Data().Complete();
}

std::unique_ptr<QuestSubMissionChecker> QuestSubMissionCheckerFactory::Create(QuestSubMissionData& data) {
    const int category = static_cast<int>(data.Category());
    if (category >= static_cast<int>(QuestSubMissionType::RankC) &&
        category <= static_cast<int>(QuestSubMissionType::RankSS)) {
        return std::make_unique<QuestSubMissionCheckerScoreRank>(data);
    }
    if (category >= static_cast<int>(QuestSubMissionType::HrDerbyHr_5) &&
        category <= static_cast<int>(QuestSubMissionType::HrDerbyHr_10)) {
        auto checker = std::make_unique<QuestSubMissionCheckerPowerfulResult>(data);
        // The count must be set before the first Check: from its default of 0, a single home run
        // would take it to -1 and complete the goal.
        checker->SetupCount();
        return checker;
    }
    return std::make_unique<InvalidQuestSubMissionChecker>(data);
}

}  // namespace Korvex
