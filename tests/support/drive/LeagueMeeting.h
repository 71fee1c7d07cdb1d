#pragma once
// Which clubs a computer match of a seed brings together, and with which starting pitchers.

#include <cstdint>

#include "src/data/baseball/BaseballEnums.h"

namespace Testing::Drive {

/// One game of a league of the twelve clubs: a double round in which every club meets every other twice, each club
/// sending its five starters out in turn, so that the seeds of a run of matches meet as a season's days do.
struct LeagueMeeting {
    /// The club of the player's side.
    Korvex::Baseball::Team club{};
    /// The computer-run club it meets.
    Korvex::Baseball::Team opponent{};
    /// The player's starter, 0 to 4, in the order the starter list shows them.
    int clubStarter = 0;
    /// The opponent's starter, 0 to 4, in its rotation.
    int opponentStarter = 0;
    /// The matches against the computer that the player's account has played before, from which the server picks
    /// the opponent (the other clubs in master order, in turn) and its starter (the rotation in turn).
    int matchesPlayed = 0;
};

/// The game of the season for a seed; seed 132 plays as seed 0.
LeagueMeeting MeetingOf(uint64_t seed);

}  // namespace Testing::Drive
