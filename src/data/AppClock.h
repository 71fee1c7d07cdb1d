#pragma once

#include "engine/base/DateTime.h"

/// The time that ages and rest periods are measured against. Without a TimeManager both are the device's.
namespace Korvex::AppClock {

Engine::DateTime Now();
Engine::DateTime ServerNow();

}  // namespace Korvex::AppClock
