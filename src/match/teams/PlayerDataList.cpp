/*
 * Whatever the id, the lookup has only a null pointer to return, and neither card list is read.
 */
#include "src/match/teams/PlayerDataList.h"

#include "engine/base/Log.h"

namespace Korvex {

PlayerDataList::PlayerDataList(const CardList&, const CardList&) {
    Engine::Unimplemented();
}

std::shared_ptr<PlayerInfo> PlayerDataList::GetPlayerData(uint64_t) const {
    Engine::Unimplemented();
    return nullptr;
}

}  // namespace Korvex
