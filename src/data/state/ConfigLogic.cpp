#include "src/data/state/ConfigLogic.h"

namespace Korvex {

REGISTER(ConfigLogic)

}  // namespace Korvex
