#include "src/match/hud/CatchErrorIcon.h"

namespace Korvex {

REGISTER(CatchErrorIcon)

}  // namespace Korvex
