/*
 * Drives a booted game with random taps and drags and reports whether it kept reacting. PlayMonkey
 * boots a Session, then alternates one Monkey event with a fresh ScreenMark; while the mark stays
 * the same, game time runs towards kDeadScreenSeconds. Widgets are looked up anew in the live
 * scenes each time, so none is held across frames. The random choices come from one generator
 * seeded with the run's seed, and the order of the draws decides the sequence. Figures are
 * recorded after each event and again at the end or on an exception, so a failed run still returns
 * a filled line.
 */
#include "tests/support/drive/MonkeyRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <random>
#include <set>

#include "app/Launch.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointer.h"
#include "tests/support/drive/MatchRunner.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

/// Share of presses aimed at something that can be pressed; the rest land anywhere.
constexpr double kAimedShare = 0.5;
/// Share of events that are drags rather than taps.
constexpr double kDragShare = 0.3;

// The set gives sorted names without repeats, so "Title" and "Base" become "Base,Title" whatever
// order they were loaded in; an empty set gives an empty text.
std::string Joined(const std::set<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

/// The middles of the visible widgets that a press would reach.
std::vector<Vector2> PressablePoints() {
    std::vector<Vector2> points;
    for (const Ref<Widget>& widget : SceneObject::FindComponentsInScenes<Widget>()) {
        if (!widget->Touchable() || !widget->IsVisible()) continue;
        const Ref<SceneObject> object(widget->Object());
        const std::optional<Vector2> point = Pointer::ScreenPointOf(object);
        // An object without a screen point or out of the pointer's reach is dropped, so no aimed
        // press is spent on it.
        if (point && Pointer::CanReach(object)) {
            points.push_back(*point);
        }
    }
    return points;
}

/// What a person would see change: the scenes and the directors' states, the visible texts and how many objects
/// are active.
std::string ScreenMark() {
    std::string mark = Session::ProgressMark();
    for (const Ref<Label>& label : SceneObject::FindComponentsInScenes<Label>()) {
        if (label->IsVisible()) {
            // The separator keeps neighbouring texts apart: labels "1" and "23" give another mark
            // than "12" and "3".
            mark += '|';
            mark += label->Text();
        }
    }
    // The count of visible widgets catches a change that alters no text, such as an icon
    // appearing.
    int active = 0;
    for (const Ref<Widget>& widget : SceneObject::FindComponentsInScenes<Widget>()) {
        active += widget->IsVisible() ? 1 : 0;
    }
    return mark + '#' + std::to_string(active);
}

std::string Pixel(Vector2 point) {
    return "(" + std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)) + ")";
}

/// The object that a press at the point would go to, by its path, or "nothing".
std::string PressedPath(Vector2 point) {
    const Ref<SceneObject> object = Pointer::ObjectAt(point);
    return object ? object->Path() : std::string("nothing");
}

// Keeps the session by reference, so the session must outlive it. Adding, removing or reordering a
// draw from m_Random shifts the choices after it, and a seed then no longer replays the same run.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed, int traced) : m_Session(session), m_Random(seed), m_Traced(traced) {}

    void Event() {
        const std::vector<Vector2> pressable = PressablePoints();
        // The aiming draw comes first, so it is spent even when nothing is pressable and the press
        // falls back to Anywhere. The emptiness check also keeps Below from being called with
        // zero.
        const Vector2 from =
            Chance(kAimedShare) && !pressable.empty() ? pressable[Below(pressable.size())] : Anywhere();
        // Frame and target are read before the press, since the frames run below may already
        // change the scene. The lookup is skipped without tracing and takes no draw from m_Random.
        const int64_t frame = Time::FrameCount();
        const std::string pressed = m_Traced > 0 ? PressedPath(from) : std::string();
        if (Chance(kDragShare)) {
            const Vector2 to = Anywhere();
            // Gives 3 to 20 steps, as Below(18) ends at 17.
            const int steps = 3 + static_cast<int>(Below(18));
            Trace(frame, "drag " + Pixel(from) + " to " + Pixel(to) + " in " + std::to_string(steps) + " frames",
                  pressed);
            Input::Press(from);
            Frames(1);
            for (int step = 1; step <= steps; ++step) {
                // t ends at exactly 1, so the last move already stands at the release point: with
                // 4 steps the finger is at 0.25, 0.5, 0.75 and 1 of the way.
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                Input::Move(from + (to - from) * t);
                Frames(1);
            }
            Input::Release(to);
        } else {
            const int held = 1 + static_cast<int>(Below(6));
            Trace(frame, "tap " + Pixel(from) + " for " + std::to_string(held) + " frames", pressed);
            Input::Press(from);
            Frames(held);
            Input::Release(from);
        }
        // Between 1 and 20 frames pass after the release, so the next press never falls in the
        // same frame.
        Frames(1 + static_cast<int>(Below(20)));
    }

    bool HasPressable() const { return !PressablePoints().empty(); }

    /// The last events made, oldest first, one a line.
    std::string TraceText() const {
        std::string text;
        for (const std::string& line : m_Trace) {
            text += line + '\n';
        }
        return text;
    }

