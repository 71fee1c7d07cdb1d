#pragma once

#include <cmath>
#include <sstream>
#include <string>

namespace Pack {

/// A number as the generators write it into content YAML: at most `decimals` places, with no trailing zeros or
/// point, and 0 for anything within half a thousandth of it, so that no "-0" appears.
inline std::string TrimmedNumber(float value, int decimals) {
    if (std::fabs(value) < 0.0005f) value = 0;
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    std::string text = out.str();
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace Pack
