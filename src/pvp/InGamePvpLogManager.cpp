#include "src/pvp/InGamePvpLogManager.h"

#include "engine/base/Log.h"

namespace Korvex {

void InGamePvpLogManager::AddData(std::shared_ptr<BattingData> /*battingData*/,
                                  std::shared_ptr<StealData> /*stealData*/,
                                  std::shared_ptr<OrderChangeRecord> /*orderChangeRecord*/) {
    Engine::Unimplemented();  // the trace entry with the score book's situation
}

void InGamePvpLogManager::SendTraceLogData(Network::ErrorCode /*errorCode*/) {
    Engine::Unimplemented();  // the trace request of the real-time match
}

}  // namespace Korvex
