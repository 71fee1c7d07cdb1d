#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Ray.h"

namespace Engine {

class Collider;

struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vector3 point;
    Vector3 normal;
    /// How far the ray, or the sphere's centre, went.
    float distance = 0.0f;
};

/// Casts against the enabled colliders, triggers included, as they stand at the moment of the call.
/// A direction need not be normalised; a zero direction or length hits nothing. Of two hits at the same distance the
/// collider that was enabled first wins. A sphere that already touches a surface hits it at distance 0 when it moves
/// into it, and not when it moves along or away. Bit n of a mask selects layer n.
namespace Physics {

inline constexpr int AllLayers = ~0;
inline constexpr float Unlimited = Math::Infinity;

std::optional<CastHit> Raycast(const Vector3& origin, const Vector3& direction, float length = Unlimited,
                               int layerMask = AllLayers);
std::optional<CastHit> Raycast(const Ray& ray, float length = Unlimited, int layerMask = AllLayers);
std::optional<CastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                  float length = Unlimited, int layerMask = AllLayers);
/// One hit for each collider, the nearest first. A radius of 0 makes it a ray.
std::vector<CastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                   float length = Unlimited, int layerMask = AllLayers);

/// Stays the same while every cast against the colliders of some layers answers as it did: for caches of casts.
struct CollidersState {
    /// Rises when any collider is added, removed, enabled or disabled, or any object changes layer.
    uint64_t tree = 0;
    /// The latest transform version among the colliders of the layers.
    uint64_t moved = 0;
    /// How many times their shapes' fields were set.
    uint64_t reshaped = 0;

    bool operator==(const CollidersState&) const = default;
};
/// Looks at each collider of those layers, without building a shape or casting.
CollidersState StateOf(int layerMask);

/// (0, -9.81, 0) until it is set.
Vector3 Gravity();
void SetGravity(const Vector3& gravity);

}  // namespace Physics
}  // namespace Engine
