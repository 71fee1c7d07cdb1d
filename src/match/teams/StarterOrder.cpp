/*
 * Ranks starters by rest, with the position number as the tie-breaker.
 */
#include "src/match/teams/StarterOrder.h"

#include <optional>

#include "src/data/records/CardRecords.h"

namespace Korvex::StarterOrder {

int PositionValue(const CardPtr& card) {
    const std::optional<Baseball::Position> position = card ? card->CurrentPosition() : std::nullopt;
    return position ? static_cast<int>(*position) : 0;
}

bool ComparerStarter(const CardPtr& x, const CardPtr& y) {
    // Two empty entries give false both ways round, as a sort needs of entries that rank equal.
    if (!x || !y) return x && !y;  // empty entries go last
    const Engine::TimeSpan restX = x->GetGameInterval();
    const Engine::TimeSpan restY = y->GetGameInterval();
    if (restX != restY) return restX < restY;
    // With equal rest, position 1 against 3 gives -2, so x goes first; equal positions give false.
    return PositionValue(x) - PositionValue(y) < 0;
}

}  // namespace Korvex::StarterOrder
