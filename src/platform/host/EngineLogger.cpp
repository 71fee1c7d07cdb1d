/*
 * Registers EngineLogger through the two-argument REGISTER, which also takes the name EngineLog.
 */
#include "src/platform/host/EngineLogger.h"

namespace Korvex {

REGISTER(EngineLog, EngineLogger)

void EngineLogger::Initialize() {
    Engine::Unimplemented();
}

}  // namespace Korvex
