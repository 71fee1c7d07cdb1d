#pragma once

#include <chrono>
#include <cstdint>

namespace Testing::Drive {

/// Keeps a driver's frames to a rate on the wall clock, as two drivers of one real-time match must, or as a window
/// shows them. Each frame is given the next slot of one schedule, not a period from its own start: a frame that wakes
/// late from its wait or runs long is made up by the frames after it, which wait less, so that over a run as many
/// frames go by as the wall clock allows and game time keeps to wall time on a busy machine too. A lag of more than
/// kMostBehind, as after a load, a restart or a stall, is given up rather than run off in one burst of frames.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kMostBehind = std::chrono::milliseconds(250);

    /// When the frame that began at `started` ends, as it is `now`, at `rate` frames a second: the caller waits until
    /// then, or not at all when that has passed. The first frame, and the first at a new rate, begin a new schedule
    /// from their start.
    Clock::time_point SlotEnd(Clock::time_point started, Clock::time_point now, double rate);

private:
    Clock::time_point Slot(int64_t frames) const;

    Clock::time_point m_Origin;
    int64_t m_Frames = 0;
    double m_Rate = 0;
};

}  // namespace Testing::Drive
