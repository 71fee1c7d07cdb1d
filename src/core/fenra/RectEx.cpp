/*
 * Tests corners, compares and hashes rectangles field by field.
 */
#include "src/core/fenra/RectEx.h"

#include <bit>
#include <cmath>

namespace Fenra {

bool RectEx::Contains(float x, float y, float w, float h) const {
    // A rectangle that covers this one entirely, or crosses it with all corners outside, gives
    // false.
    return Contains(x, y) || Contains(x + w, y) || Contains(x + w, y + h) || Contains(x, y + h);
}

bool RectEx::Equals(const RectEx& other) const {
    const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return same(X, other.X) && same(Y, other.Y) && same(W, other.W) && same(H, other.H);
}

int32_t RectEx::GetHashCode() const {
    const auto bits = [](float value) { return std::bit_cast<int32_t>(value); };
    // Shifts by different amounts keep equal fields from simply cancelling under xor.
    return bits(X) ^ (bits(W) << 2) ^ (bits(Y) >> 2) ^ (bits(H) >> 1);
}

}  // namespace Fenra
