/*
 * Looks up the cue row of an event by binary search, and stops the build if either cue table is
 * out of order.
 */
#include "src/match/presentation/commentary/CommentaryCueTable.h"

#include <algorithm>

namespace Korvex {

namespace {

constexpr bool IsAscending(std::span<const LiveCueRow> rows) {
    for (size_t i = 1; i < rows.size(); ++i) {
        // Equal ids fail as well, so an event can't have two rows in one table.
        if (static_cast<int>(rows[i - 1].id) >= static_cast<int>(rows[i].id)) return false;
    }
    return true;
}
static_assert(IsAscending(kPitchCueRows) && IsAscending(kPlayCueRows), "the cue tables are searched by id");

}  // namespace

const LiveCueRow* FindCueRow(std::span<const LiveCueRow> rows, LiveEventId id) {
    const auto it = std::ranges::lower_bound(rows, static_cast<int>(id), {},
                                             [](const LiveCueRow& row) { return static_cast<int>(row.id); });
    // The search stops at the first id not below the wanted one, which may be a later event's row;
    // the comparison turns that case into null.
    return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace Korvex
