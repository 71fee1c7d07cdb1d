/*
 * Drives a long job step by step within one frame, swallowing light yields while budget remains
 * and passing other waits on to the engine.
 */
#include "src/core/util/TimeSlice.h"

#include "engine/scene/Time.h"

namespace Tovasi::TimeSlice {

Engine::Routine Routine(Engine::Routine job, float duration) {
    double sliceStart = Engine::Time::Real();
    while (job.Step()) {
        const Engine::Wait wait = job.Waiting();
        if (wait.Marker() == &LightYield::kMarker && Engine::Time::Real() - sliceStart < duration) continue;
        co_await wait;
        // Restarted after the wait, so time spent suspended is not charged to the new slice.
        sliceStart = Engine::Time::Real();
    }
}

}  // namespace Tovasi::TimeSlice
