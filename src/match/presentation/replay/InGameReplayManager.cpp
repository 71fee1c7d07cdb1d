#include "src/match/presentation/replay/InGameReplayManager.h"

namespace Korvex {

REGISTER(InGameReplayManager)

bool InGameReplayManager::IsReplayInGame() const {
    Engine::Unimplemented();
    return true;
}

}  // namespace Korvex
