#pragma once

#include <string>
#include <vector>

namespace Pack {

/// Fills the places "%0" to "%9" of a pattern with the values of those numbers. The generators write YAML through it,
/// whose braces a pattern of `Format` would take for its own.
inline std::string Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            out += values.at(static_cast<size_t>(pattern[i + 1] - '0'));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace Pack
