#include "engine/render/gl/Driver.h"

#include <time.h>

#include <algorithm>

namespace Engine::Gl {
namespace {

std::chrono::steady_clock::duration s_Spent{};
std::chrono::nanoseconds s_ProcessorSpent{};
bool s_CountingProcessor = false;
/// The processor time of one reading of the thread's processor clock. The two readings around a working call each
/// cost about a microsecond, half before the moment they read and half after it, so one reading's worth of their
/// cost falls outside the span they time: it is the measurement's, not the game's, and counts with the driver's.
std::chrono::nanoseconds s_ReadingCost{};

/// The least cost of a reading over a few runs of back-to-back readings; an interrupt only makes a run dearer.
std::chrono::nanoseconds ReadingCost() {
    constexpr int kRuns = 5;
    constexpr int kReadings = 64;
    std::chrono::nanoseconds least = std::chrono::nanoseconds::max();
    for (int run = 0; run < kRuns; ++run) {
        const std::chrono::nanoseconds start = ThreadProcessorTime();
        for (int i = 0; i < kReadings; ++i) ThreadProcessorTime();
        least = std::min(least, (ThreadProcessorTime() - start) / (kReadings + 1));
    }
    return least;
}

}  // namespace

std::chrono::steady_clock::duration DriverTime() {
    return s_Spent;
}

std::chrono::nanoseconds DriverProcessorTime() {
    return s_ProcessorSpent;
}

void CountDriverProcessorTime(bool on) {
    if (on && !s_CountingProcessor) s_ReadingCost = ReadingCost();
    s_CountingProcessor = on;
}

std::chrono::nanoseconds ThreadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

DriverScope::DriverScope(bool working) : m_Started(std::chrono::steady_clock::now()) {
    if (working && s_CountingProcessor) {
        m_ProcessorStarted = ThreadProcessorTime();
    }
}

DriverScope::~DriverScope() {
    if (m_ProcessorStarted.count() >= 0) {
        s_ProcessorSpent += ThreadProcessorTime() - m_ProcessorStarted + s_ReadingCost;
    }
    s_Spent += std::chrono::steady_clock::now() - m_Started;
}

}  // namespace Engine::Gl
