#pragma once

#include <cstdint>
#include <functional>
#include <source_location>

namespace Korvex {

/// What the teams and their players ask of the match in play. The match's score book and supervisor set these hooks
/// from static initialisers, so that this layer names nothing of the match; unset, as when no match is in play, no
/// player counts as a pinch hitter and no strike zone is drawn.
struct TeamMatchHooks {
    /// Whether the player came in as a pinch hitter in this inning, on the side at bat; false without a score book.
    std::function<bool(uint64_t playerId)> isPinchHitterOfInning;
    /// Whether the match's random streams are there to draw from.
    std::function<bool()> hasRandomStreams;
    /// A draw in [0, max) from the match's default stream, with where it was asked for.
    std::function<int32_t(int32_t max, const std::source_location& where)> drawDefault;

    static TeamMatchHooks& Get();
};

}  // namespace Korvex
