#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// Which way a gradual turn goes: the shorter way, or forced clockwise or anticlockwise seen from above.
NAMED_ENUM(RotateDirection, int, Default, Right, Left)

}  // namespace Korvex
