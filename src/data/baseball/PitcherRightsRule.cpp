/*
 * Decides save and hold situations from the state of the match, and moves the win, loss, save and
 * holds as the score changes. It keeps no state: the situation functions compute from their
 * arguments, while MoveRights and FixHolds write through the references in Rights to the holder's
 * own values. The type from HoldSituation leads through RequiredHoldOuts to a number of outs that
 * HoldOutsRecorded can be measured against.
 */
#include "src/data/baseball/PitcherRightsRule.h"

#include <algorithm>

namespace Korvex::PitcherRightsRule {

PitcherSaveType SaveSituation(const Situation& now) {
    const int lead = now.lead;
    if (lead < 1) return PitcherSaveType::NONE;
    // Two stands for the batter and the man on deck: with two runners on, a lead of 4 qualifies.
    // This test comes before the innings are counted, so it holds in any inning.
    if (lead <= now.runnersOnBase + 2) return PitcherSaveType::BACK_TO_BACK_HOME_RUNS_SAVE;
    // The regulation innings after the one under way: in extra innings only the tying run can make a save.
    const int rest = now.inningMax - (now.inning + 1);
    if (lead <= 3) {
        // In the ninth of nine, inning is 8 and rest is 0, so a lead of 3 counts only before the
        // first out.
        return rest > 0 || (rest == 0 && now.outs == 0) ? PitcherSaveType::ONE_INNING : PitcherSaveType::NONE;
    }
    return rest > 2 || (rest == 2 && now.outs == 0) ? PitcherSaveType::THREE_INNING : PitcherSaveType::NONE;
}

PitcherSaveType HoldSituation(const Situation& now) {
    if (const PitcherSaveType save = SaveSituation(now); save != PitcherSaveType::NONE) return save;
    return now.lead == 0 ? PitcherSaveType::BACK_TO_BACK_HOME_RUNS_SAVE : PitcherSaveType::NONE;
}

int RequiredHoldOuts(PitcherSaveType type) {
    switch (type) {
        case PitcherSaveType::BACK_TO_BACK_HOME_RUNS_SAVE: return 1;
        case PitcherSaveType::ONE_INNING: return 3;
        case PitcherSaveType::THREE_INNING: return 9;
        case PitcherSaveType::NONE: break;
    }
    return 0;
}

int HoldOutsRecorded(int outs, int inning, int enteredInning, int enteredOuts) {
    // In with two outs in inning 6, now one out in inning 7: 1 + 3 - 2 = 2 outs.
    return outs + 3 * (inning - enteredInning) - enteredOuts;
}

namespace {

void RemoveHolds(std::vector<std::optional<uint64_t>>& holds, const std::optional<uint64_t>& pitcher) {
    std::erase(holds, pitcher);
}

}  // namespace

void MoveRights(const Play& play, const Rights& rights) {
    if (!play.scored) return;
    const int attack = play.battingScore;
    const int defense = play.fieldingScore;
    if (!play.battingAheadBefore && attack > defense) {
        rights.win = play.battingPitcher;
        // The pitcher on the mound is the default, replaced below when the go-ahead runner has a
        // charged pitcher.
        rights.lose = play.mountPitcher;
        rights.holdable.reset();
        // The runner at the place of the old difference scored the go-ahead run, the one before him the tying run.
        const auto k = static_cast<size_t>(play.differenceBefore);
        if (k < play.scorers.size()) {
            if (play.scorers[k]) rights.lose = play.scorers[k];
            // Two behind with four scorers: index 2 is the go-ahead run and holds go from index 1
            // on. From a tie, the loop starts at 0.
            for (size_t i = k == 0 ? 0 : k - 1; i < play.scorers.size(); ++i) {
                // A runner without a charged pitcher takes nobody's hold.
                if (play.scorers[i]) RemoveHolds(rights.holds, play.scorers[i]);
            }
        }
    } else if (attack == defense) {
        rights.win.reset();
        rights.lose.reset();
        rights.holdable.reset();
        if (!play.scorers.empty() && play.scorers.back()) RemoveHolds(rights.holds, play.scorers.back());
    }
    // This runs in addition to the branches above, and is the only place that clears the save.
    if (play.battingBehindBefore && !(defense > attack)) {
        rights.saveable.reset();
        rights.holdable.reset();
    }
}

void FixHolds(const Rights& rights) {
    // Matches are gathered first because erasing inside the loop would invalidate its iterators. A
    // pitcher listed twice is collected twice, so both entries go.
    std::vector<std::optional<uint64_t>> collected;
    for (const std::optional<uint64_t>& entry : rights.holds) {
        if (entry == rights.win || entry == rights.lose || entry == rights.saveable) collected.push_back(entry);
    }
    for (const std::optional<uint64_t>& entry : collected) {
        const auto found = std::ranges::find(rights.holds, entry);
        if (found != rights.holds.end()) rights.holds.erase(found);
    }
}

}  // namespace Korvex::PitcherRightsRule
