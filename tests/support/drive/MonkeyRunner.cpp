#include "tests/support/drive/MonkeyRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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
            mark += '|';
            mark += label->Text();
        }
    }
    int active = 0;
    for (const Ref<Widget>& widget : SceneObject::FindComponentsInScenes<Widget>()) {
        active += widget->IsVisible() ? 1 : 0;
    }
    return mark + '#' + std::to_string(active);
}

class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : m_Session(session), m_Random(seed) {}

    void Event() {
        const std::vector<Vector2> pressable = PressablePoints();
        const Vector2 from =
            Chance(kAimedShare) && !pressable.empty() ? pressable[Below(pressable.size())] : Anywhere();
        if (Chance(kDragShare)) {
            const Vector2 to = Anywhere();
            const int steps = 3 + static_cast<int>(Below(18));
            Input::Press(from);
            Frames(1);
            for (int step = 1; step <= steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                Input::Move(from + (to - from) * t);
                Frames(1);
            }
            Input::Release(to);
        } else {
            Input::Press(from);
            Frames(1 + static_cast<int>(Below(6)));
            Input::Release(from);
        }
        Frames(1 + static_cast<int>(Below(20)));
    }

    bool HasPressable() const { return !PressablePoints().empty(); }

private:
    bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(m_Random) < share; }
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Random); }
    Vector2 Anywhere() {
        return {std::uniform_real_distribution<float>(0, static_cast<float>(Screen::Width()))(m_Random),
                std::uniform_real_distribution<float>(0, static_cast<float>(Screen::Height()))(m_Random)};
    }
    void Frames(int count) {
        for (; count > 0; --count) {
            m_Session.RunFrame();
        }
    }

    Session& m_Session;
    std::mt19937_64 m_Random;
};

}  // namespace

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

MonkeyLine PlayMonkey(const Options& options, int events, const std::string& account, double wallSeconds) {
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
        line.scenes = Joined(std::set<std::string>(loaded.begin(), loaded.end()));
        seen.insert(loaded.begin(), loaded.end());
        line.seen = Joined(seen);
    };
    try {
        if (!account.empty()) session.UseAccount(account);
        session.Boot(std::string(Korvex::App::kFirstScene));
        session.RunFrame();
        Monkey monkey(session, options.seed);
        std::string mark = ScreenMark();
        double since = Time::Unscaled();
        for (; line.made < events && (wallSeconds <= 0 || elapsed() < wallSeconds); ++line.made) {
            monkey.Event();
            record();
            std::string now = ScreenMark();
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
        session.Finish();
        record();
        if (line.outcome.empty()) line.outcome = "ok";
    } catch (const std::exception& error) {
        record();
        line.outcome = std::string("error: ") + error.what();
    }
    if (line.outcome != "ok") {
        std::cerr << "seed " << options.seed << ": " << line.outcome << '\n' << Session::StallReport();
    }
    return line;
}

}  // namespace Testing::Drive
