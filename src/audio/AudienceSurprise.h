#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// How strongly the crowd reacts to a play; larger is stronger.
NAMED_ENUM(AudienceSurpriseType, int, NegativeSmall = -1, PositiveSmall, PositiveMiddle, PositiveBig)
NAMED_ENUM(AudienceSurpriseTime, int, Short, Nomal, Loop)

}  // namespace Korvex
