#pragma once

#include <memory>
#include <vector>

#include "src/data/records/QuestRecords.h"

namespace Korvex {

/// The kinds of extra goal a stage may carry. Any other category has no checker and keeps its first status.
NAMED_ENUM(QuestSubMissionType, int, RankC = 1, RankB = 2, RankA = 3, RankS = 4, RankSS = 5, HrDerbyHr_5 = 10001,
           HrDerbyHr_7 = 10002, HrDerbyHr_10 = 10003)

/// One extra goal of the running attempt. A goal completed in an earlier attempt starts completed and stays so.
class QuestSubMissionData {
public:
    NESTED_ENUM(Status, int, BeingExplored = 0, Completed = 1, Failed = 2)

    explicit QuestSubMissionData(QuestSubMissionModel row)
        : data(std::move(row)),
          status(data.clearState == QuestSubMissionModel::Clear::Clear ? Status::Completed : Status::BeingExplored) {}

    QuestSubMissionType Category() const { return static_cast<QuestSubMissionType>(data.category); }
    bool IsPrevComplete() const { return data.clearState == QuestSubMissionModel::Clear::Clear; }
    bool IsBeingExplored() const { return status == Status::BeingExplored; }
    bool IsComplete() const { return status == Status::Completed; }
    bool IsFailed() const { return status == Status::Failed; }
    void Complete() { status = Status::Completed; }
    void Fail() { status = Status::Failed; }

    QuestSubMissionModel data;
    Status status;
};

/// Looks after one extra goal: `Check` after every judged play, `Close` at the game set.
class QuestSubMissionChecker {
public:
    explicit QuestSubMissionChecker(QuestSubMissionData& data) : m_Data(data) {}
    virtual ~QuestSubMissionChecker() = default;

    QuestSubMissionData& Data() const { return m_Data; }
    virtual void Check() = 0;
    /// A goal still open has failed.
    virtual void Close();

private:
    QuestSubMissionData& m_Data;
};

/// Reaching a rank: completed at the first judged play whose total score has reached it.
class QuestSubMissionCheckerScoreRank final : public QuestSubMissionChecker {
public:
    using QuestSubMissionChecker::QuestSubMissionChecker;
    void Check() override;
    bool IsRequestSatisfied() const;
};

/// A number of home runs in the home-run derby; each judged play counts at most one.
class QuestSubMissionCheckerPowerfulResult final : public QuestSubMissionChecker {
public:
    using QuestSubMissionChecker::QuestSubMissionChecker;
    void SetupCount();
    void Check() override;
    bool IsRequestSatisfied() const;
    int RestCount() const { return m_RestCount; }

private:
    int m_RestCount = 0;
};

/// The checker of an unknown category, which never changes its goal.
class InvalidQuestSubMissionChecker final : public QuestSubMissionChecker {
public:
    using QuestSubMissionChecker::QuestSubMissionChecker;
    void Check() override {}
    void Close() override {}
};

class QuestSubMissionCheckerFactory {
public:
    static std::unique_ptr<QuestSubMissionChecker> Create(QuestSubMissionData& data);
};

}  // namespace Korvex
