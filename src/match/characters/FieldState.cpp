/*
 * Answers questions about the match field through the field and stage managers, testing that a
 * manager exists before using it and giving a neutral value otherwise. Ground height is the
 * exception: without a field it still casts its own ray. GroundProbe wraps that query and keeps
 * one answer, keyed by position and collider state.
 */
#include "src/match/characters/FieldState.h"

#include <bit>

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
    // A surface above the ray's start is missed: with a platform at 3 over ground at 0, the answer
    // is 0.
    return hit ? hit->point.y : 0.0f;
}

float GroundProbe::HeightAt(const Vector3& point) {
    const bool onField = InGameFieldManager::IsValid();
    // The key holds bit patterns, so 0.0 and -0.0 count as different positions and merely cost
    // another query.
    Answer now{.x = std::bit_cast<uint32_t>(point.x),
               .z = std::bit_cast<uint32_t>(point.z),
               .onField = onField,
               .ground = Engine::Physics::StateOf(onField ? InGameFieldManager::DetectCollisionLayerMask
                                                          : kFieldCollisionMask)};
    // Gaining or losing the field also discards the answer, even for a character standing still.
    if (m_Last && m_Last->x == now.x && m_Last->z == now.z && m_Last->onField == now.onField &&
        m_Last->ground == now.ground) {
        return m_Last->height;
    }
    now.height = FieldState::GroundHeightAt(point);
    m_Last = now;
    return now.height;
}

FieldType FieldState::CurrentStadium() {
    return InGameStageManager::IsValid() ? InGameStageManager::I()->CurrentStageType() : FieldType::Unknown;
}

}  // namespace Korvex
