/*
 * Reads both times from the TimeManager, checking on each call that it is valid before using it,
 * and otherwise falls back to the engine's clock.
 */
#include "src/data/AppClock.h"

#include "engine/scene/Time.h"
#include "src/core/time/TimeManager.h"

namespace Korvex::AppClock {

Engine::DateTime Now() {
    return TimeManager::IsValid() ? TimeManager::I()->now() : Engine::Time::Now();
}

Engine::DateTime ServerNow() {
    return TimeManager::IsValid() ? Engine::DateTime::FromUnixSeconds(TimeManager::I()->unixTimestamp())
                                  : Engine::Time::Now();
}

}  // namespace Korvex::AppClock
