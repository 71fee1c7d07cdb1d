#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/PitchType.h"

namespace Korvex {

/// The shape of one kind of pitch in flight.
struct BreakingBallData {
    PitchType pitchType{};
    Engine::Vector3 u0{0.0f, 0.0f, -1.0f};
    Engine::Vector2 changeOnStrikeZone;  ///< used by the test launcher only
    float breakingStrength = 1.0f;       ///< above 1 the pitch keeps its line and breaks late

    REFLECT_RECORD(BreakingBallData, void, pitchType, u0, changeOnStrikeZone, breakingStrength)
};

/// The match scene's table of pitch shapes. A shape's `u0` is its launch direction; (0, 0, -1) is straight at the aim.
class BreakingBallDataCluster final : public SingletonComponent<BreakingBallDataCluster> {
public:
    /// The first entry stands in for a kind that has none.
    const BreakingBallData& GetBreakingBallData(PitchType pitchType) const;

    std::vector<BreakingBallData> breakingBallData;

    REFLECT(BreakingBallDataCluster, Engine::Component, breakingBallData)
};

}  // namespace Korvex
