#pragma once

#include "src/match/ball/pitch/PitchType.h"

namespace Korvex {

struct PitchingParam {
    /// One pitch of the test launcher. Speeds are in km/h.
    struct BalletData {
        Korvex::PitchType PitchType = Korvex::PitchType::Straight;
        float MoveX = 0.0f;
        float MoveY = 0.0f;
        float ChangeRateMin = 0.5f;
        float ChangePos = 0.5f;
        float SpeedMin = 80.0f;
        float SpeedMax = 110.0f;
        float SpSpeedMin = 150.0f;
        float SpSpeedMax = 160.0f;
    };
};

}  // namespace Korvex
