/*
 * A feature type that holds a Clock, and through it a Score.
 */
#pragma once

#include "src/base/Clock.h"
#include "src/feature/Score.h"

struct Match {
    Clock clock;
};
