#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <limits>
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

/// The parts of a frame that its phases split it into, in order.
enum class Part { Updates, Graphs, Animation, Render, Count };
constexpr std::array<const char*, static_cast<size_t>(Part::Count)> kPartNames{"updates", "graphs", "animation",
                                                                               "render"};

/// While a measure runs, the game thread's processor time outside the graphics driver at the bounds of a frame's
/// parts, read by steps that run first in the frame's phases (the render's end last in its phase). The updates hold
/// the input, the fixed steps, the frame hooks and their routines; the graphs the tweens and the graphs, where the
/// directors change state; the animation the animators and the late hooks; the render the cameras' drawing and the
/// screen's swap.
struct PartClock {
    bool on = false;
    double at = 0;
    int part = -1;
    int readings = 0;
    std::array<double, static_cast<size_t>(Part::Count)> seconds{};

    void Begin() {
        seconds.fill(0);
        readings = 0;
        part = -1;
    }

    /// Ends the part under way, if any, and begins `next` (none at Count).
    void Mark(Part next) {
        if (!on) return;
        const double now = Graphics::ThreadProcessorSeconds() - Graphics::DriverProcessorSeconds();
        ++readings;
        if (part >= 0) seconds[static_cast<size_t>(part)] += now - at;
        at = now;
        part = next == Part::Count ? -1 : static_cast<int>(next);
    }
};
PartClock s_Parts;

constexpr int kBeforeAll = std::numeric_limits<int>::min();
constexpr int kAfterAll = std::numeric_limits<int>::max();
const FrameStep s_UpdatesBegin{FramePhase::Input, [] { s_Parts.Mark(Part::Updates); }, kBeforeAll};
const FrameStep s_GraphsBegin{FramePhase::Tweens, [] { s_Parts.Mark(Part::Graphs); }, kBeforeAll};
const FrameStep s_AnimationBegin{FramePhase::Animation, [] { s_Parts.Mark(Part::Animation); }, kBeforeAll};
const FrameStep s_LateEnd{FramePhase::Layout, [] { s_Parts.Mark(Part::Count); }, kBeforeAll};
const FrameStep s_RenderBegin{FramePhase::Render, [] { s_Parts.Mark(Part::Render); }, kBeforeAll};
const FrameStep s_RenderEnd{FramePhase::Render, [] { s_Parts.Mark(Part::Count); }, kAfterAll};

/// The processor time of one reading of the clock that the parts are timed by, the least over a few runs: the
/// readings taken inside a frame are the measure's, not the game's.
double ReadingSeconds() {
    constexpr int kRuns = 5;
    constexpr int kReadings = 64;
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        const double start = Graphics::ThreadProcessorSeconds();
        for (int i = 0; i < kReadings; ++i) Graphics::ThreadProcessorSeconds();
        least = std::min(least, (Graphics::ThreadProcessorSeconds() - start) / (kReadings + 1));
    }
    return least;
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
    /// The processor time of each part of each frame (`Part`), as `processor` is.
    std::array<std::vector<double>, static_cast<size_t>(Part::Count)> parts;

    /// `beforeFrame`, when given, runs before each frame with its number, outside the times.
    void Run(Session& session, int count, const std::function<void(int)>& beforeFrame = {}) {
        Graphics::CountDriverProcessorTime(true);
        const double reading = ReadingSeconds();
        s_Parts.on = true;
        for (int frame = 0; frame < count; ++frame) {
            if (beforeFrame) beforeFrame(frame);
            const double driverBefore = Graphics::DriverSeconds();
            const double driverProcessorBefore = Graphics::DriverProcessorSeconds();
            const double waitedBefore = WaitedForProcessorMs();
            s_Parts.Begin();
            const double processorBefore = Graphics::ThreadProcessorSeconds();
            session.RunFrame();
            const double ran = Graphics::ThreadProcessorSeconds() - processorBefore - s_Parts.readings * reading;
            const double inDriver = (Graphics::DriverSeconds() - driverBefore) * 1000;
            const double ranInDriver = Graphics::DriverProcessorSeconds() - driverProcessorBefore;
            waiting.push_back(WaitedForProcessorMs() - waitedBefore);
            wall.push_back(session.LastFrameSeconds() * 1000);
            driver.push_back(inDriver);
            own.push_back(std::max(wall.back() - inDriver, 0.0));
            processor.push_back(std::max(ran - ranInDriver, 0.0) * 1000);
            drawCalls.push_back(Graphics::DrawCalls());
            for (size_t part = 0; part < parts.size(); ++part) {
                parts[part].push_back(std::max(s_Parts.seconds[part] - reading, 0.0) * 1000);
            }
        }
        s_Parts.on = false;
        Graphics::CountDriverProcessorTime(false);
    }
};

std::string Summary(const std::vector<double>& values) {
    std::ostringstream text;
    text << "{\"p50\": " << Percentile(values, 0.5) << ", \"p99\": " << Percentile(values, 0.99)
         << ", \"max\": " << Percentile(values, 1) << "}";
    return text.str();
}

/// Where the time of the frames goes, part by part: the median of each part over all the frames, and its mean over the
/// frames whose processor time is at or above their p99, where a burst shows which part it lies in.
std::string PartsSummary(const FrameTimes& times) {
    const double p99 = Percentile(times.processor, 0.99);
    std::vector<size_t> top;
    for (size_t frame = 0; frame < times.processor.size(); ++frame) {
        if (times.processor[frame] >= p99) top.push_back(frame);
    }
    std::ostringstream text;
    text << "{";
    for (size_t part = 0; part < times.parts.size(); ++part) {
        double sum = 0;
        for (const size_t frame : top) sum += times.parts[part][frame];
        text << (part > 0 ? ", " : "") << "\"" << kPartNames[part]
             << "\": {\"p50\": " << Percentile(times.parts[part], 0.5)
             << ", \"at_p99\": " << (top.empty() ? 0 : sum / top.size()) << "}";
    }
    text << "}";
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
         << ", \"undrawn_waiting_ms\": " << Summary(undrawn.waiting) << ", \"drawn_parts_ms\": " << PartsSummary(drawn)
         << ", \"undrawn_parts_ms\": " << PartsSummary(undrawn)
         << ", \"draw_calls\": {\"p50\": " << Percentile(drawn.drawCalls, 0.5)
         << ", \"max\": " << Percentile(drawn.drawCalls, 1) << "}}";
    out << line.str() << std::endl;
}

}  // namespace Testing::Drive::ScriptCommands
