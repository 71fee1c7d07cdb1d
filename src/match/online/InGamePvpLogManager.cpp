/*
 * Keeps a rolling trace of step-in records, each stamped with the score situation and the runners
 * at the time it is added. AddData fills the trace, and SendTraceLogData sends a copy of it for
 * three particular error codes. Sending does not empty the trace, so a later rejection sends the
 * entries still held again.
 */
#include "src/match/online/InGamePvpLogManager.h"

#include "src/data/records/PvpRecords.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/DigestMessages.h"

namespace Korvex {

void InGamePvpLogManager::AddData(std::shared_ptr<BattingData> battingData, std::shared_ptr<StealData> stealData,
                                  std::shared_ptr<OrderChangeRecord> orderChangeRecord) {
    if (!battingData && !stealData && !orderChangeRecord) return;
    // Dropping the oldest entry before the push keeps the limit: with entries 1 to 10 held, the
    // eleventh leaves 2 to 11, oldest first.
    if (m_tracePvpLogs.size() >= TRACE_PVP_LOG_MAX) m_tracePvpLogs.erase(m_tracePvpLogs.begin());
    TracePvpLogTypeModel entry;
    // The batting id in rising priority: the substitution's, the steal's, the at-bat's.
    if (orderChangeRecord) entry.battingId = orderChangeRecord->BattingRecordId;
    if (stealData) entry.battingId = stealData->BattingId;
    if (battingData) entry.battingId = battingData->BattingId;
    // These moves empty the parameters, so the ids have to be read above.
    entry.stepInBattingData = std::move(battingData);
    entry.stepInChangeData = std::move(orderChangeRecord);
    entry.stepInStealData = std::move(stealData);
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        entry.outCount = book->Out();
        entry.homeScore = book->HomeScore();
        entry.visitorScore = book->AwayScore();
        entry.inning = book->CurrentInning();
        entry.isTop = book->IsCurrentTop();
    }
    InGameScoreManager::CollectRunnerIds(m_tmpRunnerIds);
    entry.runnerIds.clear();
    // Each id is cut to its low 32 bits: 4294967301 is logged as 5.
    for (const uint64_t id : m_tmpRunnerIds) entry.runnerIds.push_back(static_cast<int>(static_cast<uint32_t>(id)));
    m_tracePvpLogs.push_back(std::move(entry));
}

void InGamePvpLogManager::SendTraceLogData(Network::ErrorCode errorCode) {
    if (errorCode != Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID &&
        errorCode != Network::ErrorCode::STEP_IN_CHANGE_DATA_IS_INVALID &&
        errorCode != Network::ErrorCode::STEP_IN_STEAL_DATA_IS_INVALID) {
        return;
    }
    TracePvpLogRequest request;
    request.error = static_cast<int>(errorCode);
    request.logs = m_tracePvpLogs;
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
        network->Request<TracePvpLogResponse>(request, [](const std::shared_ptr<TracePvpLogResponse>&) {});
    }
}

}  // namespace Korvex
