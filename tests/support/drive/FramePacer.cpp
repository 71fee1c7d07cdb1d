#include "tests/support/drive/FramePacer.h"

namespace Testing::Drive {

FramePacer::Clock::time_point FramePacer::Slot(int64_t frames) const {
    // From the origin, not summed a period at a time, so that the rounding of a period to the clock's ticks does not
    // add up over a run.
    return m_Origin + std::chrono::duration_cast<Clock::duration>(
                          std::chrono::duration<double>(static_cast<double>(frames) / m_Rate));
}

FramePacer::Clock::time_point FramePacer::SlotEnd(Clock::time_point started, Clock::time_point now, double rate) {
    if (m_Frames == 0 || rate != m_Rate) {
        m_Origin = started;
        m_Rate = rate;
        m_Frames = 0;
    }
    const Clock::time_point end = Slot(++m_Frames);
    if (end + kMostBehind < now) {
        // Too far behind: this frame does not wait, and the next one begins a new schedule from its start.
        m_Frames = 0;
        return now;
    }
    return end;
}

}  // namespace Testing::Drive
