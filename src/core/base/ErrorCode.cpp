/*
 * Tells whether a network error code falls in one of a fixed list of inclusive number ranges.
 */
#include "src/core/base/ErrorCode.h"

#include <algorithm>

namespace Korvex::Network {
namespace {

struct CodeRange {
    int first;
    int last;
};

// Both ends count, so {4, 9} accepts 9 but not 10, and {11, 11} accepts one code.
constexpr CodeRange dispErrorCode[] = {
    {0, 2},     {4, 9},     {11, 11},   {16, 19},   {161, 164},     {180, 181},       {213, 213},
    {407, 407}, {613, 615}, {620, 623}, {903, 904}, {30005, 30005}, {101007, 101007}, {300001, 300021},
};

}  // namespace

bool ErrorCodeData::IsDispErrorCode(ErrorCode code) {
    const int number = static_cast<int>(code);
    return std::ranges::any_of(dispErrorCode,
                               [number](CodeRange range) { return range.first <= number && number <= range.last; });
}

}  // namespace Korvex::Network
