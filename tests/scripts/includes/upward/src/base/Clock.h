/*
 * A base type built on a feature type, so base depends upward on feature.
 */
#pragma once

#include "src/feature/Score.h"

struct Clock {
    /* Held by value, so a forward declaration of Score would not be enough. */
    Score lastScore;
};
