#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "src/core/text/MessageManager.h"

namespace Korvex::BenchText {

/// The text of `key`, formatted with `args`; the key itself where there is no text table.
template <class... Args>
std::string Get(std::string_view key, const Args&... args) {
    return MessageOr(key, key, args...);
}

}  // namespace Korvex::BenchText
