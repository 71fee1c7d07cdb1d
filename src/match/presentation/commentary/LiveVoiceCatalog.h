#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/match/presentation/commentary/CommentaryCueTable.h"

namespace Korvex {

/// Every voice number that the commentary groups can ask for, in ascending order: the fixed cues of their
/// sentences, the rows of the cue tables, the team, inning, score and batting-result voices of the twelve clubs and
/// the two all-star sides, thirteen innings and scores up to ten, and the events spoken as their own number.
inline std::vector<uint32_t> ReachableLiveVoices() {
    std::vector<uint32_t> voices;
    const auto add = [&voices](std::initializer_list<uint32_t> numbers) {
        voices.insert(voices.end(), numbers.begin(), numbers.end());
    };
    const auto range = [&voices](uint32_t first, uint32_t last) {
        for (uint32_t n = first; n <= last; ++n) voices.push_back(n);
    };
    // The opening and the pitchers.
    add({1, 3, 4, 441, 442, 443, 726, 727, 748, 1318, 1319, 1320, 1321});
    // Innings and batters.
    add({5, 27, 28, 444, 445, 722, 723, 1323, 1324, 1325, 1326});
    range(6, 26);
    // Pitches and situations named with the attacking team.
    range(742, 746);
    range(1350, 1355);
    range(1367, 1369);
    // Runs and the score.
    range(362, 373);
    add({305, 306, 358, 359, 360, 361, 374, 375, 401, 402, 429, 430, 836, 837, 838, 842, 843, 844, 1062, 1487, 1643});
    // Home runs: the counted lines name one to four runs.
    range(385, 393);
    add({1464, 3686});
    for (const uint32_t first : {6000U, 6010U, 6020U, 6030U, 6040U, 6050U}) range(first + 1, first + 4);
    // The change of sides and the result.
    range(394, 407);
    range(410, 438);
    add({446, 447, 1489, 1490});
    // Teams, by their real ids: the clubs 1 to 12 and the all-star sides of either league, 21 and 22.
    for (const uint32_t offset : {2000U, 2200U, 2300U, 2400U, 2500U, 2600U, 2700U, 2900U}) {
        range(offset + static_cast<uint32_t>(Baseball::Team::TEAM_TOP),
              offset + static_cast<uint32_t>(Baseball::Team::TEAM_END));
        add({offset + static_cast<uint32_t>(Baseball::Team::FIRST_LEAGUE),
             offset + static_cast<uint32_t>(Baseball::Team::SECOND_LEAGUE)});
    }
    // Innings 0 to 12 as the current top, a top and a bottom half.
    range(522, 534);
    range(914, 926);
    range(535, 547);
    // Batting results, and the scores of both sides up to ten, low and high.
    range(548, 589);
    range(590, 721);
    // Events that their group does not know, spoken as their own number.
    add({50118});
    range(60001, 60006);
    range(70000, 70003);
    for (const auto& rows : {std::span<const LiveCueRow>(kPitchCueRows), std::span<const LiveCueRow>(kPlayCueRows)}) {
        for (const LiveCueRow& row : rows) {
            const int count = row.kind == LiveCue::One ? 1 : row.kind == LiveCue::OneOf3 ? 3 : 2;
            for (int i = 0; i < count; ++i) voices.push_back(row.cues[static_cast<size_t>(i)]);
        }
    }
    std::ranges::sort(voices);
    voices.erase(std::unique(voices.begin(), voices.end()), voices.end());
    return voices;
}

}  // namespace Korvex
