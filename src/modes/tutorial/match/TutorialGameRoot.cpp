/*
 * Registers the tutorial match's root type, which adds no behaviour of its own.
 */
#include "src/modes/tutorial/match/TutorialGameRoot.h"

namespace Korvex {

REGISTER(TutorialGameRoot)

}  // namespace Korvex
