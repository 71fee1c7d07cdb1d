#pragma once

#include <cstdint>

#include "src/data/records/CareerEnums.h"

namespace Korvex::Career {

/// What is selected in the career menu, kept for the run of the app.
struct CareerHighParameter {
    /// The career slot; there is one. A career training match plays the deck `Career1`.
    int SelectedIndex = 0;
    CareerPositionType SelectedPositionType = CareerPositionType::Batter;
    CareerPosition SelectedPosition = CareerPosition::Batter;
    uint64_t SelectedPlayerId = 0;
    Difficulty SelectedDifficulty = Difficulty::Easy;

    void Reset() { *this = CareerHighParameter{}; }
};

}  // namespace Korvex::Career
