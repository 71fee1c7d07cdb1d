#pragma once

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

/// (0, -9.81, 0) until it is set.
Vector3 Gravity();
void SetGravity(const Vector3& gravity);

}  // namespace Physics
}  // namespace Engine
