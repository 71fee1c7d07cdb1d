#pragma once

#include <memory>
#include <vector>

#include "src/data/records/QuestRecords.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/modes/quest/QuestSubMission.h"

namespace Korvex {

/// The running result of one attempt at a quest mission: score, combo, rank, tries, one counter per mini-game and
/// the extra goals. To reach the norma is to be at or above it; once reached it stays reached.
class QuestMissionRecord {
public:
    QuestMissionRecord() = default;
    explicit QuestMissionRecord(std::shared_ptr<QuestMissionInfo> mission);

    int Score() const { return m_score; }
    int Combo() const { return m_combo; }
    /// None until the first points are scored.
    QuestScoreRank Rank() const { return m_rank; }
    int PlayCount() const { return m_playCount; }
    int RestPlayCount() const;
    bool IsFinish() const { return m_isFinish; }
    bool IsSuccess() const { return m_isSuccess; }
    std::vector<QuestSubMissionData>& SubMissionData() { return m_subMissionData; }
    const std::vector<QuestSubMissionData>& SubMissionData() const { return m_subMissionData; }
    int PinballBreakCount() const { return m_pinballBreakCount; }
    int MeetSuccessCount() const { return m_meetSuccessCount; }
    int PowerfulDistance() const { return m_powerfulDistance; }
    int StruckBreakCount() const { return m_struckBreakCount; }
    int SniperBreakCount() const { return m_sniperBreakCount; }
    int PerfectPitchSuccessCount() const { return m_perfectPitchSuccessCount; }
    int StruckPanelNum() const { return static_cast<int>(m_struckPanelBreak.size()); }
    bool IsStruckPanelBroken(int index) const;
    int Achievement() const { return m_missionData ? m_missionData->Achievement() : 0; }
    int TryMax() const { return m_missionData ? m_missionData->TryMax() : 0; }

    void AddScore(int score);
    void UpdateRank(int score) { m_rank = GetRankFromScore(score); }
    /// The rank of a total score by the selected stage's thresholds, read from the last row to the first; C when
    /// none is reached.
    static QuestScoreRank GetRankFromScore(int score);
    static QuestScoreRank GetRankFromScore(const std::vector<QuestMiniGameScoreModel>& rows, int score);
    /// The mission is given up: the lowest rank.
    void LowestRank() { m_rank = QuestScoreRank::C; }
    void AddPlayCount() { ++m_playCount; }
    void ResetCombo() { m_combo = 0; }
    void Finish() { m_isFinish = true; }

    void AddPinballResult();
    void AddMeetResult();
    void AddPowerfulResult(int distance, bool isHr);
    /// Makes one flag per panel, only the first time.
    void SetupStruckPanel(int num);
    /// Marks the panel broken; false when it already was.
    bool BreakStruckPanel(int index);
    void AddStruckResult(int count);
    void AddSniperResult(bool isSuccess);
    void AddPerfectPitchResult(bool isSuccess);

private:
    friend class QuestMissionRecorder;
    void ReachNorma(int count);

    std::shared_ptr<QuestMissionInfo> m_missionData;
    std::vector<QuestSubMissionData> m_subMissionData;
    int m_score = 0;
    int m_combo = 0;
    QuestScoreRank m_rank{};
    int m_playCount = 0;
    bool m_isFinish = false;
    bool m_isSuccess = false;
    int m_pinballBreakCount = 0;
    int m_meetSuccessCount = 0;
    int m_powerfulDistance = 0;
    std::vector<bool> m_struckPanelBreak;
    int m_struckBreakCount = 0;
    int m_sniperBreakCount = 0;
    int m_perfectPitchSuccessCount = 0;
};

/// Owns the record of the running mission and the checkers of its extra goals, and carries out the judgements the
/// quest modes ask for after each play.
class QuestMissionRecorder {
public:
    QuestMissionRecorder() : m_Record(std::make_unique<QuestMissionRecord>()) {}
    explicit QuestMissionRecorder(std::shared_ptr<QuestMissionInfo> mission);

    QuestMissionRecord& Record() { return *m_Record; }
    const QuestMissionRecord& Record() const { return *m_Record; }
    const std::vector<std::unique_ptr<QuestSubMissionChecker>>& SubMissionCheckers() const {
        return m_SubMissionCheckers;
    }

    bool IsRecording() const { return m_IsRecording && !m_Record->IsFinish(); }
    bool IsValidated() const { return m_MissionData != nullptr; }
    bool IsFinished() const { return m_Record->IsFinish(); }
    void BeginRecord() { m_IsRecording = true; }
    void EndRecord() { m_IsRecording = false; }
    void Reset() { m_IsRecording = false; }
    void Finish() { m_Record->Finish(); }
    /// Ends the mission on its norma, except in the career, where it plays on.
    void PreFinish();
    /// In the career only: ends the mission once the total reaches the largest threshold.
    void JudgeNormaFinish();
    /// The largest threshold score of the selected stage, 0 without any.
    static int GetMaxNorma();

    void JudgePinballPanelBreakCount();
    void JudgeMeetSuccessCount();
    void JudgePowerfulResult(int meter, bool isHR);
    void JudgePerfectPitchSuccessCount(bool isSuccess);
    void JudgeSniperPanelBreakCount(bool isHit);
    void JudgeStruckPanelBreakCount(int count);
    void JudgePinballTryCount();
    void JudgeMeetTryCount();
    void JudgePerfectPitchTryCount();
    void JudgePowerfulTryCount();
    void JudgeSniperTryCount();
    void JudgeStruckTryCount();

    void CheckSubMissions();
    void CheckSubMissionsOnCheckPoint() { CheckSubMissions(); }
    void FinalizeSubMissions();
    void CheckSubMissionsOnGameSet() { FinalizeSubMissions(); }

private:
    /// One more try; the mission ends when the tries are used or the norma can no longer be reached.
    void JudgeTryWithEarlyOut(int successCount);
    void JudgeTry();

    bool m_IsRecording = false;
    std::shared_ptr<QuestMissionInfo> m_MissionData;
    std::unique_ptr<QuestMissionRecord> m_Record;
    std::vector<std::unique_ptr<QuestSubMissionChecker>> m_SubMissionCheckers;
};

}  // namespace Korvex
