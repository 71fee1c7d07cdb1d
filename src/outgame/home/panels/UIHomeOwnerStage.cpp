/*
 * Registers the stage panel, whose behaviour is all inline in its header.
 */
#include "src/outgame/home/panels/UIHomeOwnerStage.h"

namespace Korvex {

REGISTER(UIHomeOwnerStage)

}  // namespace Korvex
