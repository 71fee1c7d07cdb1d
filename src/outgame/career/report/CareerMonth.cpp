/*
 * Looks up a day by zero-based index; a missing list or an index out of range gives null.
 */
#include "src/outgame/career/report/CareerMonth.h"

namespace Korvex {

const CareerDay* CareerMonth::GetDay(int dayNum) const {
    if (!m_Days || dayNum < 0 || dayNum >= static_cast<int>(m_Days->size())) return nullptr;
    return &(*m_Days)[static_cast<size_t>(dayNum)];
}

}  // namespace Korvex
