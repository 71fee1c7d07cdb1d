#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "src/core/text/MessageManager.h"

namespace Korvex::BenchText {

/// The text of `key`, formatted with `args`; the key itself where there is no text table.
template <class... Args>
std::string Get(std::string_view key, const Args&... args) {
    if (!MessageManager::IsValid()) return std::string(key);
    return MessageManager::I()->GetMessage(key, args...);
}

}  // namespace Korvex::BenchText
