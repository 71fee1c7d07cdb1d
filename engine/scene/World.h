#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Engine {

/// The points of a frame at which engine modules do their work, in order.
enum class FramePhase {
    Input,
    /// In every fixed step, after the fixed hooks and before the routines that wait for the step.
    FixedStep,
    /// After the frame hooks and the routines.
    Tweens,
    Graphs,
    Animation,
    /// After the late hooks.
    Layout,
    Render,
    /// After the routines that wait for the end of the frame, before deferred destruction.
    EndOfFrame,
    Count,
};

/// Declared as a static object, runs its function in that phase of every frame. Lower orders go first.
struct FrameStep {
    FrameStep(FramePhase phase, void (*step)(), int order = 0);
};

/// The frame loop, and the life of everything in it.
class World {
public:
    /// Runs one frame. It must not be called from inside one.
    static void RunFrame();

    /// Whether this frame's picture is wanted. Logic and render hooks run either way.
    static bool IsDrawing();
    static void SetDrawing(bool isDrawing);
    /// Whether this frame's picture reaches the one who watches: a window that falls behind leaves out the pictures of
    /// late frames. True unless the program's loop says otherwise, so every frame of a run without a window is shown.
    static bool IsFrameShown();
    static void SetFrameShown(bool isShown);

    /// Tells the components, and then the listeners, that the app was suspended or has resumed.
    static void SetPaused(bool isPaused);
    static bool IsPaused();
    static Event<bool>& PauseChanged();

    /// Asks the program's loop to stop and call `Quit`. Safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Runs the components' quit hooks, and then the listeners.
    static void Quit();
    static Event<>& Quitting();

    /// Destroys every object and returns all static state to how the process began.
    static void Reset();

    /// Objects in the loaded scenes; templates do not count.
    static int LiveObjectCount();
    /// The objects of the loaded scenes and their components, one line each.
    static std::string DescribeTree();
};

}  // namespace Engine
