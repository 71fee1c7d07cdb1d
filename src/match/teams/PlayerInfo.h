#pragma once

#include <memory>

namespace Korvex {

class PlayerStats;

/// A card as it takes part in a match.
class PlayerInfo {
public:
    std::shared_ptr<PlayerStats> Stats() const;
};

}  // namespace Korvex
