/*
 * Stats has only a null pointer to return, so callers must test it.
 */
#include "src/match/teams/PlayerInfo.h"

#include "engine/base/Log.h"

namespace Korvex {

std::shared_ptr<PlayerStats> PlayerInfo::Stats() const {
    Engine::Unimplemented();
    return nullptr;
}

}  // namespace Korvex
