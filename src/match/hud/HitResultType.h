#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The banners that show the call of a play.
NAMED_ENUM(HitResultType, int, Hit, Foul, Out, Ball, Strike, Safe, Fair, InfieldFly, DoublePlay, TriplePlay, Change,
           NicePlay, GameSet, FourBall)

}  // namespace Korvex
