#pragma once

#include <cstdint>

#include "engine/base/Inline.h"

namespace Engine {

class DateTime;

/// The one clock. A frame always lasts 1/target-rate seconds of game time, however long it took to run.
class Time {
public:
    static constexpr int kFixedStepsPerSecond = 60;
    static constexpr int kDefaultFrameRate = 30;
    static constexpr float kFixedDelta = 1.0F / kFixedStepsPerSecond;

    /// The length of this frame at the time scale; inside a fixed step, the length of the step.
    ENGINE_INLINE static float Delta() { return s_State.delta; }
    ENGINE_INLINE static float UnscaledDelta() { return s_State.unscaledDelta; }
    ENGINE_INLINE static constexpr float FixedDelta() { return kFixedDelta; }
    ENGINE_INLINE static bool InFixedStep() { return s_State.inFixedStep; }
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction() { return static_cast<float>(s_State.stepsDue); }

    /// Seconds of game time since the start, at and regardless of the time scale.
    ENGINE_INLINE static double Scaled() { return s_State.scaled; }
    ENGINE_INLINE static double Unscaled() { return s_State.unscaled; }
    /// Seconds that have really passed. On the virtual clock, the same as `Unscaled`.
    static double Real();
    static DateTime Now();
    /// The machine's millisecond tick count: where it starts means nothing, it only moves on. On the virtual clock it
    /// counts from the start tick given to the clock.
    static int64_t TickCount();

    /// The number of the current frame; 0 before the first.
    ENGINE_INLINE static int FrameCount() { return s_State.frameCount; }

    /// Changes how many fixed steps run, not their length. Takes effect with the next frame.
    ENGINE_INLINE static float Scale() { return s_State.scale; }
    static void SetScale(float scale);
    static int TargetFrameRate() { return s_State.frameRate; }
    static void SetTargetFrameRate(int framesPerSecond);

    /// From now until the next reset, real time and the calendar move only with the frames.
    static void UseVirtualClock();
    static void UseVirtualClock(DateTime start);
    /// On the virtual clock: the tick count at its start. Runs with different start ticks differ wherever the game
    /// seeds something from the tick count.
    static void SetVirtualStartTick(int64_t tick) { s_State.virtualStartTick = tick; }
    static bool IsVirtual() { return s_State.isVirtual; }
    /// Moves virtual real time and the calendar on without a frame, as a suspension does.
    static void SkipVirtualTime(double seconds);

private:
    friend class World;

    struct State {
        float delta = 1.0F / kDefaultFrameRate;
        float frameDelta = delta;
        float unscaledDelta = delta;
        float scale = 1;
        int frameRate = kDefaultFrameRate;
        int frameCount = 0;
        double scaled = 0;
        double unscaled = 0;
        double stepsDue = 0;
        double skipped = 0;
        bool inFixedStep = false;
        bool isVirtual = false;
        int64_t virtualStartTicks = 0;
        int64_t virtualStartTick = 0;
    };

    static void BeginFrame();
    /// Enters the next fixed step of this frame, if one is due.
    static bool BeginFixedStep();
    static void Reset();

    static State s_State;
};

}  // namespace Engine