private:
    bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(m_Random) < share; }
    // Uniform over 0 to count - 1. The count must be at least 1, since 0 - 1 wraps to the largest
    // size_t.
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Random); }
    Vector2 Anywhere() {
        // Braces evaluate left to right, so x is drawn before y whatever the compiler.
        return {std::uniform_real_distribution<float>(0, static_cast<float>(Screen::Width()))(m_Random),
                std::uniform_real_distribution<float>(0, static_cast<float>(Screen::Height()))(m_Random)};
    }
    void Frames(int count) {
        for (; count > 0; --count) {
            m_Session.RunFrame();
        }
    }
    void Trace(int64_t frame, const std::string& event, const std::string& pressed) {
        if (m_Traced <= 0) return;
        ++m_Count;
        std::string states = Session::ProgressMark();
        // Line breaks become spaces so that each event stays on one line of the trace.
        std::replace(states.begin(), states.end(), '\n', ' ');
        m_Trace.push_back("#" + std::to_string(m_Count) + " frame " + std::to_string(frame) + ": " + event + " on " +
                          pressed + " [" + states + "]");
        // Only the newest m_Traced entries stay, while m_Count goes on: with 3 traced, the text
        // after 8 events shows #6 to #8.
        if (static_cast<int>(m_Trace.size()) > m_Traced) m_Trace.pop_front();
    }

    Session& m_Session;
    std::mt19937_64 m_Random;
    int m_Traced = 0;
    int m_Count = 0;
    std::deque<std::string> m_Trace;
};

}  // namespace

// Texts go through JsonEscaped, since an outcome can carry an exception's message with quotes or
// line breaks.
std::string MonkeyLine::ToJson() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", gameSeconds);
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.1f", wallSeconds);
    return "{\"seed\":" + std::to_string(seed) + ",\"events\":" + std::to_string(events) +
           ",\"made\":" + std::to_string(made) + ",\"frames\":" + std::to_string(frames) +
           ",\"game_seconds\":" + seconds + ",\"wall_seconds\":" + wall + ",\"scenes\":\"" + JsonEscaped(scenes) +
           "\",\"seen\":\"" + JsonEscaped(seen) + "\",\"outcome\":\"" + JsonEscaped(outcome) + "\"}";
}

MonkeyLine PlayMonkey(const Options& options, int events, const std::string& account, double wallSeconds, int traced) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    const auto elapsed = [started] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    MonkeyLine line;
    line.seed = options.seed;
    line.events = events;
    Session session(options);
    std::set<std::string> seen;
    const auto record = [&] {
        line.frames = Time::FrameCount();
        line.wallSeconds = elapsed();
        line.gameSeconds = Time::Unscaled();
        const std::vector<std::string> loaded = Scenes::LoadedNames();
        // What is loaded now replaces `scenes` but is added to `seen`, which therefore keeps the
        // scenes left since.
        line.scenes = Joined(std::set<std::string>(loaded.begin(), loaded.end()));
        seen.insert(loaded.begin(), loaded.end());
        line.seen = Joined(seen);
    };
    Monkey monkey(session, options.seed, traced);
    try {
        // The account has to be in place before Boot for the game to start signed in.
        if (!account.empty()) session.UseAccount(account);
        session.Boot(std::string(Korvex::App::kFirstScene));
        session.RunFrame();
        std::string mark = ScreenMark();
        double since = Time::Unscaled();
        // The wall limit is tested only between events, so a run can overshoot it by the length of
        // one event; 0 or less switches it off. Reaching it leaves the outcome empty, which
        // becomes "ok" below.
        for (; line.made < events && (wallSeconds <= 0 || elapsed() < wallSeconds); ++line.made) {
            monkey.Event();
            record();
            std::string now = ScreenMark();
            // Any difference in the mark restarts the clock. With the last change at 10 s, an
            // event ending at 129 s passes and one ending at 130 s is a dead screen. HasPressable
            // only chooses the wording, not the verdict.
            if (now != mark) {
                mark = std::move(now);
                since = Time::Unscaled();
            } else if (Time::Unscaled() - since >= kDeadScreenSeconds) {
                line.outcome = std::string("dead screen: nothing changed for ") +
                               std::to_string(static_cast<int>(kDeadScreenSeconds)) + " s of game time" +
                               (monkey.HasPressable() ? " though something could be pressed" : ", nothing to press");
                break;
            }
        }
        // Stands inside the try, so an exception here is reported as an error too and replaces a
        // dead-screen outcome.
        session.Finish();
        record();
        if (line.outcome.empty()) line.outcome = "ok";
    } catch (const std::exception& error) {
        record();
        line.outcome = std::string("error: ") + error.what();
    }
    if (line.outcome != "ok") {
        // The session, declared before the try, still exists when this report is taken.
        std::cerr << "seed " << options.seed << ": " << line.outcome << '\n' << Session::StallReport();
        if (traced > 0) std::cerr << "the last events:\n" << monkey.TraceText();
    }
    return line;
}

}  // namespace Testing::Drive
