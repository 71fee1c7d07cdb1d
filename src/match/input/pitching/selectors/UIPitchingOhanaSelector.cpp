/*
 * Registers the panel class, whose members are all defined in its header.
 */
#include "src/match/input/pitching/selectors/UIPitchingOhanaSelector.h"

namespace Korvex {

REGISTER(UIPitchingOhanaSelector)

}  // namespace Korvex
