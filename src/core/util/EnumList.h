#pragma once

#include <type_traits>
#include <vector>

namespace Korvex {

/// A list of enumeration values.
template <class T>
    requires std::is_enum_v<T>
using EnumList = std::vector<T>;

}  // namespace Korvex
