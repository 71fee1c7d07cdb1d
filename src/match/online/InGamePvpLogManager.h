#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/core/base/ErrorCode.h"
#include "src/core/base/Singleton.h"
#include "src/data/records/PvpRecords.h"

namespace Korvex {

struct BattingData;
struct StealData;
struct OrderChangeRecord;

/// A short trace of the step-in records that a real-time match sends to the server, with the score situation at the
/// time of each, sent to the server when it rejects one of them.
class InGamePvpLogManager : public Singleton<InGamePvpLogManager> {
public:
    /// Records one entry; any of the three may be null.
    void AddData(std::shared_ptr<BattingData> battingData, std::shared_ptr<StealData> stealData,
                 std::shared_ptr<OrderChangeRecord> orderChangeRecord);
    /// Sends the kept trace for the errors of invalid step-in records.
    void SendTraceLogData(Network::ErrorCode errorCode);

    static constexpr size_t TRACE_PVP_LOG_MAX = 10;
    const std::vector<TracePvpLogTypeModel>& Logs() const { return m_tracePvpLogs; }

private:
    std::vector<TracePvpLogTypeModel> m_tracePvpLogs;
    std::array<uint64_t, 3> m_tmpRunnerIds{};
};

}  // namespace Korvex
