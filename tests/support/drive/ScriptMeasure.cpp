#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

namespace {

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

/// How long this thread has been ready to run but waited for a processor, in milliseconds; 0 where the system does
/// not tell.
double WaitedForProcessorMs() {
    std::ifstream stats("/proc/thread-self/schedstat");
    double running = 0;
    double waiting = 0;
    return stats >> running >> waiting ? waiting / 1e6 : 0;
}

/// What a run of frames took, each in milliseconds.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> driver;     ///< Inside the graphics driver.
    std::vector<double> own;        ///< The rest: the game's own work.
    std::vector<double> processor;  ///< The game thread's processor time outside the driver: its own work, untimed
                                    ///< by waits for a processor or for the server's threads.
    std::vector<double> waiting;    ///< Ready to run, inside the driver or out, but without a processor.
    std::vector<double> drawCalls;

    /// `beforeFrame`, when given, runs before each frame with its number, outside the times.
    void Run(Session& session, int count, const std::function<void(int)>& beforeFrame = {}) {
        Graphics::CountDriverProcessorTime(true);
        for (int frame = 0; frame < count; ++frame) {
            if (beforeFrame) beforeFrame(frame);
            const double driverBefore = Graphics::DriverSeconds();
            const double driverProcessorBefore = Graphics::DriverProcessorSeconds();
            const double waitedBefore = WaitedForProcessorMs();
            const double processorBefore = Graphics::ThreadProcessorSeconds();
            session.RunFrame();
            const double ran = Graphics::ThreadProcessorSeconds() - processorBefore;
            const double inDriver = (Graphics::DriverSeconds() - driverBefore) * 1000;
            const double ranInDriver = Graphics::DriverProcessorSeconds() - driverProcessorBefore;
            waiting.push_back(WaitedForProcessorMs() - waitedBefore);
            wall.push_back(session.LastFrameSeconds() * 1000);
            driver.push_back(inDriver);
            own.push_back(std::max(wall.back() - inDriver, 0.0));
            processor.push_back(std::max(ran - ranInDriver, 0.0) * 1000);
            drawCalls.push_back(Graphics::DrawCalls());
        }
        Graphics::CountDriverProcessorTime(false);
    }
};

std::string Summary(const std::vector<double>& values) {
    std::ostringstream text;
    text << "{\"p50\": " << Percentile(values, 0.5) << ", \"p99\": " << Percentile(values, 0.99)
         << ", \"max\": " << Percentile(values, 1) << "}";
    return text.str();
}

/// A finger that sweeps between two points for the frames of a measure, or swipes between them: `Before(frame)` puts
/// it where it is in that frame.
class MeasuredFinger {
public:
    MeasuredFinger(Vector2 from, Vector2 to, bool swipes) : m_From(from), m_To(to), m_Swipes(swipes) {}

    /// Where a sweep starts: the finger is held there before the first frame.
    void Start() const {
        if (!m_Swipes) Input::Press(m_From);
    }

    void Before(int frame) const {
        const int phase = frame % (2 * kHalf);
        if (!m_Swipes) {
            // Held, from the first point to the second and back every 2 * kHalf frames.
            const float t = static_cast<float>(phase < kHalf ? phase : 2 * kHalf - phase) / kHalf;
            Input::Move(m_From + (m_To - m_From) * t);
            return;
        }
        // A swipe from the first point to the second, then after kHalf frames one back, each pressed, moved over
        // kSwipeFrames frames and lifted, so that what pages by swipes pages to and fro.
        const bool back = phase >= kHalf;
        const int step = back ? phase - kHalf : phase;
        const Vector2 from = back ? m_To : m_From;
        const Vector2 to = back ? m_From : m_To;
        if (step == 0) {
            Input::Press(from);
        } else if (step < kSwipeFrames) {
            Input::Move(from + (to - from) * (static_cast<float>(step) / kSwipeFrames));
        } else if (step == kSwipeFrames) {
            Input::Release(to);
        }
    }

    /// Lifts the finger where a sweep ends; a swipe has been lifted already, unless the frames ended inside one.
    void Finish(int frames) const {
        const int phase = frames % (2 * kHalf);
        const int step = phase >= kHalf ? phase - kHalf : phase;
        if (!m_Swipes) {
            Input::Release(m_From);
        } else if (step > 0 && step <= kSwipeFrames) {
            Input::Release(phase >= kHalf ? m_From : m_To);
        }
    }

private:
    static constexpr int kHalf = 15;
    static constexpr int kSwipeFrames = 4;

    Vector2 m_From;
    Vector2 m_To;
    bool m_Swipes;
};

}  // namespace

/// Runs frames drawn and then not drawn, so that the share of drawing shows apart from the rest of the game's work,
/// and sets the time spent inside the graphics driver apart from the game's own in each.
void Measure(Session& session, const Command& command, std::ostream& out) {
    const std::vector<std::string>& arguments = command.arguments;
    const int count = Number<int>(arguments[0]);
    // With a drag, finger 0 is held and sweeps from the first point to the second and back every 30 frames; with a
    // swipe it swipes from the first to the second, and back 15 frames later.
    std::optional<MeasuredFinger> finger;
    if (arguments.size() == 6) {
        finger.emplace(Vector2(Number<float>(arguments[2]), Number<float>(arguments[3])),
                       Vector2(Number<float>(arguments[4]), Number<float>(arguments[5])), arguments[1] == "swipe");
        finger->Start();
        session.RunFrame();
    }
    int offset = 0;  // the undrawn frames go on where the drawn ones stopped
    std::function<void(int)> before;
    if (finger) before = [&finger, &offset](int frame) { finger->Before(offset + frame); };
    const bool wasDrawing = World::IsDrawing();
    FrameTimes drawn, undrawn;
    World::SetDrawing(CanLook());
    drawn.Run(session, count, before);
    World::SetDrawing(false);
    offset = count;
    undrawn.Run(session, count, before);
    World::SetDrawing(wasDrawing);
    if (finger) {
        finger->Finish(2 * count);
        session.RunFrame();
    }
    std::ostringstream line;
    line << "{\"frames\": " << count << ", \"drawn\": " << (CanLook() ? "true" : "false")
         << ", \"drawn_ms\": " << Summary(drawn.wall) << ", \"drawn_own_ms\": " << Summary(drawn.own)
         << ", \"drawn_cpu_ms\": " << Summary(drawn.processor) << ", \"drawn_driver_ms\": " << Summary(drawn.driver)
         << ", \"drawn_waiting_ms\": " << Summary(drawn.waiting) << ", \"undrawn_ms\": " << Summary(undrawn.wall)
         << ", \"undrawn_own_ms\": " << Summary(undrawn.own) << ", \"undrawn_cpu_ms\": " << Summary(undrawn.processor)
         << ", \"undrawn_driver_ms\": " << Summary(undrawn.driver)
         << ", \"undrawn_waiting_ms\": " << Summary(undrawn.waiting)
         << ", \"draw_calls\": {\"p50\": " << Percentile(drawn.drawCalls, 0.5)
         << ", \"max\": " << Percentile(drawn.drawCalls, 1) << "}}";
    out << line.str() << std::endl;
}

}  // namespace Testing::Drive::ScriptCommands
