/*
 * Adds up the results of a quest attempt and decides when it ends. The record holds the totals and
 * sets success when a game's counter reaches the norma; the recorder feeds it each result,
 * compares the totals with the mission's limits and marks it finished. Success and finish are
 * separate flags, so an attempt can play on after succeeding or end without success. Ranks and the
 * career's end depend on the thresholds of the globally selected stage, not on the mission passed
 * in.
 */
#include "src/modes/quest/QuestMissionRecord.h"

#include <algorithm>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"

namespace Korvex {

namespace {

const std::vector<QuestMiniGameScoreModel>& SelectedThresholds() {
    static const std::vector<QuestMiniGameScoreModel> kNone;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<QuestStageModel> stage = global ? global->SelectedQuestStage() : nullptr;
    // The returned reference points into the stage, and the local pointer lets go of it on return.
    // Use it at once, while the global manager still holds that stage.
    return stage ? stage->scoreThreshold : kNone;
}

bool IsCareer() {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    return settings && settings->MainGameMode == MainGameMode::Career;
}

}  // namespace

QuestMissionRecord::QuestMissionRecord(std::shared_ptr<QuestMissionInfo> mission) : m_missionData(std::move(mission)) {
    if (!m_missionData) return;
    for (QuestSubMissionModel& row : m_missionData->SubMission()) m_subMissionData.emplace_back(std::move(row));
}

int QuestMissionRecord::RestPlayCount() const {
    return TryMax() - m_playCount;
}

bool QuestMissionRecord::IsStruckPanelBroken(int index) const {
    return index >= 0 && index < StruckPanelNum() && m_struckPanelBreak[static_cast<size_t>(index)];
}

void QuestMissionRecord::AddScore(int score) {
    m_score += score;
    m_rank = GetRankFromScore(m_score);
}

QuestScoreRank QuestMissionRecord::GetRankFromScore(int score) {
    return GetRankFromScore(SelectedThresholds(), score);
}

QuestScoreRank QuestMissionRecord::GetRankFromScore(const std::vector<QuestMiniGameScoreModel>& rows, int score) {
    // The first match from the end wins, so the rows must be in ascending score order. With rows
    // at 100, 200 and 300, a score of 250 fails 300 and takes the rank of the 200 row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->score <= score) return row->scoreRank;
    }
    return QuestScoreRank::C;
}

void QuestMissionRecord::ReachNorma(int count) {
    // Without a mission the norma is 0, so the first counted result already sets success.
    if (count >= Achievement()) m_isSuccess = true;
}

void QuestMissionRecord::AddPinballResult() {
    ++m_pinballBreakCount;
    ReachNorma(m_pinballBreakCount);
}

void QuestMissionRecord::AddMeetResult() {
    ++m_meetSuccessCount;
    ++m_combo;
    ReachNorma(m_meetSuccessCount);
}

void QuestMissionRecord::AddPowerfulResult(int distance, bool isHr) {
    m_powerfulDistance += distance;
    // Any hit adds its distance, but only home runs in a row build the combo.
    m_combo = isHr ? m_combo + 1 : 0;
    ReachNorma(m_powerfulDistance);
}

void QuestMissionRecord::SetupStruckPanel(int num) {
    // A repeated call keeps the existing flags, so panels already broken stay broken.
    if (m_struckPanelBreak.empty() && num > 0) m_struckPanelBreak.assign(static_cast<size_t>(num), false);
}

bool QuestMissionRecord::BreakStruckPanel(int index) {
    if (index < 0 || index >= StruckPanelNum() || m_struckPanelBreak[static_cast<size_t>(index)]) return false;
    m_struckPanelBreak[static_cast<size_t>(index)] = true;
    // The combo grows here for each panel, not in AddStruckResult, so a play that breaks two
    // panels adds two.
    ++m_combo;
    return true;
}

void QuestMissionRecord::AddStruckResult(int count) {
    if (count == 0) {
        m_combo = 0;
        return;
    }
    m_struckBreakCount += count;
    ReachNorma(m_struckBreakCount);
}

void QuestMissionRecord::AddSniperResult(bool isSuccess) {
    if (!isSuccess) {
        m_combo = 0;
        return;
    }
    ++m_sniperBreakCount;
    ++m_combo;
    ReachNorma(m_sniperBreakCount);
}

void QuestMissionRecord::AddPerfectPitchResult(bool isSuccess) {
    if (!isSuccess) {
        m_combo = 0;
        return;
    }
    ++m_perfectPitchSuccessCount;
    ++m_combo;
    ReachNorma(m_perfectPitchSuccessCount);
}

// Recorder

