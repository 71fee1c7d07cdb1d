#pragma once

#include <cstdint>
#include <optional>

#include "src/data/master/MasterCatalog.h"

namespace Korvex::Server {

/// The lowest and the highest score with which some play of a quest stage can end.
struct QuestScoreRange {
    int64_t lowest = 0;
    int64_t highest = 0;

    bool Holds(int64_t score) const { return lowest <= score && score <= highest; }
};

/// A board of the struck-out game has 3 by 3 panels.
inline constexpr int kStruckPanels = 9;

/// The scores of the plays of a stage that use at most `tries` of its tries (all of them when `tries` is larger) and
/// end cleared or not, by the rules of its game as the game scores them: the points of each play, its combos, and
/// the end of the mission as soon as its norma is reached in every game that ends so. None when no such play exists.
std::optional<QuestScoreRange> QuestScores(const MasterCatalog::QuestStageRow& row, int tries, bool cleared);

}  // namespace Korvex::Server
