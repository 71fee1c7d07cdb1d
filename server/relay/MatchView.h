#pragma once

#include <array>
#include <cstdint>

namespace Korvex::Server {

/// A member's view of a real-time match after a play, as his client tells it the other member through the relay: the
/// score, the count, the outs and the card ids of the runners on first, second and third (0 for an empty base).
struct MatchView {
    int awayScore = 0;
    int homeScore = 0;
    int strike = 0;
    int ball = 0;
    int outs = 0;
    std::array<uint64_t, 3> runners{};

    bool operator==(const MatchView&) const = default;
};

}  // namespace Korvex::Server
