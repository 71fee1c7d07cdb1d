#include "engine/render/gl/Driver.h"

#include <time.h>

namespace Engine::Gl {
namespace {

std::chrono::steady_clock::duration s_Spent{};
std::chrono::nanoseconds s_ProcessorSpent{};
bool s_CountingProcessor = false;

}  // namespace

std::chrono::steady_clock::duration DriverTime() {
    return s_Spent;
}

std::chrono::nanoseconds DriverProcessorTime() {
    return s_ProcessorSpent;
}

void CountDriverProcessorTime(bool on) {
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
        s_ProcessorSpent += ThreadProcessorTime() - m_ProcessorStarted;
    }
    s_Spent += std::chrono::steady_clock::now() - m_Started;
}

}  // namespace Engine::Gl
