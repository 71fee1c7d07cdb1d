/*
 * Free functions that pass each request on to the one PhysicsWorld and keep no state of their own.
 * A ray goes through SphereCast with radius 0, so rays and spheres share one path, and input that
 * MakeSweep refuses comes back as no hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {

std::optional<CastHit> Raycast(const Vector3& origin, const Vector3& direction, float length, int layerMask) {
    return SphereCast(origin, 0.0f, direction, length, layerMask);
}

std::optional<CastHit> Raycast(const Ray& ray, float length, int layerMask) {
    return Raycast(ray.origin, ray.direction, length, layerMask);
}

std::optional<CastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction, float length,
                                  int layerMask) {
    // The length is in world units whatever the size of the direction: (0, 0, 2) with length 3
    // reaches 3 units, not 6.
    const std::optional<Sweep> sweep = PhysicsWorld::MakeSweep(origin, radius, direction, length);
    return sweep ? PhysicsWorld::Get().CastFirst(*sweep, layerMask) : std::nullopt;
}

std::vector<CastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float length,
                                   int layerMask) {
    const std::optional<Sweep> sweep = PhysicsWorld::MakeSweep(origin, radius, direction, length);
    return sweep ? PhysicsWorld::Get().CastAll(*sweep, layerMask) : std::vector<CastHit>();
}

CollidersState StateOf(int layerMask) {
    return PhysicsWorld::Get().StateOf(layerMask);
}

Vector3 Gravity() {
    return PhysicsWorld::Get().gravity;
}

void SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().gravity = gravity;
}

}  // namespace Engine::Physics
