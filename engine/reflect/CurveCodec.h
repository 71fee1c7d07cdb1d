#pragma once

#include "engine/math/Curve.h"
#include "engine/reflect/Codec.h"

namespace Engine {

/// A list of keys, each [time, value] (flat) or [time, value, slope in, slope out].
ENGINE_DECLARE_CODEC(Curve);

}  // namespace Engine
