#pragma once

#include <optional>

#include "src/Prelude.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// What the characters ask of the match field. Outside a match field every answer is "no field".
struct FieldState {
    /// A ball is in play on the field.
    static bool IsBallInPlay();
    /// The field's basic position of a role in the current stadium.
    static std::optional<Vector3> BasicPosition(RoleType role);
    /// The ground under a point: a downward ray from height 1 on the field's collision layer, 0 where nothing is hit.
    static float GroundHeightAt(const Vector3& point);
    /// The stadium of the match, `Unknown` outside one.
    static FieldType CurrentStadium();
};

}  // namespace Korvex
