#include "tests/support/drive/FrameTrace.h"

#include <chrono>
#include <iomanip>
#include <stdexcept>
#include <vector>

#include "engine/scene/PendingWork.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

FrameTrace::FrameTrace(const std::filesystem::path& file) : m_Out(file) {
    if (!m_Out) throw std::runtime_error("cannot write the trace " + file.string());
}

void FrameTrace::Observe(double wallSeconds) {
    using Engine::Time;
    // The monotonic clock's reading at the frame's end lets a profile taken beside the trace be cut into frames.
    const double monotonic = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    m_Out << "frame " << Time::FrameCount() << " game " << Time::Unscaled() << " wall_ms " << wallSeconds * 1000.0
          << " end " << std::fixed << std::setprecision(6) << monotonic << std::defaultfloat << '\n';
    std::string progress = Session::ProgressMark();
    if (progress != m_Progress) {
        m_Out << "  progress " << progress << '\n';
        m_Progress = std::move(progress);
    }
    const std::vector<std::string> lines = Engine::RoutineScheduler::DescribeWaits();
    const std::set<std::string> waits(lines.begin(), lines.end());
    for (const std::string& wait : m_Waits) {
        if (!waits.contains(wait)) m_Out << "  - " << wait << '\n';
    }
    for (const std::string& wait : waits) {
        if (!m_Waits.contains(wait)) m_Out << "  + " << wait << '\n';
    }
    m_Waits = waits;
    // Work of one kind often comes in runs, such as every asset of a bundle: a run is one line with its count.
    const std::vector<std::string> work = Engine::PendingWork::OutstandingLabels();
    for (size_t i = 0; i < work.size();) {
        size_t end = i + 1;
        while (end < work.size() && work[end] == work[i]) ++end;
        m_Out << "  work " << work[i];
        if (end - i > 1) m_Out << " (" << end - i << " times)";
        m_Out << '\n';
        i = end;
    }
    m_Out.flush();
}

}  // namespace Testing::Drive
