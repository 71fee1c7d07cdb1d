#include "src/pvp/RealtimeManager.h"

namespace Korvex {

REGISTER(RealtimeManager)

}  // namespace Korvex
