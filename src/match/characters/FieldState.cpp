#include "src/match/characters/FieldState.h"

#include "engine/physics/Physics.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex {

namespace {

constexpr int kFieldCollisionMask = 8192;
constexpr float kGroundProbeHeight = 1.0f;

}  // namespace

bool FieldState::IsBallInPlay() {
    if (!InGameFieldManager::IsValid()) return false;
    // The field manager's ball-in-play query goes here.
    Engine::Unimplemented();
    return false;
}

std::optional<Vector3> FieldState::BasicPosition(RoleType /*role*/) {
    if (!InGameFieldManager::IsValid()) return std::nullopt;
    // The field manager's basic position of the role goes here.
    Engine::Unimplemented();
    return std::nullopt;
}

float FieldState::GroundHeightAt(const Vector3& point) {
    const auto hit = Engine::Physics::Raycast({point.x, kGroundProbeHeight, point.z}, Vector3::Down,
                                              Engine::Physics::Unlimited, kFieldCollisionMask);
    return hit ? hit->point.y : 0.0f;
}

}  // namespace Korvex
