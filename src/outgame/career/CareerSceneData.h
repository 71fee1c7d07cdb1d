#pragma once

#include <cstdint>
#include <memory>

#include "src/data/records/CareerEnums.h"

namespace Korvex {

struct CharaResultModel;

/// The state of a running career.
class CareerSceneData {
public:
    uint64_t PlayerId = 0;
    Career::CareerMode Mode{};
    Career::Difficulty Difficulty{};
    Career::Condition Condition{};
    int CurrentScheduleId = 0;
    /// The career player's accumulated results.
    std::shared_ptr<CharaResultModel> CharaResult;
};

}  // namespace Korvex
