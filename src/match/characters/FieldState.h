#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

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

/// The ground under a character, cast again only when he has moved or the ground may have changed since the last
/// question: most of the field stands still through most of a match.
class GroundProbe {
public:
    /// As `FieldState::GroundHeightAt`.
    float HeightAt(const Vector3& point);

private:
    struct Answer {
        uint32_t x = 0;
        uint32_t z = 0;
        bool onField = false;
        Engine::Physics::CollidersState ground;
        float height = 0.0f;
    };

    std::optional<Answer> m_Last;
};

}  // namespace Korvex
