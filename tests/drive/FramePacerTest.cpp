#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/drive/FramePacer.h"

namespace Testing::Drive {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// The length of `frames` frames at `rate`.
Clock::duration Frames(double frames, double rate) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frames / rate));
}

/// Runs `frames` frames at `rate` from `start`: each works for `work` and wakes `late` after its slot's end. Returns
/// when the last frame handed over.
Clock::time_point RunFrames(FramePacer& pacer, Clock::time_point start, int frames, double rate, Clock::duration work,
                            Clock::duration late) {
    Clock::time_point began = start;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point now = began + work;
        const Clock::time_point end = pacer.SlotEnd(began, now, rate);
        began = (end > now ? end : now) + late;
    }
    return began;
}

TEST(FramePacerTest, FramesThatWakeLateOrRunLongAreMadeUpByThoseAfterThem) {
    // On a busy machine every wait ends a few milliseconds late: a minute of frames still takes a minute of wall time,
    // give or take one wake-up, where a period counted from each frame's start took a quarter more.
    FramePacer pacer;
    const Clock::time_point start{};
    const Clock::time_point end = RunFrames(pacer, start, 3600, 60, 1ms, 4ms);
    EXPECT_GE(end - start, 60s);
    EXPECT_LE(end - start, 60s + 4ms);

    // One frame 200 ms long: the next ones do not wait until the schedule is met again, and then keep to it.
    FramePacer caught;
    Clock::time_point began = RunFrames(caught, start, 60, 60, 1ms, 0ms);
    EXPECT_EQ(caught.SlotEnd(began, began + 200ms, 60), start + Frames(61, 60));
    began += 200ms;
    int unwaited = 0;
    while (caught.SlotEnd(began, began + 1ms, 60) <= began + 1ms) {
        began += 1ms;
        ++unwaited;
    }
    EXPECT_EQ(unwaited, 11);
}

TEST(FramePacerTest, ALagBeyondTheLimitIsGivenUpAndTheScheduleStartsAgain) {
    FramePacer pacer;
    const Clock::time_point start{};
    const Clock::time_point began = RunFrames(pacer, start, 30, 60, 1ms, 0ms);
    // A two-second stall, as a restart of the game makes: no burst of 120 frames to run it off.
    const Clock::time_point after = began + 2s;
    EXPECT_EQ(pacer.SlotEnd(began, after, 60), after);
    const Clock::time_point next = after + 1ms;
    EXPECT_EQ(pacer.SlotEnd(next, next + 1ms, 60), next + Frames(1, 60));
    // Within the limit the lag is kept: 200 ms behind, the frame does not wait.
    FramePacer kept;
    RunFrames(kept, start, 1, 60, 1ms, 0ms);
    const Clock::time_point late = start + Frames(1, 60) + 200ms;
    EXPECT_EQ(kept.SlotEnd(start + Frames(1, 60), late, 60), start + Frames(2, 60));
}

TEST(FramePacerTest, ANewRateBeginsANewScheduleFromTheFramesStart) {
    FramePacer pacer;
    const Clock::time_point start{};
    const Clock::time_point began = RunFrames(pacer, start, 10, 60, 1ms, 2ms);
    const Clock::time_point slow = began + Frames(1, 30);
    EXPECT_EQ(pacer.SlotEnd(began, began + 1ms, 30), slow);
    const Clock::time_point end = RunFrames(pacer, slow, 300, 30, 1ms, 4ms);
    EXPECT_GE(end - slow, 10s);
    EXPECT_LE(end - slow, 10s + 4ms);
}

}  // namespace
}  // namespace Testing::Drive
