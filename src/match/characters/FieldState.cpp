#include "src/match/characters/FieldState.h"

#include "engine/physics/Physics.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex {

namespace {

constexpr int kFieldCollisionMask = 8192;
constexpr float kGroundProbeHeight = 1.0f;

}  // namespace

bool FieldState::IsBallInPlay() {
    return InGameFieldManager::IsValid() && InGameFieldManager::I()->IsExistBall();
}

std::optional<Vector3> FieldState::BasicPosition(RoleType role) {
    if (!InGameFieldManager::IsValid()) return std::nullopt;
    return InGameFieldManager::I()->GetBasicPosition(role, FieldType::Unknown);
}

float FieldState::GroundHeightAt(const Vector3& point) {
    if (InGameFieldManager::IsValid()) return InGameFieldManager::I()->GetGroundHeightAt(point);
    // Without a match field, the same rule on whatever stands on the collision layer.
    const auto hit = Engine::Physics::Raycast({point.x, kGroundProbeHeight, point.z}, Vector3::Down,
                                              Engine::Physics::Unlimited, kFieldCollisionMask);
    return hit ? hit->point.y : 0.0f;
}

FieldType FieldState::CurrentStadium() {
    return InGameStageManager::IsValid() ? InGameStageManager::I()->CurrentStageType() : FieldType::Unknown;
}

}  // namespace Korvex
