#pragma once

#include <cstdint>

#include "src/data/records/CareerEnums.h"

namespace Korvex {

/// The state of a running career.
class CareerSceneData {
public:
    uint64_t PlayerId = 0;
    Career::CareerMode Mode{};
    Career::Difficulty Difficulty{};
    Career::Condition Condition{};
    int CurrentScheduleId = 0;
};

}  // namespace Korvex
