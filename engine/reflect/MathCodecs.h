#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Codec.h"

namespace Engine {

/// [center, size].
ENGINE_DECLARE_CODEC(Bounds);
/// A list of keys, or {keys: [...], wrap: Loop}. A key is [time, value, inTangent, outTangent]; with one tangent it
/// serves both sides, and with none the curve runs straight to the neighbouring keys.
ENGINE_DECLARE_CODEC(Curve);

}  // namespace Engine
