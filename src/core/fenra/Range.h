#pragma once

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"

namespace Fenra {

/// A pair of limits that content can set.
struct Range {
    float min = 0;
    float max = 0;

    /// Drawn from the general random source; both ends are included.
    float RandomValue() const { return Engine::Random::Range(min, max); }

    REFLECT_RECORD(Range, void, min, max)
};

}  // namespace Fenra
