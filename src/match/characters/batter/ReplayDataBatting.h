#pragma once

#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "src/Prelude.h"
#include "src/match/characters/batter/BatControllerSkelton.h"

namespace Korvex {

/// The batter's side of one recorded pitch: whether he swung and what his hit was, so that a replay makes the same hit.
struct ReplayDataBatting {
    uint64_t PlayerId = 0;
    int TeamId = 0;
    bool IsSwing = false;
    bool IsBatted = false;
    Vector3 Force;
    Vector3 ImpactPosition;
    bool Bunt = false;
    bool powerfulMode = false;
    ImpactRangeType rangeType = ImpactRangeType::Perfect;
    Vector2 swingParameter;
    bool isStealAttempt = false;
    int StealDelayFrame = 0;

    REFLECT_RECORD(ReplayDataBatting, void, PlayerId, TeamId, IsSwing, IsBatted, Force, ImpactPosition, Bunt,
                   powerfulMode, rangeType, swingParameter, isStealAttempt, StealDelayFrame)
};

}  // namespace Korvex
