#pragma once

#include <memory>

#include "src/core/base/Singleton.h"
#include "src/net/api/ErrorCode.h"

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
};

}  // namespace Korvex
