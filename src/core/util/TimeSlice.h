#pragma once

#include <source_location>

#include "engine/scene/Routine.h"

namespace Tovasi {

/// Marks a place where a long job may pause: `co_await LightYield{}`. Under `TimeSlice::Routine` it costs a frame only
/// once that frame's budget is spent; anywhere else it always costs one.
struct LightYield : Engine::NextFrame {
    explicit LightYield(std::source_location where = std::source_location::current()) : NextFrame(&kMarker, where) {}

    static constexpr char kMarker = 0;
};

namespace TimeSlice {

/// Runs `job`, with the routines that it awaits, through its light yields for `duration` seconds of real time a frame.
/// Every other wait ends the frame's slice at once.
Engine::Routine Routine(Engine::Routine job, float duration);

/// An awaited routine always runs inline; this only says so at the call.
inline Engine::Routine Nest(Engine::Routine child) {
    return child;
}

}  // namespace TimeSlice
}  // namespace Tovasi
