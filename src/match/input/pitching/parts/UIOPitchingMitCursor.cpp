/*
 * Registers a part that has no behaviour of its own.
 */
#include "src/match/input/pitching/parts/UIOPitchingMitCursor.h"

namespace Korvex {

REGISTER(UIOPitchingMitCursor)

}  // namespace Korvex
