#pragma once

#include "src/data/records/CareerEnums.h"

namespace Korvex {

/// Small rules of the career mode that other screens read.
class CareerHelper {
public:
    /// How many games of a career month the player plays by hand: one on the easy level, else two.
    static int GetManualGameNum(Career::Difficulty difficulty) {
        return difficulty == Career::Difficulty::Easy ? 1 : 2;
    }
};

}  // namespace Korvex
