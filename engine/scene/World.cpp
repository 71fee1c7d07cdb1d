/*
 * Runs each frame as one fixed sequence of hooks, routines and module steps, and tells components
 * and listeners about pausing and quitting. Modules register functions through `FrameStep` into
 * one sorted list per phase, which `RunPhase` walks at that phase's place in `RunFrame`.
 * Destruction and scene changes wait for the end of the frame, after all phases have run.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/base/TypeName.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct Step {
    void (*run)();
    int order;
};

struct State {
    bool isDrawing = true;
    bool isShown = true;
    bool isPaused = false;
    Event<bool> pauseChanged;
    Event<> quitting;
};

Resettable<State> g_State;
// Kept out of `g_State` so that `RequestQuit` is a single atomic store, fit for a signal handler.
// `World::Reset` therefore has to clear it by itself.
std::atomic<bool> g_IsQuitRequested = false;

std::vector<Step>& StepsOf(FramePhase phase) {
    // Made on first use, because static `FrameStep` objects in other source files may be
    // constructed before this file's own statics. The lists are not resettable, so registered
    // steps survive `World::Reset`.
    [[clang::no_destroy]] static std::array<std::vector<Step>, static_cast<size_t>(FramePhase::Count)> steps;
    return steps[static_cast<size_t>(phase)];
}

void RunPhase(FramePhase phase) {
    for (const Step& step : StepsOf(phase)) {
        Guarded(step.run);
    }
}

template <class F>
void ForEachActiveComponent(F visit) {
    for (const Ref<Component>& component : SceneObject::FindComponentsInScenes<Component>()) {
        // Checked right before each visit, as an earlier visit may have destroyed the component.
        if (component) {
            Guarded([&] { visit(*component); });
        }
    }
}

// Two spaces of indent for each level. An inactive child with one disabled component gives "  Door
// (inactive) [Hinge, disabled]".
void Describe(const SceneObject& object, size_t depth, std::string& text) {
    text.append(2 * depth, ' ').append(object.Name()).append(object.ActiveSelf() ? "" : " (inactive)");
    for (const Ref<Component>& component : object.Components()) {
        const Component& self = *component;
        const std::string name = TypeName(typeid(self));
        text.append(" [").append(name.substr(name.find("::") + 2)).append(self.IsEnabled() ? "]" : ", disabled]");
    }
    text += '\n';
    for (const Ref<SceneObject>& child : object.Children()) {
        Describe(*child, depth + 1, text);
    }
}

}  // namespace

FrameStep::FrameStep(FramePhase phase, void (*step)(), int order) {
    std::vector<Step>& steps = StepsOf(phase);
    // The upper bound puts a step behind those of equal order, so equals run in the order they
    // were registered: a new 0 among 0, 0, 5 becomes the third.
    steps.insert(std::ranges::upper_bound(steps, order, {}, &Step::order), {step, order});
}

void World::RunFrame() {
    using RoutineScheduler::Pass;

    Time::BeginFrame();
    PendingWork::Deliver();
    Log::DeliverQueuedLines();
    RunPhase(FramePhase::Input);

    // Runs as often as steps are due: twice a frame at scale 1 and 30 frames a second, and perhaps
    // not at all in a slow or stopped game, whose frame hooks below still run.
    while (Time::BeginFixedStep()) {
        HookPasses::RunFixedStep();
        RunPhase(FramePhase::FixedStep);
        RoutineScheduler::Resume(Pass::FixedStep);
    }

    HookPasses::RunFrame();
    RoutineScheduler::Resume(Pass::Frame);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Graphs);
    RunPhase(FramePhase::Animation);
    HookPasses::RunLateFrame();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    RoutineScheduler::Resume(Pass::EndOfFrame);
    RunPhase(FramePhase::EndOfFrame);

    ObjectStore::DestroyWhatIsDue();
    Scenes::CarryOutRequests();
    RoutineScheduler::Sweep();
    // Comes last, so that objects destroyed by this frame's scene requests are freed in the same
    // frame.
    ObjectStore::FreeDestroyed();
}

bool World::IsDrawing() {
    return g_State->isDrawing;
}

void World::SetDrawing(bool isDrawing) {
    g_State->isDrawing = isDrawing;
}

bool World::IsFrameShown() {
    return g_State->isShown;
}

void World::SetFrameShown(bool isShown) {
    g_State->isShown = isShown;
}

void World::SetPaused(bool isPaused) {
    // The new state is stored before anyone is told, so a hook that asks `IsPaused` gets the new
    // answer. Setting the same state again tells nobody.
    if (std::exchange(g_State->isPaused, isPaused) != isPaused) {
        ForEachActiveComponent([&](Component& component) { component.OnAppPause(isPaused); });
        g_State->pauseChanged.Raise(isPaused);
    }
}

bool World::IsPaused() {
    return g_State->isPaused;
}

Event<bool>& World::PauseChanged() {
    return g_State->pauseChanged;
}

void World::RequestQuit() {
    g_IsQuitRequested = true;
}

bool World::IsQuitRequested() {
    return g_IsQuitRequested;
}

void World::Quit() {
    ForEachActiveComponent([](Component& component) { component.OnAppQuit(); });
    g_State->quitting.Raise();
}

Event<>& World::Quitting() {
    return g_State->quitting;
}

void World::Reset() {
    // Objects go first, while the static state that their hooks may use is still there.
    ObjectStore::DestroyEverything();
    RoutineScheduler::Sweep();
    ObjectStore::FreeDestroyed();
    PendingWork::Abandon();
    ResetStaticState();
    Time::Reset();
    g_IsQuitRequested = false;
}

int World::LiveObjectCount() {
    return ObjectStore::LiveCount();
}

std::string World::DescribeTree() {
    std::string text;
    for (const SceneObject* root : ObjectStore::Roots()) {
        Describe(*root, 0, text);
    }
    return text;
}

}  // namespace Engine
