#pragma once

#include <cstdint>

#include "src/core/base/SingletonComponent.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// The match's score book.
class InGameScoreManager final : public SingletonComponent<InGameScoreManager> {
public:
    /// The away side bats.
    bool IsCurrentTop() const;
    /// Whether the player came in for the side as a pinch hitter in the current inning.
    bool IsPinchiHitterInning(HomeAway homeAway, uint64_t playerId) const;
};

}  // namespace Korvex
