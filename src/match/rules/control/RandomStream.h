#pragma once

#include <array>
#include <cstdint>

namespace Korvex {

/// The subtractive generator behind the match's random streams. Every client and every replay must draw the same
/// numbers from the same seed, so the algorithm is fixed to the bit, wrapping on overflow.
class RandomStream {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    explicit RandomStream(int32_t seed);

    /// One step: a double in [0, 1).
    double Sample();
    /// One step: an integer in [0, n).
    int32_t Next(int32_t n);
    /// One step: an integer in [min, max).
    int32_t Next(int32_t min, int32_t max);

private:
    std::array<int32_t, 56> m_Table{};
    int m_First = 0;
    int m_Second = 31;
};

}  // namespace Korvex
