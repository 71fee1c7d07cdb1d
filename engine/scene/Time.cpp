/*
 * Moves game time on by 1/frame-rate seconds a frame and hands out the fixed steps that fall due.
 * `BeginFrame` adds to the steps due, and `BeginFixedStep` is then called until it returns false.
 * Real time, ticks and the calendar come from the machine's clocks or, on the virtual clock, from
 * the unscaled frame time plus whatever was skipped.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/DateTime.h"

namespace Engine {
namespace {

constexpr float kLargestScale = 100;
/// Forgives the rounding of sums such as ten tenths of a step.
constexpr double kStepTolerance = 1e-6;

const std::chrono::steady_clock::time_point g_ProcessStart = std::chrono::steady_clock::now();

}  // namespace

constinit Time::State Time::s_State;

double Time::Real() {
    if (s_State.isVirtual) {
        return s_State.unscaled + s_State.skipped;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_ProcessStart).count();
}

int64_t Time::TickCount() {
    if (s_State.isVirtual) {
        return s_State.virtualStartTick + std::llround(Real() * 1000.0);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DateTime Time::Now() {
    if (s_State.isVirtual) {
        return DateTime(s_State.virtualStartTicks).AddSeconds(Real());
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

void Time::SetScale(float scale) {
    // Zero, negative and NaN scales all fail the comparison and stop scaled time.
    s_State.scale = scale > 0 ? std::min(scale, kLargestScale) : 0;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    s_State.frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void Time::UseVirtualClock() {
    UseVirtualClock(DateTime::FromUtc(2026, 4, 1, 3));
}

void Time::UseVirtualClock(DateTime start) {
    s_State.isVirtual = true;
    s_State.virtualStartTicks = start.Ticks();
}

void Time::SkipVirtualTime(double seconds) {
    s_State.skipped += seconds;
}

void Time::BeginFrame() {
    State& state = s_State;
    const double length = 1.0 / state.frameRate;
    ++state.frameCount;
    state.unscaledDelta = 1.0F / static_cast<float>(state.frameRate);
    state.delta = state.frameDelta = state.unscaledDelta * state.scale;
    state.unscaled += length;
    state.scaled += length * state.scale;
    // At scale 1, 30 frames a second add 2 steps a frame; 120 add 0.5, so a step runs every second
    // frame.
    state.stepsDue += static_cast<double>(state.scale) * kFixedStepsPerSecond / state.frameRate;
}

bool Time::BeginFixedStep() {
    State& state = s_State;
    state.inFixedStep = state.stepsDue >= 1 - kStepTolerance;
    // The call that returns false matters too: it sets the delta back from the step's length to
    // the frame's.
    state.delta = state.inFixedStep ? kFixedDelta : state.frameDelta;
    if (state.inFixedStep) {
        // A step let in by the tolerance, at 0.9999995 say, would otherwise leave a negative
        // remainder.
        state.stepsDue = std::max(0.0, state.stepsDue - 1);
    }
    return state.inFixedStep;
}

void Time::Reset() {
    s_State = {};
}

}  // namespace Engine