QuestMissionRecorder::QuestMissionRecorder(std::shared_ptr<QuestMissionInfo> mission)
    : m_MissionData(mission), m_Record(std::make_unique<QuestMissionRecord>(std::move(mission))) {
    // The record's constructor has already filled this list, so each extra goal gets its checker
    // in the same order.
    for (QuestSubMissionData& data : m_Record->SubMissionData()) {
        m_SubMissionCheckers.push_back(QuestSubMissionCheckerFactory::Create(data));
    }
}

void QuestMissionRecorder::PreFinish() {
    if (!IsCareer()) m_Record->Finish();
}

void QuestMissionRecorder::JudgeNormaFinish() {
    // With no thresholds the largest is 0, and a career mission then finishes at the first call
    // with a score of 0 or more.
    if (IsCareer() && m_Record->Score() >= GetMaxNorma()) m_Record->Finish();
}

int QuestMissionRecorder::GetMaxNorma() {
    int norma = 0;
    for (const QuestMiniGameScoreModel& row : SelectedThresholds()) norma = std::max(norma, row.score);
    return norma;
}

void QuestMissionRecorder::JudgePinballPanelBreakCount() {
    m_Record->AddPinballResult();
    if (m_Record->PinballBreakCount() >= m_Record->Achievement()) PreFinish();
}

void QuestMissionRecorder::JudgeMeetSuccessCount() {
    m_Record->AddMeetResult();
    if (m_Record->MeetSuccessCount() >= m_Record->Achievement()) PreFinish();
}

void QuestMissionRecorder::JudgePowerfulResult(int meter, bool isHR) {
    m_Record->AddPowerfulResult(meter, isHR);
    if (m_Record->PowerfulDistance() >= m_Record->Achievement()) PreFinish();
}

void QuestMissionRecorder::JudgePerfectPitchSuccessCount(bool isSuccess) {
    m_Record->AddPerfectPitchResult(isSuccess);
    if (m_Record->PerfectPitchSuccessCount() >= m_Record->Achievement()) PreFinish();
}

void QuestMissionRecorder::JudgeSniperPanelBreakCount(bool isHit) {
    // Reaching the norma sets success but does not end the game here; JudgeSniperTryCount ends it
    // when the tries run out.
    m_Record->AddSniperResult(isHit);
}

void QuestMissionRecorder::JudgeStruckPanelBreakCount(int count) {
    m_Record->AddStruckResult(count);
    // The limit is the number of panels, not the norma: with nine panels and a norma of five,
    // success comes at five and the end at nine. Finish is called directly, so this holds in the
    // career too.
    if (m_Record->StruckBreakCount() >= m_Record->StruckPanelNum()) m_Record->Finish();
}

void QuestMissionRecorder::JudgeTryWithEarlyOut(int successCount) {
    m_Record->AddPlayCount();
    // The play's result must be recorded before its try, or a success would count as a failure
    // here. With 10 tries and a norma of 7, three failures are allowed; after 6 tries with 2
    // successes there are 4, and the mission ends early.
    const int failures = m_Record->PlayCount() - successCount;
    if (m_Record->PlayCount() >= m_Record->TryMax() || failures > m_Record->TryMax() - m_Record->Achievement()) {
        m_Record->Finish();
    }
}

// There is no early end here: one powerful hit can add many metres and one struck play several
// panels, so a count of failed tries would not show that the norma is out of reach.
void QuestMissionRecorder::JudgeTry() {
    m_Record->AddPlayCount();
    if (m_Record->PlayCount() >= m_Record->TryMax()) m_Record->Finish();
}

void QuestMissionRecorder::JudgePinballTryCount() {
    JudgeTryWithEarlyOut(m_Record->PinballBreakCount());
}
void QuestMissionRecorder::JudgeMeetTryCount() {
    JudgeTryWithEarlyOut(m_Record->MeetSuccessCount());
}
void QuestMissionRecorder::JudgePerfectPitchTryCount() {
    JudgeTryWithEarlyOut(m_Record->PerfectPitchSuccessCount());
}
void QuestMissionRecorder::JudgePowerfulTryCount() {
    JudgeTry();
}
void QuestMissionRecorder::JudgeSniperTryCount() {
    JudgeTry();
}
void QuestMissionRecorder::JudgeStruckTryCount() {
    JudgeTry();
}

void QuestMissionRecorder::CheckSubMissions() {
    for (const auto& checker : m_SubMissionCheckers) checker->Check();
}

// Calls Close on the checkers where CheckSubMissions calls Check; CheckSubMissionsOnGameSet leads
// here.
void QuestMissionRecorder::FinalizeSubMissions() {
    for (const auto& checker : m_SubMissionCheckers) checker->Close();
}

}  // namespace Korvex
