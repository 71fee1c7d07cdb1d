#pragma once

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace Korvex {

/// A record of one number, for places that store only records.
template <class T>
struct NumberHolder {
    T n = 0;

    REFLECT_RECORD(NumberHolder, void, n)
};

REGISTER_TEMPLATE(NumberHolder)

using sInt = NumberHolder<int32_t>;
using uInt = NumberHolder<uint32_t>;
using sLong = NumberHolder<int64_t>;
using uLong = NumberHolder<uint64_t>;

}  // namespace Korvex
