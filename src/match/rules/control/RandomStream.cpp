/*
 * Fills a table of 55 numbers from the seed, then makes each new number from the difference of two
 * entries and writes it back, so every draw depends on the draws before it.
 */
#include "src/match/rules/control/RandomStream.h"

namespace Korvex {

namespace {

// Goes through unsigned because signed overflow is undefined in C++.
int32_t Subtract(int32_t lhs, int32_t rhs) {
    return static_cast<int32_t>(static_cast<uint32_t>(lhs) - static_cast<uint32_t>(rhs));
}

int32_t AddWrapped(int32_t lhs, int32_t rhs) {
    return static_cast<int32_t>(static_cast<uint32_t>(lhs) + static_cast<uint32_t>(rhs));
}

int32_t Abs(int32_t value) {
    return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}

}  // namespace

RandomStream::RandomStream(int32_t seed) {
    int32_t mj = Subtract(MSEED, Abs(seed));
    m_Table[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the index visits 1 to 54 once each: 21, 42, 8 and so on.
        // Entry 0 stays unused.
        const int ii = (21 * i) % 55;
        m_Table[ii] = mk;
        mk = Subtract(mj, mk);
        if (mk < 0) mk = AddWrapped(mk, MBIG);
        mj = m_Table[ii];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            m_Table[i] = Subtract(m_Table[i], m_Table[1 + (i + 30) % 55]);
            if (m_Table[i] < 0) m_Table[i] = AddWrapped(m_Table[i], MBIG);
        }
    }
}

double RandomStream::Sample() {
    if (++m_First >= 56) m_First = 1;
    if (++m_Second >= 56) m_Second = 1;
    int32_t value = Subtract(m_Table[m_First], m_Table[m_Second]);
    if (value < 0) value = AddWrapped(value, MBIG);
    m_Table[m_First] = value;
    return value * (1.0 / MBIG);
}

int32_t RandomStream::Next(int32_t n) {
    return static_cast<int32_t>(Sample() * n);
}

int32_t RandomStream::Next(int32_t min, int32_t max) {
    const uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    // A range of 0 or 1 leaves only `min`, and the stream does not move.
    if (range < 2) return min;
    const double sample = Sample();
    return static_cast<int32_t>(static_cast<uint32_t>(sample * range) + static_cast<uint32_t>(min));
}

}  // namespace Korvex
