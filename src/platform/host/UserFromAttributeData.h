#pragma once

#include <optional>
#include <string>

namespace Korvex {

/// Where the user came from, according to the install referrer.
struct UserFromAttributeData {
    std::optional<std::string> fromCode;
    std::optional<std::string> fromParam;
    std::optional<std::string> fromAffiliate;
};

}  // namespace Korvex
