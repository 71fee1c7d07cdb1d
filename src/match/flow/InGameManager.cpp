#include "src/match/flow/InGameManager.h"

namespace Korvex {

REGISTER(InGameManager)

}  // namespace Korvex
