#include "src/match/presentation/stage/InGameStageManager.h"

#include "engine/physics/Collider.h"

namespace Korvex {

REGISTER(InGameStageManager)

}  // namespace Korvex
