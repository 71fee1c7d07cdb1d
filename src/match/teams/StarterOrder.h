#pragma once

#include "src/data/records/RecordsFwd.h"

namespace Korvex::StarterOrder {

/// The card's position as its number; 0 for no card or a card without a position.
int PositionValue(const CardPtr& card);
/// Orders two starters: the shorter rest first, then the lower position. Empty entries go last.
bool ComparerStarter(const CardPtr& x, const CardPtr& y);

}  // namespace Korvex::StarterOrder
