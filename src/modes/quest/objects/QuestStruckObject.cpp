/*
 * Registers the component whose presence marks a collider's object as a panel.
 */
#include "src/modes/quest/objects/QuestStruckObject.h"

namespace Korvex {

REGISTER(QuestStruckObject)

}  // namespace Korvex
