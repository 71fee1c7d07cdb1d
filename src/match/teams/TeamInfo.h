#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class PlayerInfo;

/// One player's entry in a team's order.
class OrderInfo {
public:
    explicit OrderInfo(const CardPtr& data);

    std::shared_ptr<PlayerInfo> Player() const;

    uint64_t PlayerId = 0;
    /// The batting slot, or else the deck position plus 10.
    int Order = 0;
};

/// A team in a match.
class TeamInfo {
public:
    TeamInfo(const std::shared_ptr<UserAbstract>& userData, const CardList& decks, int index,
             const std::vector<ApplyCharaComboModel>& combos);

    std::string TeamName() const;
    Baseball::Team RealTeamType() const;
    std::shared_ptr<OrderInfo> GetOrder(int index) const;
    std::shared_ptr<OrderInfo> GetOrderFromPlayerId(uint64_t playerId) const;
    bool SwapMainAndBench(const std::shared_ptr<OrderInfo>& main, const std::shared_ptr<OrderInfo>& bench);
};

}  // namespace Korvex
