/*
 * Defines two score book queries, both of which call Engine::Unimplemented before returning a
 * constant.
 */
#include "src/match/rules/InGameScoreManager.h"

namespace Korvex {

bool InGameScoreManager::IsCurrentTop() const {
    Engine::Unimplemented();
    return true;
}

bool InGameScoreManager::IsPinchiHitterInning(HomeAway, uint64_t) const {
    Engine::Unimplemented();
    return false;
}

}  // namespace Korvex
