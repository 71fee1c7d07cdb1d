#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The kind of save situation that a reliever comes into, and so the outs he must get for a hold.
NAMED_ENUM(PitcherSaveType, int, NONE, BACK_TO_BACK_HOME_RUNS_SAVE, ONE_INNING, THREE_INNING)

}  // namespace Korvex

/// Who is in line for the win, the loss, the save and the holds: the one rule of the match's score book, which the
/// server's box score of the records that a client sent follows too, so that a card's record names the pitchers that
/// the result screen named.
///
/// The rights move at two moments only: when a side changes its pitcher (the save, then the hold), and after each
/// play that wrote a score, compared with the score as the play began.
namespace Korvex::PitcherRightsRule {

/// Where the match stands for the side in the field.
struct Situation {
    /// The fielding side's total minus the batting side's.
    int lead = 0;
    int runnersOnBase = 0;
    /// The inning under way, from 0, and the match's regulation innings.
    int inning = 0;
    int inningMax = 9;
    int outs = 0;
};

/// The save situation of the side in the field, `NONE` when it is in none: the tying run on base, at bat or on deck;
/// a lead of three or fewer with an inning left to pitch; or a lead of four or more with three innings left.
PitcherSaveType SaveSituation(const Situation& now);
/// The hold situation: the save situation, or with the score level `BACK_TO_BACK_HOME_RUNS_SAVE`; `NONE` otherwise.
PitcherSaveType HoldSituation(const Situation& now);
/// The outs that a reliever who came into `type` must get for a hold: 1, 3 or 9, and 0 for `NONE` (no hold is
/// possible).
int RequiredHoldOuts(PitcherSaveType type);
/// The outs that a reliever who came in at `enteredOuts` outs of the inning `enteredInning` has got by now.
int HoldOutsRecorded(int outs, int inning, int enteredInning, int enteredOuts);

/// The rights in force, as their holder keeps them; `holdable` is the fielding side's holdable reliever.
struct Rights {
    std::optional<uint64_t>& win;
    std::optional<uint64_t>& lose;
    std::optional<uint64_t>& saveable;
    std::optional<uint64_t>& holdable;
    std::vector<std::optional<uint64_t>>& holds;
};

/// One play that ended, as the rights read it.
struct Play {
    /// A score was written during the play.
    bool scored = false;
    /// The side at bat was ahead, or behind, as the play began, and the run difference then.
    bool battingAheadBefore = false;
    bool battingBehindBefore = false;
    int differenceBefore = 0;
    /// The totals now.
    int battingScore = 0;
    int fieldingScore = 0;
    /// The responsible pitcher of each runner who scored in the play, in the order they crossed the plate.
    std::span<const std::optional<uint64_t>> scorers;
    /// The batting side's pitcher and the one on the mound.
    std::optional<uint64_t> battingPitcher;
    std::optional<uint64_t> mountPitcher;
};

/// Moves the rights after a play: a lead taken puts the batting side's pitcher in line for the win and the pitcher
/// charged with the go-ahead run (else the one on the mound) for the loss, and the tying run and each after it take
/// away the holds of their pitchers; a tie clears the win and the loss; a lead lost clears the save and the hold.
void MoveRights(const Play& play, const Rights& rights);
/// Takes out of the hold list, once for each, every entry that is also the winning, the losing or the saving pitcher.
void FixHolds(const Rights& rights);

}  // namespace Korvex::PitcherRightsRule
