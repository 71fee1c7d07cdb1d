/*
 * The lookups of orders and players have only a null pointer to return, the team name is an empty
 * string and the swap answers false, so callers must test a result before they use it.
 */
#include "src/match/teams/TeamInfo.h"

#include "engine/base/Log.h"

namespace Korvex {

// The card is not read here, so PlayerId and Order keep their default of 0.
OrderInfo::OrderInfo(const CardPtr&) {
    Engine::Unimplemented();
}

std::shared_ptr<PlayerInfo> OrderInfo::Player() const {
    Engine::Unimplemented();
    return nullptr;
}

TeamInfo::TeamInfo(const std::shared_ptr<UserAbstract>&, const CardList&, int,
                   const std::vector<ApplyCharaComboModel>&) {
    Engine::Unimplemented();
}

std::string TeamInfo::TeamName() const {
    Engine::Unimplemented();
    return {};
}

Baseball::Team TeamInfo::RealTeamType() const {
    Engine::Unimplemented();
    return {};
}

std::shared_ptr<OrderInfo> TeamInfo::GetOrder(int) const {
    Engine::Unimplemented();
    return nullptr;
}

std::shared_ptr<OrderInfo> TeamInfo::GetOrderFromPlayerId(uint64_t) const {
    Engine::Unimplemented();
    return nullptr;
}

bool TeamInfo::SwapMainAndBench(const std::shared_ptr<OrderInfo>&, const std::shared_ptr<OrderInfo>&) {
    Engine::Unimplemented();
    return false;
}

}  // namespace Korvex
