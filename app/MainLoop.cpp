#include "app/MainLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/display/Display.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Korvex::App {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a suspended app looks for the window to come back.
constexpr std::chrono::milliseconds kSuspendedPoll{50};
/// Further behind than this, the loop stops trying to catch up and starts counting afresh.
constexpr std::chrono::milliseconds kMostLag{250};

extern "C" void AskToQuit(int /*signal*/) {
    Engine::World::RequestQuit();
}

}  // namespace

void StopOnTerminationSignals() {
    struct sigaction action{};
    action.sa_handler = &AskToQuit;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

void RunUntilQuit() {
    Clock::time_point due = Clock::now();
    while (!Engine::World::IsQuitRequested()) {
        if (Engine::World::IsPaused()) {
            Engine::Display::PollEvents();
            std::this_thread::sleep_for(kSuspendedPoll);
            due = Clock::now();
            continue;
        }
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / Engine::Time::TargetFrameRate()));
        const Clock::time_point now = Clock::now();
        if (now - due > kMostLag) {
            due = now;
        }
        // A whole frame late: this one's logic runs, its picture does not.
        const bool drawn = now < due + period;
        Engine::World::SetDrawing(drawn);
        Engine::World::SetFrameShown(drawn);
        // The frame plays the moments from its due time to the next one's: what was pressed after them waits for the
        // frame that plays its moment, however late this one runs.
        Engine::Input::ReadEventsUntil(Engine::Time::Real() +
                                       std::chrono::duration<double>(due + period - now).count());
        Engine::World::RunFrame();
        if (Engine::World::IsDrawing()) {
            Engine::Display::Present();
        }
        due += period;
        std::this_thread::sleep_until(due);
    }
    Engine::World::SetDrawing(true);
    Engine::World::SetFrameShown(true);
    Engine::World::Quit();
}

}  // namespace Korvex::App
