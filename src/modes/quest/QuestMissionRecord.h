#pragma once

#include <memory>

#include "src/data/records/QuestRecords.h"

namespace Korvex {

/// The running result of one attempt at a quest mission. Only the rank is kept so far: the scoring of each mini-game
/// comes with the quest modes.
class QuestMissionRecord {
public:
    QuestScoreRank Rank() const { return m_rank; }
    /// The mission is given up: the lowest rank.
    void LowestRank() { m_rank = QuestScoreRank::C; }

private:
    QuestScoreRank m_rank{};  ///< none until a rank is reached
};

/// Owns the record of the running mission and carries out the judgements the quest modes ask for.
class QuestMissionRecorder {
public:
    QuestMissionRecorder() : m_Record(std::make_unique<QuestMissionRecord>()) {}

    QuestMissionRecord& Record() { return *m_Record; }

private:
    std::unique_ptr<QuestMissionRecord> m_Record;
};

}  // namespace Korvex
