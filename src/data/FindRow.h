#pragma once

#include <algorithm>
#include <functional>

namespace Korvex {

/// The first row of a table whose `key` (a member or a function) equals `value`, or null.
template <class Table, class Key, class Value>
auto* FindRow(Table& table, Key key, const Value& value) {
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const auto& r) { return std::invoke(key, r) == value; });
    return row == table.end() ? nullptr : &*row;
}

}  // namespace Korvex
